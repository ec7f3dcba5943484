#pragma once
// The navigation tables of rooms standing in a row: the right button of room
// k leads to room k + 1, the left button to room k - 1; the first room has no
// left button, the last no right one, no room an up button. Rows are by
// level-clip frame (rooms from frame 2; rows 0 and 1 unused), columns by
// NavButton after an unused column 0.

#include <string>
#include <vector>

#include "engine/level_state.hpp"

namespace vm::levels::kit {

struct Navigation {
  engine::Rows GME_BTNARR;
  std::vector<std::vector<std::string>> GME_LBLARR;
};

Navigation rooms_in_a_row(int rooms);

}  // namespace vm::levels::kit
