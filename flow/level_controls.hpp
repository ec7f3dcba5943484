#pragma once
// What stands on every room of a level besides the rooms themselves: the
// Hint button, the Home button with its dialog, the network popup, and the
// score and countdown with their two one-second timers.
//
// One object per level controller, made with it and dropped with it. Every
// handler, delay and timer it leaves behind is owned by it, so once dropped
// nothing of it runs again, and it stops listening to the network.
//
// The handlers keep the names the level designers know them by; they are
// also the names under which they are bound and traced.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/level_controls_port.hpp"
#include "engine/level_state.hpp"
#include "flow/level_record.hpp"
#include "flow/root_access.hpp"
#include "platform/callback.hpp"
#include "platform/clip.hpp"
#include "platform/scheduler.hpp"
#include "platform/services/app_services.hpp"
#include "platform/services/network.hpp"
#include "platform/services/sound.hpp"

namespace vm::flow {

// What the controls use of the platform beyond the level's scheduler.
struct ControlsPlatform {
  Network& network;
  Sound& sound;
  AppServices& app;
};

inline constexpr int kTimerPeriodMs = 1000;
inline constexpr int kPopupDelayMs = 1000;

class LevelControls final : public LevelControlsPort {
 public:
  // The controls of level `level` (1..3) on the controller's clip, counters
  // and SAVE_FUN.
  LevelControls(int level, const ControlsSetup& setup, ControlsPlatform platform);
  ~LevelControls() override;
  LevelControls(const LevelControls&) = delete;
  LevelControls& operator=(const LevelControls&) = delete;

  Counters& counters() { return counters_; }
  const Counters& counters() const { return counters_; }

  // ---- start and end of play
  // Hides watch_vid, the home dialog and the network popup.
  void hide_controls();
  // Starts gametimer and timerFun, each every second; a second call
  // replaces the running pair rather than adding one.
  void start_timers() override;
  void stop_timers() override;
  bool timers_running() const;
  // The level is left: timers, delays and handlers end, the network is no
  // longer listened to. Safe to call more than once.
  void dropped() override;

  // ---- arming, at the start of play and at every room entry
  void HINT_HOME_FUN() override;
  void INTERNETCHECKFUN();

  // ---- handlers
  void HINT_CLICK_FUN();
  void HOME_CLICK_FUN();
  void HOME_YES_FUN();
  void HOME_NO_FUN();
  void okBtnFun();
  void isConnectionOn();
  void onNetwork_ChangeHandler() { isConnectionOn(); }
  void gametimer();
  void timerFun();

  bool hasWifi() const { return hasWifi_; }
  // True while the counters count.
  bool counting() const;
  // "score" and "countdown", for tests and the automation driver.
  std::optional<std::string> query(const std::string& name, const std::vector<std::string>& args) const;

 private:
  ClipPtr find(const std::string& name) const;
  ClipPtr find_in(const std::string& parent, const std::string& name) const;
  void arm(const ClipPtr& button, const char* name, void (LevelControls::*handler)());
  void set_shown(const std::string& name, bool shown) const;
  void show_number(const std::string& field, int value) const;
  void read_network();
  void network_lost();
  void show_popup_if_still_offline();
  bool shows_room() const;
  void listen_to_network();
  void stop_listening();
  void button_sound();
  Owner owner() const { return life_.owner(); }

  int level_;
  ClipPtr clip_;
  RootAccess& root_;
  Scheduler& scheduler_;
  Counters& counters_;
  std::function<void()> save_;
  ControlsPlatform platform_;
  bool hasWifi_ = false;
  TaskId gid_ = 0;
  TaskId tInt_ = 0;
  Lifetime life_;
};

// Makes the controls of level `level` for its controller.
ControlsFactory controls_factory(int level, ControlsPlatform platform);

}  // namespace vm::flow
