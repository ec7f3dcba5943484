#pragma once
// The numbered children the puzzles work on: dials and buttons "c1".."cN",
// tiles "m1".."mT", arrows "d1".."d4", spots "c1".."c6".

#include <string>
#include <string_view>

#include "platform/clip.hpp"

namespace vm::puzzles {

// "c" and 3 give "c3".
std::string numbered(std::string_view prefix, int k);

// The number after `prefix` in an instance name ("c12" → 12); 0 when the
// name does not have that form.
int number_after(std::string_view name, std::string_view prefix);

// The child `prefix<k>` of `parent`, or null.
ClipPtr numbered_child(const Clip& parent, std::string_view prefix, int k);

}  // namespace vm::puzzles
