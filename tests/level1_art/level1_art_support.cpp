#include "level1_art_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vm::level1_art_test {

int room_of(int zoom) { return zoom <= 7 ? 1 : zoom <= 14 ? 2 : zoom <= 20 ? 3 : 4; }

const art::Symbol& inner_symbol(int zoom) {
  const std::string m = "m" + std::to_string(zoom);
  const std::string path = "Level1Clip/Clip" + std::to_string(room_of(zoom)) + "/" + m + "/" + m + "_1";
  const art::Symbol* s = symbol_at(game_pack(), path);
  if (!s) {
    ADD_FAILURE() << "no symbol at " << path;
    std::abort();
  }
  return *s;
}

}  // namespace vm::level1_art_test
