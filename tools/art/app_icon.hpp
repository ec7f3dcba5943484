#pragma once
// The game's icon (AppIcon): the title page's house on the moor under its
// moon, with Harrow Hall's brass key, on a 256 x 256 square.

#include "art_json.hpp"

namespace vm::artgen {

void add_app_icon(Book& book);

}  // namespace vm::artgen
