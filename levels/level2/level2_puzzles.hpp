#pragma once
// Level 2's puzzles and doors (its zone scripts are still to come): dial
// locks in the later form, the two-stage lock of zoom shot 33, three
// ordered-press locks, two tile panels and the exit door of zoom shot 19.

#include "levels/kit/level_puzzles.hpp"

namespace vm::levels::level2 {

const kit::LevelPuzzles& puzzles();

}  // namespace vm::levels::level2
