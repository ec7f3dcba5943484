#pragma once
// Item pictures: one icon symbol per item (L1Icon<i>), a pick-up symbol with
// a soft light under it (L1Pick<i>) and the drag proxy (L1Proxy).

#include <string>
#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

inline constexpr int kItemCount = 20;
extern const char* const kItemNames[kItemCount];

std::string icon_symbol(int item);
std::string pickup_symbol(int item);
// The icon's shapes around its centre, a transparent 60 x 60 press area first.
std::vector<Json> item_shapes(int item);
// Pick-up obj<i>_0 of a close-up, and the plain picture obj<i>_0 of a room picture.
Json pickup(int item, float x, float y, float scale = 1.3f);
Json room_item(int item, float x, float y, float scale = 0.5f);

void add_items(Book& book);

}  // namespace vm::artgen
