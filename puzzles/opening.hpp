#pragma once
// The opening of a solved lock: after a delay its close-up plays on from the
// success label, whose hooks keep and later lift the input lock.

#include <string>

#include "platform/clip.hpp"
#include "puzzles/guard.hpp"
#include "puzzles/puzzle_context.hpp"

namespace vm::puzzles {

// Plays `inner` on from `label` after `ms`. The opening took the input lock,
// but something may have lifted it meanwhile (the exit dialog's No does) and
// let the player close the zoom shot: a close-up no longer on the stage is
// not played, since its hooks would take the lock again with nothing left
// to lift it; the lock is lifted instead.
void play_on_after(PuzzleContext& ctx, const Guard& guard, int ms, std::string name, ClipPtr inner,
                   std::string label);

}  // namespace vm::puzzles
