// Rooms, navigation buttons and the opening and closing of zoom shots.
#include "engine/clip_find.hpp"
#include "engine/engine.hpp"

namespace vm::engine {

namespace {

constexpr const char* kButtons[] = {"", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"};

}  // namespace

std::string Engine::room_hook_name(int room) { return "CLIP_" + std::to_string(room) + "_FUN"; }

// Runs as the hook of a room's label. The room number counts from 1 and must lie within
// content_.rooms, since it is used below as an index without a test.
void Engine::CLIP_ROOM_FUN(int room) {
  if (!level_clip_) return;
  level_clip_->goto_and_stop(numbered_name("a", room));
  // Read back from the clip after the jump, because the button table and the loose pickups are
  // looked up by frame, not by room: room 1 gives frame 2.
  state_.GME_FRAME = level_clip_->current_frame();
  BTN_VISIBLE_FUN();
  ClipPtr room_clip_now = room_clip(room);
  if (!room_clip_now) return;
  const RoomRange& range = content_.rooms[static_cast<std::size_t>(room - 1)];
  // A game taken up from a record can arrive with a zoom shot open, which is then opened again
  // instead of arming the room's shots.
  if (state_.GME_TOPCOUNT > 0) {
    gme_clip_ = room_clip_now->child(numbered_name("m", state_.GME_TOPCOUNT));
    if (gme_clip_) {
      ZOOM_RE_SET_FUN(room_clip_now);
    } else {
      // A zoom shot recorded as open that this room does not hold: show the
      // room rather than a room with nothing open and only the down button.
      state_.GME_TOPCOUNT = 0;
      state_.GME_ID = 0;
      BTN_VISIBLE_FUN();
    }
  }
  // A second test rather than an else, since the branch above may just have set the count to 0.
  if (state_.GME_TOPCOUNT == 0) ZOOM_CALL_FUN(room_clip_now, range.first, range.last);
  ZOOM_SHOTS_FUN(room, room_clip_now);
  for (const LoosePickup& p : content_.loose_pickups)
    if (p.frame == state_.GME_FRAME) SINGLE_OBJECT_PROC_FUN(room_clip_now, {p.item});
  host_.HINT_HOME_FUN();
}

void Engine::BTN_PROCESS_FUN() {
  for (int k = kRightBtn; k <= kDownBtn; ++k) {
    ClipPtr b = nav_button(kButtons[k]);
    if (!b) continue;
    // The number stored on the button is how the one shared handler, BTN_PROC_ARR, tells which was
    // pressed.
    b->set_number("num", k);
    on_press(b, "BTN_PROC_ARR", &Engine::BTN_PROC_ARR);
  }
}

void Engine::BTN_VISIBLE_FUN() {
  const bool open = state_.GME_TOPCOUNT > 0;
  for (int k = kRightBtn; k <= kUpBtn; ++k) {
    ClipPtr b = nav_button(kButtons[k]);
    if (!b) continue;
    bool shown = !open && state_.button_shown(state_.GME_FRAME, k);
    // While the exit is under way right and left stay hidden, but up keeps what the table says.
    if (k != kUpBtn && exit_under_way()) shown = false;
    b->set_visible(shown);
  }
  if (ClipPtr down = nav_button(kButtons[kDownBtn])) down->set_visible(open);
  if (ClipPtr close = close_button()) {
    // A window whose item has left the panel can be closed by nothing but
    // this button, so it stays up for that window.
    close->set_visible(content_.keep_close_button && window_item_left_panel());
    close->on(PointerKind::Press, "CLOSE_BTN_FUN", [this](Clip&) { CLOSE_BTN_FUN(); }, owner_);
  }
}

void Engine::BTN_PROC_ARR(Clip& button) {
  const int k = static_cast<int>(button.number("num").value_or(0));
  if (k == kDownBtn) {
    DOWN_SET_FUN();
    return;
  }
  if (k != kRightBtn && k != kLeftBtn) return;
  const int f = state_.GME_FRAME;
  if (f < 0 || f >= static_cast<int>(content_.GME_LBLARR.size())) return;
  const auto& row = content_.GME_LBLARR[static_cast<std::size_t>(f)];
  if (k >= static_cast<int>(row.size()) || row[static_cast<std::size_t>(k)].empty()) return;
  // Cleared before the jump, because the target room's hook reads it and would otherwise look for
  // this shot in the new room.
  state_.GME_TOPCOUNT = 0;
  level_clip_->goto_and_stop(row[static_cast<std::size_t>(k)]);
}

void Engine::ZOOM_CALL_FUN(ClipPtr room, int first, int last) {
  if (!room || state_.GME_TOPCOUNT != 0) return;
  for (int n = first; n <= last; ++n) {
    ClipPtr m = room->child(numbered_name("m", n));
    if (!m) continue;
    m->stop();
    m->set_number("num", n);
    // The place in the stacking order is noted while the shot is closed; opening brings it to the
    // top, and DOWN_SET_FUN needs the old place to put it back.
    m->set_number("stack", room->child_index(*m));
    // Completion is worked out first, so a shot whose last condition has just been met gets no
    // press handler.
    ZOOM_CHECK_FUN(n);
    if (state_.complete(n))
      m->off(PointerKind::Press, "ZOOM_PRESS_FUN");
    else
      on_press(m, "ZOOM_PRESS_FUN", &Engine::ZOOM_PRESS_FUN);
  }
}

void Engine::ZOOM_CHECK_FUN(int n) {
  if (n <= 0 || n >= static_cast<int>(content_.completion.size())) return;
  const auto& refs = content_.completion[static_cast<std::size_t>(n)];
  std::size_t count = 0;
  for (const Ref& r : refs)
    if (r.kind == Ref::Kind::Item ? state_.held(r.number) : state_.flag(r.number)) ++count;
  // A shot without conditions is not completed here. With item 4 and flag 7 as conditions, one met
  // gives 1 of 2 and changes nothing; both give 2 of 2. The mark is only set here, not taken back.
  if (count != 0 && count == refs.size()) state_.set_complete(n, true);
}

void Engine::ZOOM_PRESS_FUN(Clip& zoom) {
  gme_clip_ = zoom.shared_from_this();
  zoom.off(PointerKind::Press, "ZOOM_PRESS_FUN");
  zoom.goto_and_stop(2);
  state_.GME_TOPCOUNT = static_cast<int>(zoom.number("num").value_or(0));
  state_.GME_ID = static_cast<int>(zoom.number("stack").value_or(0));
  if (Clip* room = zoom.parent()) room->bring_to_top(zoom);
  BTN_VISIBLE_FUN();
}

void Engine::ZOOM_RE_SET_FUN(const ClipPtr& room) {
  if (!gme_clip_) return;
  gme_clip_->off(PointerKind::Press, "ZOOM_PRESS_FUN");
  gme_clip_->goto_and_stop(2);
  if (room) room->bring_to_top(*gme_clip_);
  BTN_VISIBLE_FUN();
}

void Engine::ZOOM_SHOTS_FUN(int room, const ClipPtr& room_clip_now) {
  trace("ZOOM_SHOTS_FUN_" + std::to_string(room));
  for (int n : room_zones(content_, room)) Z_FUN(n, room_clip_now);
}

// Steps back one level per press: an open sub-zoom is closed first and the zoom shot stays open,
// so leaving both takes two presses.
void Engine::DOWN_SET_FUN() {
  if (down_clip_) {
    // The local handle keeps the clip alive through the jump, even if a hook run by it ends the
    // sub-zoom.
    ClipPtr inner = down_clip_;
    inner->goto_and_stop("a1");
    end_subzoom();
    return;
  }
  if (gme_clip_) {
    ClipPtr zoom = gme_clip_;
    if (Clip* room = zoom->parent()) room->set_child_index(*zoom, state_.GME_ID);
    zoom->goto_and_stop(1);
  }
  state_.GME_TOPCOUNT = 0;
  state_.GME_ID = 0;
  gme_clip_.reset();
  BTN_VISIBLE_FUN();
  // Comes after the count is back at 0, since ZOOM_CALL_FUN arms nothing while a shot counts as
  // open.
  host_.CLIP_PROCESS_FUN();
}

}  // namespace vm::engine
