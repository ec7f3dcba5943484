/*
 * Builds the button and label tables for a row of rooms, one table row per room.
 */
#include "levels/kit/navigation.hpp"

namespace vm::levels::kit {

Navigation rooms_in_a_row(int rooms) {
  Navigation n;
  n.GME_BTNARR = {{}, {}};
  n.GME_LBLARR = {{}, {}};
  // With 3 rooms, k = 2 fills row 3 with {0, 1, 1, 0, 0} and the labels "a3" right and "a1" left.
  for (int k = 1; k <= rooms; ++k) {
    const bool right = k < rooms, left = k > 1;
    n.GME_BTNARR.push_back({0, right ? 1 : 0, left ? 1 : 0, 0, 0});
    n.GME_LBLARR.push_back({"", right ? "a" + std::to_string(k + 1) : "", left ? "a" + std::to_string(k - 1) : "", "", ""});
  }
  return n;
}

}  // namespace vm::levels::kit
