#pragma once
// Finding the clips a zone names: pick-ups and drop areas may sit a level
// or two down in the art (inside a drawer of the inner clip), so they are
// looked for below a clip, nearest first.

#include <string>
#include <string_view>

#include "platform/clip.hpp"

namespace vm::engine {

// The first clip named `name` at or below `clip`'s children, breadth first.
ClipPtr find_below(const Clip& clip, std::string_view name);

// "m" and 3 give "m3".
std::string numbered_name(std::string_view prefix, int n);

// The number k of a label "a<k>"; 0 for any other label.
int label_number(const std::string& label);

}  // namespace vm::engine
