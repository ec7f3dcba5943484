#pragma once
// What a zone script, a window script or a puzzle gets from the level: the
// tables, the input lock, delays and tweens that die with the level, the
// inventory's steps, the zoom-shot close step and the navigation refresh.
// The puzzle kit's own view of the level (flags, lock, delays, doors) is part
// of it, so a level's scripts hand this same object to the puzzles they arm.

#include <string>
#include <vector>

#include "engine/level_state.hpp"
#include "platform/clip.hpp"
#include "puzzles/door_context.hpp"

namespace vm::engine {

class ZoneKit : public puzzles::DoorContext {
 public:
  // Item `item` has been picked up (its held cell is 1).
  virtual bool held(int item) const = 0;
  // The live tables, for the few scripts that change navigation or
  // completion (a way to the next room, a zoom shot kept shut).
  virtual LevelState& state() = 0;

  virtual void BTN_VISIBLE_FUN() = 0;
  // Arms zoom shots first..last of `room_clip` (only while none is open).
  virtual void ZOOM_CALL_FUN(ClipPtr room_clip, int first, int last) = 0;
  // The room clip `Clip<k>` of room k (1..4), if the level clip shows it.
  virtual ClipPtr room_clip(int room) = 0;
  // The zone's zoom-shot clip Z_<n>_CLIP, as its binder last took it.
  virtual ClipPtr zone_clip(int zoom) = 0;

  // The sub-zoom: DOWN_CLIP and DOWN_PRESS.
  virtual void open_subzoom(ClipPtr inner) = 0;
  virtual void end_subzoom() = 0;
  virtual ClipPtr DOWN_CLIP() const = 0;

  // The examine window IN_WIN_PAN.
  virtual ClipPtr window_clip() = 0;

  virtual void playSound(const std::string& name) = 0;
};

}  // namespace vm::engine
