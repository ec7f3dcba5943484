// The main file of an art pack, as any text: loading must report, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game_registry.hpp"
#include "platform/art_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vm::art::LoadResult r = vm::art::load_pack_from_string(text, "fuzz/pack.json", "/nonexistent-vellmoor-fuzz");
  if (r.ok()) (void)vm::art::check_contract(*r.pack, vm::app::game_registration().art_contract);
  return 0;
}
