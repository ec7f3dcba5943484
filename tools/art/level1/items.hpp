#pragma once
// Harrow Hall's item pictures, drawn with the kit's icons, pick-ups and drag
// proxy (L1Icon<i>, L1Pick<i>, L1Proxy).

#include "art_json.hpp"
#include "item_kit.hpp"

namespace vm::artgen {

void add_items(Book& book);

}  // namespace vm::artgen
