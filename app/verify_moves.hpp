#pragma once
// The moves a player has in a settled state of a level, read off what the
// game shows: the navigation buttons shown, the zoom shots that answer a
// press, the spots and pick-ups that answer one in the open close-up, the
// examine window or the room, the examinable items of the panel, every
// panel item onto every drop area shown, the window's close button, and the
// puzzle armed in the open close-up, solved by its own table.
//
// A move is made through the automation driver, as lines a script can
// repeat; making it again from the same state makes the same lines.

#include <string>
#include <vector>

#include "app/verify_play.hpp"
#include "app/verify_puzzles.hpp"

namespace vm::app {

struct Move {
  enum class Kind {
    Press,  // a clip of the level: `path`
    Item,   // panel item `item` pressed (an examinable item opens the window)
    Drag,   // panel item `item` onto the drop area at `path`
    Solve,  // the puzzle armed in zoom shot `zoom`, by its table
  };
  Kind kind = Kind::Press;
  std::string path;
  int item = 0;
  int zoom = 0;

  // How the report names it: "press m13", "drag 4 m3_1/hitMc", "solve zoom shot 13".
  std::string label() const;
};

// The moves open in the state `play` is in (settled, in play).
std::vector<Move> list_moves(VerifyPlay& play, const LevelPuzzles& puzzles);

// Makes the move and lets the game settle. False when the move could not be
// made at all (its clip has gone: a script error), with play.error().
bool make_move(VerifyPlay& play, const Move& move, const LevelPuzzles& puzzles);

// The line that presses `clip` as a finger would: "press PATH" when the
// centre of its box lands on it, else "tap X Y" on a point where it shows on
// top; empty when no press can reach it.
std::string press_line(VerifyPlay& play, const Clip& clip);

// The shortest path by which the driver finds this clip: its name, or its
// parent's and its own, and so on; empty when no path names it alone.
std::string driver_path(VerifyPlay& play, const Clip& clip);

}  // namespace vm::app
