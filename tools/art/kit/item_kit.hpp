#pragma once
// Item pictures as every level draws them: one icon symbol per item
// (L<n>Icon<i>), a pick-up symbol with a soft light under it (L<n>Pick<i>)
// and the drag proxy (L<n>Proxy) that shows item i on frame i.

#include <string>
#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

std::string icon_symbol(int item);
std::string pickup_symbol(int item);
// Pick-up obj<i>_0 of a close-up, and the plain picture obj<i>_0 of a room picture.
Json pickup(int item, float x, float y, float scale = 1.3f);
Json room_item(int item, float x, float y, float scale = 0.5f);

// The shapes of item i's icon around its centre.
using ItemDrawer = std::vector<Json> (*)(int item);
// Icons, pick-ups and the drag proxy of items 1..count; each icon gets a
// transparent 60 x 60 press area under its shapes.
void add_item_symbols(Book& book, int count, ItemDrawer draw);

}  // namespace vm::artgen
