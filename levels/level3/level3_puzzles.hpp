#pragma once
// Level 3's puzzles and doors (its zone scripts are still to come): dial
// locks in the later form, the nine-button ordered-press lock of zoom shot 7,
// the exit door of zoom shot 7 and the inner door of zoom shot 21.

#include "levels/kit/level_puzzles.hpp"

namespace vm::levels::level3 {

const kit::LevelPuzzles& puzzles();

}  // namespace vm::levels::level3
