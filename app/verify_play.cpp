#include "app/verify_play.hpp"

#include "flow/level_record.hpp"
#include "flow/level_save.hpp"
#include "platform/stage.hpp"

namespace vm::app {
namespace {

Command ticks_command(std::int64_t n) {
  Command c;
  c.verb = Verb::Ticks;
  c.number = n;
  c.source = "ticks " + std::to_string(n);
  return c;
}

// A shown clip below `clip` (or itself) is playing and has a hook bound on a
// frame still ahead of it: the game has more to do once it gets there.
bool plays_on_to_a_hook(const Clip& clip) {
  if (!clip.visible()) return false;
  if (clip.playing())
    for (int f = clip.current_frame() + 1; f <= clip.total_frames(); ++f)
      if (clip.hook_name(f)) return true;
  for (const ClipPtr& c : clip.children())
    if (plays_on_to_a_hook(*c)) return true;
  return false;
}

}  // namespace

std::string PlayState::key() const {
  flow::SavedGame g = game;
  g.Score = 0;
  g.TIMECNT = 0;
  std::string k = flow::encode_level_record(g).dump();
  k += '|' + std::to_string(window) + (close_shown ? "c" : "-") + '|' + subzoom + (final_page ? "|F" : "|") +
       (locked ? "L" : "");
  return k;
}

VerifyPlay::VerifyPlay(const art::Pack& pack, const Config& config, const engine::LevelContent& content)
    : content_(content), watch_(std::make_shared<LevelWatch>()) {
  driver_ = std::make_unique<Driver>(pack, config, stores_, watched_game(content_, watch_), DriverSettings{}, sink_,
                                     sink_);
}

VerifyPlay::~VerifyPlay() { driver_.reset(); }

std::vector<std::string> VerifyPlay::prelude(int level) {
  std::vector<std::string> lines = {"wait 4500", "press play_btn", "press next_btns", "wait 300"};
  const std::string button = "L" + std::to_string(level);
  if (level > 1) {
    // Levels 2 and 3 open for the run once the reward dialog is answered Yes.
    for (const std::string& l : {"press " + button, std::string("wait 200"), std::string("press levelYes"),
                                 std::string("ad close"), std::string("wait 1100")})
      lines.push_back(l);
  }
  lines.push_back("press " + button);
  lines.push_back("wait 2000");
  return lines;
}

bool VerifyPlay::start_fresh() { return start(false); }

bool VerifyPlay::start_loaded(const flow::SavedGame& game) {
  // Written as the level itself writes its record, so Load reads it back
  // through the same checks a player's saved game goes through.
  stores_ = MemoryStoreProvider();
  flow::LevelSave save({stores_, content_.store_name, flow::fit_of(content_), {}, {}});
  if (!save.save(game)) {
    error_ = "the saved game could not be written to the level's store";
    return false;
  }
  return start(true);
}

bool VerifyPlay::start(bool load) {
  if (!load) stores_ = MemoryStoreProvider();
  lines_.clear();
  error_.clear();
  locked_ = false;
  sink_.str({});
  driver_->begin();
  for (const std::string& line : prelude(content_.level))
    if (!run(line)) return false;
  flow::Level* level = watch_->level();
  if (!level || level->engine().level_clip()->current_label() != "PLAYPAGE") {
    error_ = "the play page of level " + std::to_string(content_.level) + " was not reached";
    return false;
  }
  if (!run(load ? "press LOADBTN" : "press Play_level")) return false;
  settle();
  return true;
}

bool VerifyPlay::run(const std::string& line) {
  Script s = parse_script(line);
  if (s.error || s.commands.size() != 1) {
    error_ = "'" + line + "': " + (s.error ? s.error->message : std::string("not one command"));
    return false;
  }
  std::string message;
  if (driver_->step(s.commands[0], &message) != kExitPassed) {
    error_ = "'" + line + "': " + message;
    return false;
  }
  lines_.push_back(line);
  return true;
}

bool VerifyPlay::tick() {
  std::string message;
  return driver_->step(ticks_command(1), &message) == kExitPassed;
}

bool VerifyPlay::settle() {
  Stage& s = stage();
  // An opening animation of the close-up may run with input on: wait for it too.
  auto inner_playing = [this] {
    if (!in_play()) return false;
    const int open = level().engine().tables().GME_TOPCOUNT;
    ClipPtr zoom = open > 0 ? level().engine().GME_CLIP() : nullptr;
    ClipPtr inner = zoom ? zoom->child("m" + std::to_string(open) + "_1") : nullptr;
    return inner && inner->playing();
  };
  // So may a clip in the room that plays on to a hook of the game's (an inner
  // door that gives back the input before it stops open on its pick-up).
  auto hook_ahead = [this] { return in_play() && plays_on_to_a_hook(*level_clip()); };
  auto quiet = [&s, &inner_playing, &hook_ahead] {
    return s.input_enabled() && !s.pointer_down() && s.scheduler().idle() && !inner_playing() && !hook_ahead();
  };
  // A hook bound on the frame shown runs on the next tick, so one tick
  // always passes, and the game must stay quiet for one more.
  int n = 0;
  int calm = 0;
  while (n < kSettleTicks && calm < 2) {
    tick();
    ++n;
    calm = quiet() ? calm + 1 : 0;
  }
  lines_.push_back(ticks_command(n).source);
  locked_ = !s.input_enabled();
  return !locked_;
}

bool VerifyPlay::in_play() const {
  flow::Level* l = watch_->level();
  return l && !l->is_dropped();
}

PlayState VerifyPlay::state() const {
  PlayState p;
  flow::Level* l = watch_->level();
  if (!l) return p;
  p.game = l->saved_game();
  const engine::Engine& e = l->engine();
  p.window = e.window_frame();
  const ClipPtr clip = l->engine().level_clip();
  if (ClipPtr close = clip->child("CloseBtn")) p.close_shown = close->visible();
  if (ClipPtr sub = e.DOWN_CLIP()) p.subzoom = sub->current_label();
  p.final_page = clip->current_label() == "FinalPage";
  p.locked = locked_;
  return p;
}

}  // namespace vm::app
