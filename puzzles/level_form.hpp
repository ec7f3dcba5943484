#pragma once
// The puzzles come in the form Level 1 was built with and the form Levels 2
// and 3 share; a few steps differ between them (delays, what a lock does to
// its controls once it opens, how a second press on a tile is read).

namespace vm::puzzles {

enum class LevelForm {
  First,  // Level 1
  Later,  // Levels 2 and 3
};

}  // namespace vm::puzzles
