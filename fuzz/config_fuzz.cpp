// A configuration file, as any text: read or refused with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vm::app::ConfigResult r = vm::app::parse_config(text, "fuzz.json");
  if (r.config.has_value() == !r.error.empty()) std::abort();
  return 0;
}
