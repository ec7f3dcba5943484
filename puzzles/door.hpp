#pragma once
// A door in a zoom shot's room picture. Once the zone's task is done (the
// trigger flag), the closed zoom shot shows its room picture on "a2" with the
// door in it, and the door plays its opening once: an exit door hands over
// to the root controller's level-complete sequence, the inner door offers the
// pick-up that lay behind it. A door already opened (the done flag) jumps
// straight to its done label on every later showing.

#include <string>

#include "platform/clip.hpp"
#include "puzzles/door_context.hpp"
#include "puzzles/guard.hpp"

namespace vm::puzzles {

enum class DoorKind { Exit, Inner };

struct DoorTable {
  int zoom = 0;
  std::string door = "door";  // instance name in the room picture
  DoorKind kind = DoorKind::Exit;
  int trigger_flag = 0;
  int done_flag = 0;
  std::string done_label = "a4";
  int pickup_item = 0;  // inner door: the item offered behind it
};

class Door {
 public:
  Door(DoorTable table, DoorContext& ctx);

  // The zoom shot's closed-state hook, after it has stopped the zoom-shot
  // clip on "a1": the room picture `m<n>_2` stops on "a1" (trigger flag 0) or
  // on "a2" with the door's four hooks bound, the first of which then runs
  // as the door is shown.
  void show(ClipPtr room_picture);

  // Z_<n>_CLIP_<door>_FUN_1 .. _4 on the door's labels "a1" .. "a4".
  void door_fun_1(Clip& door);
  void door_fun_2(Clip& door);
  void door_fun_3(Clip& door);
  void door_fun_4(Clip& door);

  std::string hook_name(int k) const;
  const DoorTable& table() const { return table_; }

 private:
  void start_level_complete();
  void go_to_final_page();

  DoorTable table_;
  DoorContext& ctx_;
  Guard guard_;
};

}  // namespace vm::puzzles
