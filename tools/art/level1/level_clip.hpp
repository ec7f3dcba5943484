#pragma once
// Level1Clip, the level clip of Harrow Hall: play page on frame 1, the four
// rooms on frames 2 to 5, the final page on frame 6.

#include "art_json.hpp"

namespace vm::artgen {

Symbol level1_clip();

}  // namespace vm::artgen
