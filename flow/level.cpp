/*
 * Takes one level from its play page through the rooms to the final page, joining the engine, the
 * counters, the saved record and the root controller. Hooks on the level clip's labels drive it,
 * so a jump to a label is what sets up a page or room. On the play page the player starts afresh
 * or takes up the saved game; both ways pass through INIT_FUN, which prepares input and starts the
 * timers. Hooks, presses and scheduled work carry the owner held by life_, and dropped() ends them
 * together.
 */
#include "flow/level.hpp"

#include <utility>

namespace vm::flow {

namespace {

constexpr const char* kButtonSound = "Button";

}  // namespace

Level::Level(const engine::LevelContent& content, ClipPtr level_clip, RootAccess& root, LevelServices services)
    : clip_(std::move(level_clip)),
      root_(root),
      stage_(services.stage),
      store_(std::move(services.store)),
      make_controls_(std::move(services.controls)),
      sound_(services.sound),
      save_failed_(std::move(services.save_failed)),
      escape_line_(content.escape_line) {
  // Problems in the content are only reported; the level is still built.
  for (const std::string& problem : engine::check_content(content))
    warn("level " + std::to_string(content.level) + " content: " + problem);
  // Engine and controls are made before CLIP_PROCESS_FUN binds the hooks, since those hooks call
  // into both.
  engine_ = std::make_unique<engine::Engine>(engine::EngineSetup{content, clip_, root_, stage_, *this, life_.owner()});
  if (make_controls_)
    controls_ = make_controls_(ControlsSetup{clip_, root_, stage_.scheduler(), counters_, [this] { SAVE_FUN(); },
                                             life_.owner()});
  if (!clip_) return;
  show_load_button(false);
  // Only the picture tells of a record at this point. The button answers presses once
  // CLIP_PLAY_FUN has loaded the game.
  if (ClipPtr load = clip_->child("LOADBTN")) load->goto_and_stop(store_ && store_->holds_record() ? 2 : 1);
  CLIP_PROCESS_FUN();
}

Level::~Level() {
  if (!life_.ended()) dropped();
}

// ---------------------------------------------------------------- root controller's calls

SavedGame Level::saved_game() const {
  return SavedGame{engine_->tables(), counters_.Score, counters_.TIMECNT, GameComplete};
}

void Level::SAVE_FUN() {
  // Without a store this does nothing and reports nothing; only a save that was tried and failed
  // warns and calls save_failed_.
  if (store_ && !store_->save(saved_game())) {
    warn("the level's game could not be saved");
    if (save_failed_) save_failed_();
  }
}

// Halts the running game but, unlike AGAINBTN_FUN, neither resets the tables nor clears the
// record.
void Level::REMOVE_LIST() {
  if (controls_) controls_->stop_timers();
  root_.flags().GAME_STARTED = false;
  engine_->disarm_panel();
  stop_sounds();
}

void Level::FINAL_PAGE_FUN() {
  // The jump below runs this same hook before it returns.
  if (final_page_running_ || !clip_) return;
  final_page_running_ = true;
  clip_->goto_and_stop(engine::kFinalPage);
  show_score();
  root_.Main_EnabledFunc();
  GAME_RESET_FUN();
  if (ClipPtr advert = root_.advert_clip()) {
    advert->goto_and_stop("a1");
    advert->set_visible(true);
  }
  counters_.TIMECNT = 480;
  // A finished game must not be offered again by the load button.
  clear_store();
  answer("again_btn", "AGAINBTN_FUN", &Level::AGAINBTN_FUN);
  answer("rateBtn", "rateBtnFun", &Level::rateBtnFun);
  answer("NextLevel", "NextLevelFun", &Level::NextLevelFun);
  final_page_running_ = false;
}

// Can be called more than once, and the destructor calls it if nobody has. The life ends last,
// because its owner is needed to cancel the scheduled work.
void Level::dropped() {
  if (life_.ended()) return;
  if (controls_) controls_->dropped();
  stage_.scheduler().cancel_owned_by(life_.owner());
  life_.end();
}

std::optional<std::string> Level::query(const std::string& name, const std::vector<std::string>& args) {
  if (name == "score") return std::to_string(counters_.Score);
  if (name == "countdown") return std::to_string(counters_.TIMECNT);
  return engine_->query(name, args);
}

// ---------------------------------------------------------------- play page

void Level::CLIP_PROCESS_FUN() {
  // The engine also calls this whenever a zoom shot closes, so it must stay fit to run repeatedly;
  // the hook names are the same each time.
  bind(engine::kPlayPage, "CLIP_PLAY_FUN", &Level::CLIP_PLAY_FUN);
  for (int room = 1; room <= static_cast<int>(engine_->content().rooms.size()); ++room)
    clip_->bind_hook("a" + std::to_string(room), engine::Engine::room_hook_name(room),
                     [this, room](Clip&) { engine_->CLIP_ROOM_FUN(room); }, life_.owner());
  bind(engine::kFinalPage, "FINAL_PAGE_FUN", &Level::FINAL_PAGE_FUN);
}

void Level::CLIP_PLAY_FUN() {
  clip_->goto_and_stop(engine::kPlayPage);
  std::optional<SavedGame> game;
  // Loading can still yield nothing although a record is held; that counts as no saved game, and
  // the record is cleared below.
  if (store_ && store_->holds_record()) game = store_->load();
  if (game) {
    engine_->load_tables(game->state);
    counters_.Score = game->Score;
    counters_.TIMECNT = game->TIMECNT;
    GameComplete = game->GameComplete;
    show_load_button(true);
  } else {
    show_load_button(false);
    clear_store();
    GAME_RESET_FUN();
  }
  answer("Play_level", "Play_level_Fun", &Level::Play_level_Fun);
  answer("rateBtn", "rateBtnFun", &Level::rateBtnFun);
}

void Level::Play_level_Fun() {
  root_.playSound(kButtonSound);
  root_.flags().LevelCompletbg = false;
  stop_answering("Play_level", "Play_level_Fun");
  // The play page may have loaded a saved game into the tables, so store and tables are emptied
  // before the jump, whose room hook draws from them.
  clear_store();
  GAME_RESET_FUN();
  clip_->goto_and_stop(engine::kRoom1);
  INIT_FUN();
  engine_->OBJECT_PROC_FUN();
}

void Level::LOADBTN_Fun() {
  root_.playSound(kButtonSound);
  stop_answering("LOADBTN", "LOADBTN_Fun");
  // The tables were already filled by CLIP_PLAY_FUN; only the room remains to be chosen. A
  // recorded frame that belongs to no room falls back to frame 2, room 1.
  const int frame = engine_->tables().GME_FRAME;
  clip_->goto_and_stop(engine::is_room_frame(engine_->content().rooms, frame) ? frame : engine::kFirstRoomFrame);
  INIT_FUN();
  engine_->OBJ_ARRANGE_FUN();
}

// Shared by a new and a resumed game. Both callers jump to a room first, so the clips looked up
// here are those of the room's frame, and both deal with the items afterwards.
void Level::INIT_FUN() {
  root_.flags().GAME_STARTED = true;
  for (const char* name : {"watch_vid", "HomeMc", "popUp"})
    if (ClipPtr c = clip_->child(name)) c->set_visible(false);
  // The home dialog can still have been open when the level ended (Home
  // pressed in the tick before the exit door took the input lock); with it
  // hidden, nothing else would say it is closed, and the new game would
  // neither count nor let an item be lifted.
  root_.flags().HOME_PRESSED = false;
  if (ClipPtr window = clip_->child("IN_WIN_PAN")) window->goto_and_stop("empty");
  engine_->state().GME_STARTED = true;
  engine_->IN_WIN_PAN_FUN();
  engine_->BTN_VISIBLE_FUN();
  engine_->BTN_PROCESS_FUN();
  engine_->SCROLL_FUN();
  HINT_HOME_FUN();
  engine_->OBJECT_DRAG_FUN();
  engine_->OBJECT_INIT_FUN();
  // Last, so that the timers start only when window, buttons and panel are prepared.
  if (controls_) controls_->start_timers();
}

// Leaves the stored record alone; callers that want it gone call clear_store themselves.
void Level::GAME_RESET_FUN() {
  root_.preloadInterstitialAd();
  engine_->reset_tables();
  GameComplete = false;
}

void Level::AGAINBTN_FUN() {
  GAME_RESET_FUN();
  clear_store();
  if (controls_) controls_->stop_timers();
  stop_sounds();
  // Must follow clear_store: the play page's hook looks for a record and would otherwise load the
  // old game.
  clip_->goto_and_stop(engine::kPlayPage);
}

void Level::NextLevelFun() {
  GAME_RESET_FUN();
  clear_store();
  if (controls_) controls_->stop_timers();
  stop_sounds();
  root_.flags().HOME_PRESSED = false;
  root_.flags().GAME_STARTED = false;
  // This level's number is read before Level_next moves the root on.
  root_.clear_level(root_.LEVEL_NUM());
  root_.Level_next();
}

void Level::rateBtnFun() { root_.playSound(kButtonSound); }

// The engine calls this as its host at each room entry; without controls it does nothing.
void Level::HINT_HOME_FUN() {
  if (controls_) controls_->HINT_HOME_FUN();
}

// ---------------------------------------------------------------- helpers

void Level::answer(const char* child, const char* name, void (Level::*fn)()) {
  // A page without this child is simply skipped. The name identifies the handler, so
  // stop_answering must be given the same one.
  if (ClipPtr c = clip_->child(child)) c->on(PointerKind::Press, name, [this, fn](Clip&) { (this->*fn)(); }, life_.owner());
}

void Level::stop_answering(const char* child, const char* name) {
  if (ClipPtr c = clip_->child(child)) c->off(PointerKind::Press, name);
}

void Level::bind(const char* label, const std::string& name, void (Level::*fn)()) {
  clip_->bind_hook(label, name, [this, fn](Clip&) { (this->*fn)(); }, life_.owner());
}

void Level::clear_store() {
  if (store_) store_->clear();
}

// Frame 2 goes with an answering button, frame 1 with a dead one.
void Level::show_load_button(bool live) {
  ClipPtr load = clip_->child("LOADBTN");
  if (!load) return;
  load->goto_and_stop(live ? 2 : 1);
  if (live)
    load->on(PointerKind::Press, "LOADBTN_Fun", [this](Clip&) { LOADBTN_Fun(); }, life_.owner());
  else
    load->off(PointerKind::Press, "LOADBTN_Fun");
}

void Level::stop_sounds() {
  if (sound_) sound_->stop_all();
}

void Level::show_score() {
  const std::string text = std::to_string(counters_.Score);
  // The score text may lie on the level clip itself or inside a child clip of the same name; if
  // neither has it, nothing is shown.
  if (clip_->has_text_field("total_txt")) {
    clip_->set_text("total_txt", text);
  } else if (ClipPtr holder = clip_->child("total_txt"); holder && holder->has_text_field("total_txt")) {
    holder->set_text("total_txt", text);
  }
}

void Level::warn(const std::string& message) const {
  // Both the context and its warn callback may be absent, in which case the message is dropped.
  auto ctx = stage_.context();
  if (ctx && ctx->warn) ctx->warn(message);
}

std::unique_ptr<LevelController> make_level(const engine::LevelContent& content, ClipPtr level_clip,
                                            RootAccess& root, LevelServices services) {
  return std::make_unique<Level>(content, std::move(level_clip), root, std::move(services));
}

}  // namespace vm::flow
