/*
 * Builds a fixture zone around one dial lock: the table picks the steps, the zone hands its panel
 * clip to the lock, and tests turn dials by pressing clips until the wanted frame shows.
 */
#include "tests/puzzles/dial_support.hpp"

#include "puzzles/clip_names.hpp"

namespace vm::test {

ZonePlan dial_plan(int level, const puzzles::DialLockTable& table) {
  ZonePlan plan;
  plan.tag = "L" + std::to_string(level) + "Z" + std::to_string(table.zoom);
  plan.zoom = table.zoom;
  plan.solved_flag = table.solved_flag;
  if (table.counter) {
    plan.steps = {Step::Click, Step::Item, Step::Anim, Step::Panel, Step::Anim, Step::Rest};
    plan.item_flag = 7;
  } else if (table.panel_label == "a3") {
    // The panel's label is its place in the steps, so "a3" needs Panel third.
    plan.steps = {Step::Intro, Step::Anim, Step::Panel, Step::Anim, Step::Rest};
  } else if (table.panel_label == "a1") {
    plan.steps = {Step::Panel, Step::Anim, Step::Rest};
  } else {
    plan.steps = {Step::Click, Step::Panel, Step::Anim, Step::Rest};
  }
  return plan;
}

// The plan reads t first, then table copies it, and lock may move from it last; declaring lock
// before table would break this.
DialZone::DialZone(int level_number, puzzles::DialLockTable t)
    : FixtureZone(dial_plan(level_number, t)), table(t), lock(std::move(t), level) {
  arm_panel = [this](ClipPtr in) { lock.arm(std::move(in)); };
}

void DialZone::set_dial(int k, int frame) {
  const std::string name = puzzles::numbered("c", k);
  for (int i = 0; i < 16 && dial_frame(k) != frame; ++i) {
    press(name);
    if (!input_on()) return;  // the lock opened
  }
}

int DialZone::dial_frame(int k) const {
  ClipPtr dial = part(puzzles::numbered("c", k));
  return dial ? dial->current_frame() : 0;
}

}  // namespace vm::test
