/*
 * Schedules a solved lock's opening; the callback keeps its own clip pointer and label until it
 * runs, and the pointer must not be null.
 */
#include "puzzles/opening.hpp"

#include <utility>

namespace vm::puzzles {

void play_on_after(PuzzleContext& ctx, const Guard& guard, int ms, std::string name, ClipPtr inner,
                   std::string label) {
  ctx.delay(ms, std::move(name), guard.wrap([&ctx, inner = std::move(inner), label = std::move(label)] {
    if (inner->on_stage())
      inner->goto_and_play(label);
    else
      ctx.EnabledFunc();
  }));
}

}  // namespace vm::puzzles
