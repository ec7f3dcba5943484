// A store file, as any bytes: decoded, checked as a Level 1 game and, when it
// is one, written and read back to the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "flow/level_record.hpp"
#include "levels/level1/level1_content.hpp"
#include "platform/desktop/record_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vm::flow::LevelFit fit = vm::flow::fit_of(vm::levels::level1_content());
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vm::DecodedRecord rec = vm::decode_record(bytes);
  if (!rec.data) return 0;
  vm::flow::RecordCheck check = vm::flow::decode_level_record(*rec.data, fit);
  if (!check.game) return 0;
  vm::DecodedRecord again = vm::decode_record(vm::encode_record(vm::flow::encode_level_record(*check.game), rec.beside));
  if (!again.data) std::abort();
  vm::flow::RecordCheck same = vm::flow::decode_level_record(*again.data, fit);
  if (!same.game || !(same.game->state == check.game->state) || same.game->Score != check.game->Score ||
      same.game->TIMECNT != check.game->TIMECNT)
    std::abort();
  return 0;
}
