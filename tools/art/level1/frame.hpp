#pragma once
// Symbols of the level clip's furniture (Lv* shared looks, L1* Harrow Hall's):
// score bar, Home and Hint, side and back buttons, inventory panel, dialogs,
// close button, play page and final page.

#include "art_json.hpp"

namespace vm::artgen {

void add_level_frame(Book& book);

}  // namespace vm::artgen
