/*
 * Fills in the settings that glows and later-form dial locks have in common, leaving the caller
 * only what differs.
 */
#include "levels/kit/puzzle_forms.hpp"

namespace vm::levels::kit {

Glow green_glow(float strength, int quality) {
  Glow g;
  g.color = 0x00FF00;
  g.alpha = 1;
  g.blur_x = g.blur_y = 8;
  g.strength = strength;
  g.quality = quality;
  g.inner = false;
  return g;
}

puzzles::DialLockTable later_dial_lock(int zoom, std::vector<int> solution, int gate, int solved, int item) {
  puzzles::DialLockTable t;
  t.zoom = zoom;
  t.form = puzzles::LevelForm::Later;
  // Counted before the move below takes the vector: {3, 1, 4} makes 3 dials.
  t.dials = static_cast<int>(solution.size());
  t.solution = std::move(solution);
  t.gate_flag = gate;
  t.solved_flag = solved;
  t.success_hook_item = item;
  return t;
}

}  // namespace vm::levels::kit
