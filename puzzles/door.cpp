/*
 * Shows a door according to its trigger and done flags and carries it through its opening by hooks
 * on the labels "a1" to "a4". The first hook picks the state, the second records the opening and
 * locks input, and the last two finish it differently for exit and inner doors.
 */
#include "puzzles/door.hpp"

#include <utility>

#include "puzzles/clip_names.hpp"

namespace vm::puzzles {

Door::Door(DoorTable table, DoorContext& ctx) : table_(std::move(table)), ctx_(ctx) {}

std::string Door::hook_name(int k) const {
  return numbered("Z_", table_.zoom) + "_CLIP_" + table_.door + numbered("_FUN_", k);
}

void Door::show(ClipPtr room_picture) {
  if (!room_picture) return;
  if (!ctx_.flag(table_.trigger_flag)) {
    room_picture->goto_and_stop("a1");
    return;
  }
  room_picture->goto_and_stop("a2");
  ClipPtr door = room_picture->child(table_.door);
  if (!door) return;
  void (Door::*hooks[])(Clip&) = {&Door::door_fun_1, &Door::door_fun_2, &Door::door_fun_3, &Door::door_fun_4};
  for (int k = 1; k <= 4; ++k) {
    // The member pointer is captured by value, because the array is local and gone when the hook
    // runs.
    auto fn = guard_.wrap([this, hook = hooks[k - 1]](Clip& c) { (this->*hook)(c); });
    door->bind_hook(numbered("a", k), hook_name(k), fn, ctx_.owner());
  }
}

void Door::door_fun_1(Clip& door) {
  if (ctx_.flag(table_.done_flag)) {
    door.goto_and_stop(table_.done_label);
  } else if (ctx_.flag(table_.trigger_flag)) {
    door.goto_and_play("a2");
  } else {
    door.goto_and_stop("a1");
  }
}

void Door::door_fun_2(Clip&) {
  // Set as the opening starts, not when it ends, so a later showing goes to the done label instead
  // of playing it again.
  ctx_.set_flag(table_.done_flag);
  ctx_.DisabledFunc();
  if (table_.kind == DoorKind::Inner) return;
  for (const char* name : {"RightBtn", "LeftBtn"})
    if (ClipPtr button = ctx_.nav_button(name)) button->set_visible(false);
  ctx_.root().flags().LevelCompletbg = true;
}

void Door::door_fun_3(Clip& door) {
  if (table_.kind == DoorKind::Inner) {
    // Lifts the input lock taken by the second hook; an exit door keeps it until
    // go_to_final_page().
    ctx_.EnabledFunc();
    return;
  }
  door.goto_and_stop("a3");
  start_level_complete();
}

void Door::door_fun_4(Clip& door) {
  door.goto_and_stop("a4");
  if (table_.kind == DoorKind::Inner) {
    if (table_.pickup_item > 0) ctx_.SINGLE_OBJECT_PROC_FUN(door.shared_from_this(), {table_.pickup_item});
    return;
  }
  go_to_final_page();
}

void Door::start_level_complete() {
  ClipPtr advert = ctx_.root().advert_clip();
  if (!advert) return;
  advert->set_visible(true);
  advert->goto_and_stop("a2");
  if (ClipPtr ins = advert->child("ins")) ins->goto_and_play("a2");
}

void Door::go_to_final_page() {
  ctx_.EnabledFunc();
  ctx_.REMOVE_LIST();
  if (ClipPtr level = ctx_.level_clip()) level->goto_and_stop("FinalPage");
}

}  // namespace vm::puzzles
