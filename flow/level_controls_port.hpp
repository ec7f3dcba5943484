#pragma once
// Where the level controller plugs in its in-level controls: hint, home
// dialog, network popup and the score and countdown timers. The controls
// keep the counters in the controller's Counters, so that the saved game and
// the final page read them there.

#include <functional>
#include <memory>

#include "flow/root_access.hpp"
#include "platform/callback.hpp"
#include "platform/clip.hpp"
#include "platform/scheduler.hpp"

namespace vm::flow {

struct Counters {
  int Score = 0;
  int TIMECNT = 480;
};

class LevelControlsPort {
 public:
  virtual ~LevelControlsPort() = default;
  // Start of play and every room entry: arms hint, home and the dialog,
  // hides the network popup and checks the network.
  virtual void HINT_HOME_FUN() = 0;
  // Start of play: the two repeating 1000 ms timers (gid, tInt).
  virtual void start_timers() = 0;
  // End of play, Again, Next: both timers cancelled.
  virtual void stop_timers() = 0;
  // The controller is dropped: timers cancelled, no more network notices.
  virtual void dropped() = 0;
};

// Everything the controls get from the controller.
struct ControlsSetup {
  ClipPtr level_clip;
  RootAccess& root;
  Scheduler& scheduler;
  Counters& counters;
  // Home confirmed writes the saved game through this.
  std::function<void()> SAVE_FUN;
  Owner owner;
};

using ControlsFactory = std::function<std::unique_ptr<LevelControlsPort>(const ControlsSetup&)>;

}  // namespace vm::flow
