#pragma once
// What the engine asks of the level controller that owns it.

namespace vm::engine {

class EngineHost {
 public:
  virtual ~EngineHost() = default;
  // Binds the level clip's hooks anew (play page, rooms, final page); a
  // closed zoom shot runs it so that its room is entered once more.
  virtual void CLIP_PROCESS_FUN() = 0;
  // Ends play before the final page (timers, panel presses, sounds).
  virtual void REMOVE_LIST() = 0;
  // Every room entry arms the hint and home controls again.
  virtual void HINT_HOME_FUN() = 0;
};

}  // namespace vm::engine
