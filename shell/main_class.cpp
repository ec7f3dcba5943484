// Start-up, the five screens, the level container, the button sound and the
// input lock.
#include "shell/main_class.hpp"
#include "shell/screens.hpp"

#include <utility>

namespace vm::shell {

MainClass::MainClass(ShellPlatform platform, ShellSettings settings, LevelFactory levels)
    : platform_(std::move(platform)), settings_(std::move(settings)), make_level_(std::move(levels)) {
  // Nothing happens until the root clip is on the display.
  root()->goto_and_stop(1);
  root()->set_position(0, 0);
}

// Ends the lifetime that hooks, handlers and delays were registered under before the levels are
// told they are dropped. Controllers in retired_ are not told again, as clear_level() has already
// done so.
MainClass::~MainClass() {
  life_.end();
  for (auto& level : Obj)
    if (level) level->dropped();
}

void MainClass::StageInit() {
  if (started_) return;
  // Set before the calls below, so a second notification, even one arriving while they run, does
  // nothing.
  started_ = true;
  // The stage stretch and single-pointer input are the backend's: the
  // window loop maps the 800 x 480 stage onto the whole display.
  AdMobExample();
  GAME_START_FUN();
}

// From here the root's frame label drives the program: a goto on the root leads to the bound
// screen function, which sets up that screen's clips and buttons.
void MainClass::GAME_START_FUN() {
  bind(root(), kLoaderScreen, "MAIN_LOADER_FUN", &MainClass::MAIN_LOADER_FUN);
  bind(root(), kTitleScreen, "PLAY_PAGE_FUN", &MainClass::PLAY_PAGE_FUN);
  bind(root(), kInstructionScreen, "INSTRUCTION_PAGE_FUN", &MainClass::INSTRUCTION_PAGE_FUN);
  bind(root(), kLevelSelectScreen, "LEVEL_SELECT_PAGE_FUN", &MainClass::LEVEL_SELECT_PAGE_FUN);
  bind(root(), kGameScreen, "GAME_PROCESS_FUN", &MainClass::GAME_PROCESS_FUN);
}

// ---------------------------------------------------------------- loader

void MainClass::MAIN_LOADER_FUN() {
  root()->goto_and_stop(kLoaderScreen);
  ClipPtr loader = find("mainloadmc");
  if (!loader) return;
  bind(loader, "a1", "loader_FUN1", &MainClass::loader_FUN1);
  bind(loader, "a2", "loader_FUN2", &MainClass::loader_FUN2);
  bind(loader, "a3", "loader_FUN3", &MainClass::loader_FUN3);
  bind(loader, "a4", "loader_FUN4", &MainClass::loader_FUN4);
  bind(loader, "a5", "loader_FUN5", &MainClass::loader_FUN5);
}

void MainClass::loader_FUN1() {
  ClipPtr loader = find("mainloadmc");
  if (!loader) return;
  loader->goto_and_stop("a1");
  // A weak pointer lets the loader go if it is removed within the 1000 ms; the delay then finds
  // nothing and does nothing.
  std::weak_ptr<Clip> weak = loader;
  later(1000, "loader_FUN1_delay", [weak] {
    if (ClipPtr l = weak.lock()) l->goto_and_play("a2");
  });
}

void MainClass::loader_FUN2() {
  // Input stays locked while the loader runs on; loader_FUN5() unlocks it, and so does the exit
  // dialog.
  Main_DisabledFunc();
  if (advertising_available()) preloadInterstitialAd();
}

void MainClass::loader_FUN3() { keys_.onLoaderStart = true; }

void MainClass::loader_FUN4() {
  // No advert is started here over the exit dialog, after a back press or while the app is
  // deactivated.
  if (!keys_.isBackground && !keys_.BackPressed && !flags_.GAME_DEACTIVE) showPendingInterstitial();
}

void MainClass::loader_FUN5() {
  Main_EnabledFunc();
  disposeInterstitial();
  root()->goto_and_stop(kTitleScreen);
  InterstitialAdFun();
}

// ---------------------------------------------------------------- title and instructions

void MainClass::PLAY_PAGE_FUN() {
  root()->goto_and_stop(kTitleScreen);
  disposeInterstitial();
  Main_EnabledFunc();
  // Registered on each visit, because PLAY_FUN() takes its handler off when it leaves.
  answer(find("play_btn"), "PLAY_FUN", &MainClass::PLAY_FUN);
  answer(find("rateBtn"), "rateBtnFun", &MainClass::rateBtnFun);
}

void MainClass::PLAY_FUN() {
  playSound("Button");
  // Removed before leaving, so a second quick press can't play the sound and send the root on
  // again.
  stop_answering(find("play_btn"), "PLAY_FUN");
  root()->goto_and_stop(kInstructionScreen);
}

void MainClass::rateBtnFun() { playSound("Button"); }

void MainClass::INSTRUCTION_PAGE_FUN() {
  root()->goto_and_stop(kInstructionScreen);
  answer(find("PrivacyClip"), "PrivacyBtnFun", &MainClass::PrivacyBtnFun);
  answer(find("next_btns"), "nextBtnFun", &MainClass::nextBtnFun);
  answer(find("rateBtn"), "rateBtnFun", &MainClass::rateBtnFun);
}

void MainClass::PrivacyBtnFun() {
  playSound("Button");
  if (!platform_.browser.open(settings_.privacy_url))
    log("could not open the privacy policy page " + settings_.privacy_url);
}

void MainClass::nextBtnFun() {
  playSound("Button");
  stop_answering(find("next_btns"), "nextBtnFun");
  root()->goto_and_stop(kLevelSelectScreen);
}

// ---------------------------------------------------------------- game screen

void MainClass::GAME_PROCESS_FUN() {
  root()->goto_and_stop(kGameScreen);
  LOADPANCLIP = find("Loadpan_mc");
  if (LOADPANCLIP) {
    // Parked on a1 while the hooks are bound; only then does goto_and_play start it at a2, so that
    // the a2 hook, which locks input, is in place when the clip gets there.
    LOADPANCLIP->goto_and_stop("a1");
    bind(LOADPANCLIP, "a1", "LOADPANCLIP_1", &MainClass::LOADPANCLIP_1);
    bind(LOADPANCLIP, "a2", "LOADPANCLIP_2", &MainClass::LOADPANCLIP_2);
    bind(LOADPANCLIP, "a3", "LOADPANCLIP_3", &MainClass::LOADPANCLIP_3);
    bind(LOADPANCLIP, "a4", "LOADPANCLIP_4", &MainClass::LOADPANCLIP_4);
    LOADPANCLIP->goto_and_play("a2");
  }
  GAME_MC_SUB = find("StartGameMc");
  GAMELEVEL_START_FUN();
  GAME_AD_FUN();
}

void MainClass::LOADPANCLIP_1() {
  if (LOADPANCLIP) LOADPANCLIP->goto_and_stop("a1");
}
// Input is locked from a2 until a3 is reached, so presses during that stretch don't reach the
// level.
void MainClass::LOADPANCLIP_2() { Main_DisabledFunc(); }
void MainClass::LOADPANCLIP_3() { Main_EnabledFunc(); }
void MainClass::LOADPANCLIP_4() {
  if (LOADPANCLIP) LOADPANCLIP->goto_and_stop("a1");
}

void MainClass::GAMELEVEL_START_FUN() {
  if (!GAME_MC_SUB || LEVEL_NUM_ < 1 || LEVEL_NUM_ > 3) return;
  GAME_MC_SUB->goto_and_stop(LEVEL_NUM_);
  // Bound on the frame the container shows, the level's hook runs once at
  // the next tick.
  GAME_MC_SUB->bind_hook("a1", "LEVEL_1_FUN", [this](Clip&) { LEVEL_N_FUN(1); }, owner());
  GAME_MC_SUB->bind_hook("a2", "LEVEL_2_FUN", [this](Clip&) { LEVEL_N_FUN(2); }, owner());
  GAME_MC_SUB->bind_hook("a3", "LEVEL_3_FUN", [this](Clip&) { LEVEL_N_FUN(3); }, owner());
}

// n must be 1 to 3, as it indexes the labels and both level arrays without a check; index 0 is
// padding so that n can be used unshifted.
void MainClass::LEVEL_N_FUN(int n) {
  static const char* labels[] = {"", "a1", "a2", "a3"};
  if (!GAME_MC_SUB) return;
  GAME_MC_SUB->goto_and_stop(labels[n]);
  GAME_MC_SUB_LEVEL[static_cast<std::size_t>(n)] = GAME_MC_SUB->child("MainGameMc" + std::to_string(n));
  // Retires an earlier controller first, so that the slot stays null if the check below returns
  // early.
  clear_level(n);
  if (!make_level_ || !GAME_MC_SUB_LEVEL[static_cast<std::size_t>(n)]) {
    log("the game screen has no level clip MainGameMc" + std::to_string(n));
    return;
  }
  Obj[static_cast<std::size_t>(n)] = make_level_(n, GAME_MC_SUB_LEVEL[static_cast<std::size_t>(n)], *this);
}

// ---------------------------------------------------------------- services for the levels

void MainClass::playSound(const std::string& name) { platform_.sound.play(name); }

void MainClass::Main_DisabledFunc() { platform_.stage.set_input_enabled(false); }
void MainClass::Main_EnabledFunc() { platform_.stage.set_input_enabled(true); }

void MainClass::HINT_CHECK_FUN() {
  if (!flags_.HINT_PRESSED) return;
  // Used up even when the level number is out of range, so one press opens at most one page.
  flags_.HINT_PRESSED = false;
  if (LEVEL_NUM_ < 1 || LEVEL_NUM_ > 3) return;
  const std::string& url = settings_.walkthrough[static_cast<std::size_t>(LEVEL_NUM_)];
  if (!platform_.browser.open(url)) log("could not open the walkthrough page " + url);
}

void MainClass::go_to_level_select() { root()->goto_and_stop(kLevelSelectScreen); }

void MainClass::clear_level(int n) {
  if (n < 1 || n > 3) return;
  auto& slot = Obj[static_cast<std::size_t>(n)];
  if (!slot) return;
  // Told while it is still whole; retired_ then keeps it in memory, and the move leaves the slot
  // null, so level(n) already returns null.
  slot->dropped();
  retired_.push_back(std::move(slot));
  // The level may be on the call stack right now (its own Next or Home);
  // it is freed once that has returned.
  later(0, "retire_levels", [this] { retired_.clear(); });
}

ClipPtr MainClass::advert_clip() { return ADSCLIP ? ADSCLIP : find("nMc"); }

// Null both for a number outside 1 to 3, such as the initial 0, and for a level without a
// controller.
flow::LevelController* MainClass::level(int n) const {
  if (n < 1 || n > 3) return nullptr;
  return Obj[static_cast<std::size_t>(n)].get();
}

// Only "level" is answered here; other names go to the current controller, and without one the
// result is nullopt.
std::optional<std::string> MainClass::query(const std::string& name, const std::vector<std::string>& args) const {
  if (name == "level") return std::to_string(LEVEL_NUM_);
  if (flow::LevelController* l = current_level()) return l->query(name, args);
  return std::nullopt;
}

// ---------------------------------------------------------------- helpers

ClipPtr MainClass::find(const std::string& name) const { return root()->child(name); }

bool MainClass::on_screen(const char* label) const { return root()->current_label() == label; }

// The hook holds a bare this pointer, so owner() goes along to tie it to this object's lifetime. A
// null clip is skipped, which lets callers pass find() straight in.
void MainClass::bind(const ClipPtr& clip, const char* label, const char* name, void (MainClass::*fn)()) {
  if (!clip) return;
  clip->bind_hook(label, name, [this, fn](Clip&) { (this->*fn)(); }, owner());
}

void MainClass::answer(const ClipPtr& clip, const char* name, void (MainClass::*fn)()) {
  if (!clip) return;
  clip->on(PointerKind::Press, name, [this, fn](Clip&) { (this->*fn)(); }, owner());
}

void MainClass::stop_answering(const ClipPtr& clip, const char* name) {
  if (clip) clip->off(PointerKind::Press, name);
}

void MainClass::later(int ms, const char* name, std::function<void()> fn) {
  platform_.stage.scheduler().delay(ms, name, std::move(fn), owner());
}

void MainClass::show_dialog(const ClipPtr& dialog) {
  if (dialog) dialog->set_position(0, 0);
}

void MainClass::hide_dialog(const ClipPtr& dialog) {
  // Hidden by moving it 800 up, more than the stage's height of 480; the clip itself is not
  // removed.
  if (dialog) dialog->set_position(0, -800);
}

void MainClass::save_current_level() {
  if (flow::LevelController* l = current_level()) l->SAVE_FUN();
}

void MainClass::log(const std::string& message) const {
  // The log function may be left empty, and calling an empty std::function would throw.
  if (platform_.log) platform_.log(message);
}

}  // namespace vm::shell
