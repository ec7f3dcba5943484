#include "flow/level_controls.hpp"

#include <algorithm>
#include <map>

namespace vm::flow {

namespace {

const char kButtonSound[] = "Button";

// A network has one listener. Controls let go of it only while it is still
// theirs, so that a level dropped after the next one began listening does not
// leave that one deaf.
std::map<const Network*, const LevelControls*>& listeners() {
  static std::map<const Network*, const LevelControls*> held;
  return held;
}

}  // namespace

LevelControls::LevelControls(int level, const ControlsSetup& setup, ControlsPlatform platform)
    : level_(level),
      clip_(setup.level_clip),
      root_(setup.root),
      scheduler_(setup.scheduler),
      counters_(setup.counters),
      save_(setup.SAVE_FUN),
      platform_(platform) {}

LevelControls::~LevelControls() { dropped(); }

ControlsFactory controls_factory(int level, ControlsPlatform platform) {
  return [level, platform](const ControlsSetup& setup) -> std::unique_ptr<LevelControlsPort> {
    return std::make_unique<LevelControls>(level, setup, platform);
  };
}

// ---------------------------------------------------------------- clips

ClipPtr LevelControls::find(const std::string& name) const { return clip_ ? clip_->child(name) : nullptr; }

ClipPtr LevelControls::find_in(const std::string& parent, const std::string& name) const {
  ClipPtr p = find(parent);
  return p ? p->child(name) : nullptr;
}

void LevelControls::set_shown(const std::string& name, bool shown) const {
  if (ClipPtr c = find(name)) c->set_visible(shown);
}

// The counters are text fields of the level clip; an art pack may instead
// give each its own clip holding a field of the same name.
void LevelControls::show_number(const std::string& field, int value) const {
  if (!clip_) return;
  if (clip_->has_text_field(field)) {
    clip_->set_text(field, std::to_string(value));
  } else if (ClipPtr holder = find(field); holder && holder->has_text_field(field)) {
    holder->set_text(field, std::to_string(value));
  }
}

// The rooms stand between the play page and the final page, whatever their number.
bool LevelControls::shows_room() const {
  if (!clip_) return false;
  const int frame = clip_->current_frame();
  return frame >= engine::kFirstRoomFrame && frame < clip_->frame_of(engine::kFinalPage);
}

void LevelControls::button_sound() { root_.playSound(kButtonSound); }

// The room's children are made anew on every arrival, so they are looked up
// and armed each time; arming twice leaves one handler.
void LevelControls::arm(const ClipPtr& button, const char* name, void (LevelControls::*handler)()) {
  if (!button) return;
  button->on(PointerKind::Press, name, [this, handler](Clip&) { (this->*handler)(); }, owner());
}

// ---------------------------------------------------------------- start and end of play

void LevelControls::hide_controls() {
  set_shown("watch_vid", false);
  set_shown("HomeMc", false);
  set_shown("popUp", false);
}

void LevelControls::start_timers() {
  if (life_.ended()) return;
  stop_timers();
  gid_ = scheduler_.repeat(kTimerPeriodMs, "gametimer", [this] { gametimer(); }, owner());
  tInt_ = scheduler_.repeat(kTimerPeriodMs, "timerFun", [this] { timerFun(); }, owner());
  // A resumed game shows its own numbers at once, not the art's.
  show_number("Scoretxt", counters_.Score);
  show_number("TimeTxt", counters_.TIMECNT);
}

void LevelControls::stop_timers() {
  if (gid_) scheduler_.cancel(gid_);
  if (tInt_) scheduler_.cancel(tInt_);
  gid_ = tInt_ = 0;
}

bool LevelControls::timers_running() const {
  return scheduler_.pending(gid_) && scheduler_.pending(tInt_);
}

void LevelControls::dropped() {
  if (life_.ended()) return;
  stop_timers();
  scheduler_.cancel_owned_by(owner());
  stop_listening();
  life_.end();
}

// ---------------------------------------------------------------- arming

void LevelControls::HINT_HOME_FUN() {
  if (life_.ended()) return;
  arm(find("HOME_BTN"), "HOME_CLICK_FUN", &LevelControls::HOME_CLICK_FUN);
  arm(find_in("HomeMc", "hmeYesBtn"), "HOME_YES_FUN", &LevelControls::HOME_YES_FUN);
  arm(find_in("HomeMc", "hmeNoBtn"), "HOME_NO_FUN", &LevelControls::HOME_NO_FUN);
  arm(find("HINT_BTN"), "HINT_CLICK_FUN", &LevelControls::HINT_CLICK_FUN);
  INTERNETCHECKFUN();
  isConnectionOn();
}

void LevelControls::INTERNETCHECKFUN() {
  set_shown("popUp", false);
  arm(find_in("popUp", "okBtn"), "okBtnFun", &LevelControls::okBtnFun);
  listen_to_network();
}

void LevelControls::listen_to_network() {
  Owner alive = owner();
  platform_.network.set_change_listener([this, alive] {
    if (!alive.expired()) onNetwork_ChangeHandler();
  });
  listeners()[&platform_.network] = this;
}

void LevelControls::stop_listening() {
  auto& held = listeners();
  auto it = held.find(&platform_.network);
  if (it == held.end() || it->second != this) return;
  platform_.network.set_change_listener({});
  held.erase(it);
}

// ---------------------------------------------------------------- hint and home

void LevelControls::HINT_CLICK_FUN() {
  button_sound();
  root_.flags().HINT_PRESSED = true;
  root_.HINT_CHECK_FUN();
  set_shown("watch_vid", false);
}

void LevelControls::HOME_CLICK_FUN() {
  button_sound();
  root_.flags().HOME_PRESSED = true;
  set_shown("HomeMc", true);
}

void LevelControls::HOME_NO_FUN() {
  button_sound();
  root_.flags().HOME_PRESSED = false;
  set_shown("HomeMc", false);
}

// Letting go of this level drops these controls too; what follows only
// touches the root controller.
void LevelControls::HOME_YES_FUN() {
  button_sound();
  if (save_) save_();
  set_shown("HomeMc", false);
  RootAccess& root = root_;
  root.clear_level(level_);
  root.flags().HOME_PRESSED = false;
  root.flags().GAME_STARTED = false;
  root.go_to_level_select();
}

// The popup offers only to end the app; the game is saved first, as leaving
// by the exit dialog does, so that losing the network never loses a game.
void LevelControls::okBtnFun() {
  button_sound();
  if (save_) save_();
  platform_.app.end_app();
}

// ---------------------------------------------------------------- network

// An empty list is a machine with no interface at all: no network. Only a
// platform that cannot list them leaves the last answer standing.
void LevelControls::read_network() {
  std::optional<std::vector<NetInterface>> list = platform_.network.interfaces();
  if (!list) return;
  hasWifi_ = std::any_of(list->begin(), list->end(), [](const NetInterface& i) { return i.active; });
}

void LevelControls::isConnectionOn() {
  if (life_.ended()) return;
  read_network();
  SharedFlags& flags = root_.flags();
  if (hasWifi_) {
    set_shown("popUp", false);
    if (flags.gameInterPause) {
      flags.gameInterPause = false;
      root_.destroyAd();
      root_.banner_new();
    }
    return;
  }
  if (clip_ && clip_->current_frame() >= engine::kFirstRoomFrame) network_lost();
}

void LevelControls::network_lost() {
  root_.flags().gameInterPause = true;
  scheduler_.delay(kPopupDelayMs, "isConnectionOn popUp", [this] { show_popup_if_still_offline(); },
                            owner());
}

// The network may have come back, or the player left the rooms, while the
// delay ran; a popup that can only end the app must not appear then.
void LevelControls::show_popup_if_still_offline() {
  if (hasWifi_ || !root_.flags().gameInterPause || !shows_room()) return;
  ClipPtr popup = find("popUp");
  if (!popup) return;
  platform_.sound.stop_all();
  popup->set_visible(true);
}

// ---------------------------------------------------------------- counters

bool LevelControls::counting() const {
  const SharedFlags& f = root_.flags();
  return f.GAME_STARTED && !f.HINT_PRESSED && !f.GAME_DEACTIVE && !f.HOME_PRESSED && !f.gameInterPause;
}

void LevelControls::gametimer() {
  if (!counting()) return;
  counters_.Score = counters_.Score > kMaxScore - kScoreStep ? kMaxScore : counters_.Score + kScoreStep;
  show_number("Scoretxt", counters_.Score);
}

void LevelControls::timerFun() {
  if (!counting()) return;
  counters_.TIMECNT -= 1;
  if (counters_.TIMECNT <= 0) {
    counters_.TIMECNT = kCountdownStart;
    scheduler_.restart(tInt_);
  }
  show_number("TimeTxt", counters_.TIMECNT);
}

std::optional<std::string> LevelControls::query(const std::string& name, const std::vector<std::string>& args) const {
  if (!args.empty()) return std::nullopt;
  if (name == "score") return std::to_string(counters_.Score);
  if (name == "countdown") return std::to_string(counters_.TIMECNT);
  return std::nullopt;
}

}  // namespace vm::flow
