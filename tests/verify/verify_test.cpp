// The level verifier on the game itself: every level with content has no
// dead end; with the close-button mend switched off it finds the window
// stuck open on a used-up item and writes a script that the driver plays
// back into that very state; and its puzzle solvers follow their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver.hpp"
#include "app/game_registry.hpp"
#include "app/options.hpp"
#include "app/temp_folder.hpp"
#include "app/verify.hpp"
#include "engine/zone_kit.hpp"
#include "platform/art_loader.hpp"
#include "platform/fakes/memory_store.hpp"

namespace vm::test {
namespace {

const art::Pack& game_pack() {
  static const art::LoadResult loaded = art::load_pack(std::string(VELLMOOR_ASSET_DIR) + "/game");
  EXPECT_TRUE(loaded.ok());
  return *loaded.pack;
}

const app::Config& config() {
  static const app::Config c = app::default_config();
  return c;
}

// Every level the game has content for; a level joins by being registered.
std::vector<int> levels_with_content() {
  std::vector<int> out;
  for (int n = 1; n <= 9; ++n)
    if (app::level_content(n)) out.push_back(n);
  return out;
}

// The sanitizers make the game some twenty times slower, too slow for the
// whole search of the larger levels in a test's time. There each level's
// search stops at this bound: the first states breadth first, every one
// played and checked as in the whole search (no dead end among them, every
// one reached again, every move made). The normal build searches every
// level whole.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kSanitizedStateBound = 1500;
#else
constexpr std::size_t kSanitizedStateBound = 0;
#endif

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Verified {
  int code = -1;
  app::SearchReport report;
  std::string out;
};

Verified verify(const engine::LevelContent& content, const std::string& dir, const app::SearchSettings& settings = {}) {
  std::ostringstream out, err;
  Verified v;
  v.code = app::verify_level({game_pack(), config(), content, settings, dir}, out, err, &v.report);
  v.out = out.str() + err.str();
  return v;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, HasNoDeadEnd) {
  app::TempFolder dir("vellmoor-verify", nullptr);
  app::SearchSettings settings;
  if (kSanitizedStateBound > 0) settings.max_states = kSanitizedStateBound;
  const Verified v = verify(*app::level_content(GetParam()), dir.path(), settings);
  const app::SearchReport& r = v.report;
  EXPECT_EQ(v.code, 0) << v.out;
  EXPECT_EQ(r.dead_ends, 0u) << v.out;
  // Every state the search found could be reached again by Load and the
  // moves from there: the saved game holds what the search tells apart.
  EXPECT_EQ(r.mismatches, 0u) << v.out;
  EXPECT_TRUE(r.failures.empty()) << v.out;
  if (kSanitizedStateBound > 0 && r.bounded) {
    EXPECT_EQ(r.explored, kSanitizedStateBound) << v.out;
    return;
  }
  EXPECT_FALSE(r.bounded) << v.out;
  EXPECT_EQ(r.explored, r.states);
  EXPECT_TRUE(r.final_page_reached) << v.out;
  EXPECT_TRUE(r.zooms_never_opened.empty()) << v.out;
}

INSTANTIATE_TEST_SUITE_P(Verify, EveryLevel, ::testing::ValuesIn(levels_with_content()),
                         [](const auto& param_info) { return "Level" + std::to_string(param_info.param); });

// Load of a state's record stands for playing every move again: both ways
// of getting back to a state find the same states through the same moves
// (over the first thousand states, breadth first, to keep the replay short).
TEST(VerifyRestore, LoadFindsWhatPlayingEveryMoveAgainFinds) {
  app::TempFolder dir("vellmoor-verify", nullptr);
  app::SearchSettings load, replay;
  load.max_states = replay.max_states = 1000;
  replay.restore = app::Restore::Replay;
  const Verified by_load = verify(*app::level_content(1), dir.path(), load);
  const Verified by_replay = verify(*app::level_content(1), dir.path(), replay);
  ASSERT_EQ(by_load.code, 0) << by_load.out;
  ASSERT_EQ(by_replay.code, 0) << by_replay.out;
  EXPECT_TRUE(by_load.report.bounded);
  EXPECT_EQ(by_load.report.states, by_replay.report.states) << by_load.out << by_replay.out;
  EXPECT_EQ(by_load.report.moves_tried, by_replay.report.moves_tried);
  EXPECT_EQ(by_load.report.restores, by_replay.report.restores);
  EXPECT_EQ(by_load.report.stepped, by_replay.report.stepped);
  EXPECT_EQ(by_replay.report.mismatches, 0u) << by_replay.out;
}

// Going back to a state by moves already tried from where the search stands
// finds what a new run for every move finds: the same states through the
// same moves, every step landing where it led before (over the first 400
// states of two levels, breadth first).
TEST(VerifyRestore, StepsByKnownMovesFindWhatANewRunFinds) {
  app::TempFolder dir("vellmoor-verify", nullptr);
  app::SearchSettings step, runs;
  step.max_states = runs.max_states = 400;
  runs.step_known_moves = false;
  for (int level : {1, 3}) {
    const Verified stepping = verify(*app::level_content(level), dir.path(), step);
    const Verified new_runs = verify(*app::level_content(level), dir.path(), runs);
    ASSERT_EQ(stepping.code, 0) << stepping.out;
    ASSERT_EQ(new_runs.code, 0) << new_runs.out;
    const app::SearchReport &a = stepping.report, &b = new_runs.report;
    EXPECT_GT(a.stepped, 0u) << "level " << level;
    EXPECT_EQ(b.stepped, 0u);
    EXPECT_EQ(a.states, b.states) << stepping.out << new_runs.out;
    EXPECT_EQ(a.moves_tried, b.moves_tried) << "level " << level;
    EXPECT_EQ(a.restores + a.stepped, b.restores) << "level " << level;
    EXPECT_EQ(a.mismatches, 0u) << stepping.out;
  }
}

// Level 1 where opening the folded note (item 8) in the examine window also
// takes the note out of the panel, as an emptied box leaves it: the window
// then shows an item the panel no longer holds.
engine::LevelContent note_used_up_in_window(bool keep_close_button) {
  engine::LevelContent c = *app::level_content(1);
  c.keep_close_button = keep_close_button;
  auto windows = c.windows;
  c.windows = [windows](engine::ZoneKit& kit) {
    std::vector<engine::WindowTable> all = windows(kit);
    for (engine::WindowTable& w : all)
      if (w.frame == 2)
        for (engine::InnerHook& h : w.content)
          if (h.label == "a3") h.splice_item = 8;
    return all;
  };
  return c;
}

TEST(VerifyTheCloseButtonMend, KeepsAWindowWhoseItemLeftThePanelClosable) {
  app::TempFolder dir("vellmoor-verify", nullptr);
  const Verified v = verify(note_used_up_in_window(true), dir.path());
  EXPECT_EQ(v.code, 0) << v.out;
  EXPECT_EQ(v.report.dead_ends, 0u) << v.out;
}

TEST(VerifyTheCloseButtonMend, SwitchedOffTheStuckWindowIsFoundAndItsScriptReplaysIntoIt) {
  const engine::LevelContent altered = note_used_up_in_window(false);
  app::TempFolder dir("vellmoor-verify", nullptr);
  const Verified v = verify(altered, dir.path());
  ASSERT_EQ(v.code, 1) << v.out;
  EXPECT_GT(v.report.dead_ends, 0u);
  std::size_t stuck = 0;
  for (std::size_t k = 0; k < v.report.kinds.size(); ++k)
    if (v.report.kinds[k].what.find("examine window stays open on item 8") != std::string::npos) stuck = k + 1;
  ASSERT_NE(stuck, 0u) << v.out;
  EXPECT_NE(v.out.find(app::dead_end_file(1, stuck)), std::string::npos) << v.out;

  const std::string script = read_file(std::filesystem::path(dir.path()) / app::dead_end_file(1, stuck));
  EXPECT_NE(script.find("expect visible CloseBtn == false"), std::string::npos) << script;
  EXPECT_NE(script.find("expect label IN_WIN_PAN == a2"), std::string::npos) << script;
  EXPECT_NE(script.find("expect held 8 == true"), std::string::npos) << script;

  // The driver, on the same game, plays the script into that very state:
  // every check of it at the end passes, and nothing on screen closes the window.
  MemoryStoreProvider stores;
  std::ostringstream out, err;
  auto watch = std::make_shared<app::LevelWatch>();
  app::Driver driver(game_pack(), config(), stores, app::watched_game(altered, watch), {}, out, err);
  EXPECT_EQ(driver.run(app::parse_script(script)), app::kExitPassed) << out.str() << err.str();
  ASSERT_NE(watch->level(), nullptr);
  EXPECT_EQ(watch->level()->engine().window_frame(), 2);
  EXPECT_FALSE(watch->level()->engine().tables().in_panel(8));

  // With the mend the same moves leave the close button up.
  const engine::LevelContent mended = note_used_up_in_window(true);
  MemoryStoreProvider mended_stores;
  std::ostringstream mout, merr;
  app::Driver mended_driver(game_pack(), config(), mended_stores, app::watched_game(mended, watch), {}, mout, merr);
  EXPECT_EQ(mended_driver.run(app::parse_script(script)), app::kExitExpectFailed) << mout.str() << merr.str();
  EXPECT_NE(mout.str().find("expect visible CloseBtn == false"), std::string::npos) << mout.str();
}

// Level 1 where looking at the levers' note (item 5, window frame 3) takes
// the input lock and nothing gives it back.
TEST(VerifyReport, FindsInputLockedForGoodAndItsScriptReplaysIntoIt) {
  engine::LevelContent c = *app::level_content(1);
  auto windows = c.windows;
  c.windows = [windows](engine::ZoneKit& kit) {
    std::vector<engine::WindowTable> all = windows(kit);
    for (engine::WindowTable& w : all)
      if (w.frame == 3)
        for (engine::InnerHook& h : w.content) h.lock = engine::Lock::On;
    return all;
  };
  app::TempFolder dir("vellmoor-verify", nullptr);
  const Verified v = verify(c, dir.path());
  ASSERT_EQ(v.code, 1) << v.out;
  EXPECT_GT(v.report.locked, 0u) << v.out;
  std::size_t locked = 0;
  for (std::size_t k = 0; k < v.report.kinds.size(); ++k)
    if (v.report.kinds[k].what.rfind("the input lock stays on", 0) == 0) locked = k + 1;
  ASSERT_NE(locked, 0u) << v.out;
  const std::string script = read_file(std::filesystem::path(dir.path()) / app::dead_end_file(1, locked));
  EXPECT_NE(script.find("press md5"), std::string::npos) << script;
  EXPECT_NE(script.find("expect lock == on"), std::string::npos) << script;
  MemoryStoreProvider stores;
  std::ostringstream out, err;
  app::Driver driver(game_pack(), config(), stores, app::watched_game(c, std::make_shared<app::LevelWatch>()), {}, out,
                     err);
  EXPECT_EQ(driver.run(app::parse_script(script)), app::kExitPassed) << out.str() << err.str();
}

// A level joins the search by being registered; the way in to its play page
// is the same for every level (the later ones open through the reward dialog).
TEST(VerifyPrelude, LeadsToTheGameScreenOfEveryLevel) {
  for (int level : {1, 2, 3}) {
    std::string script;
    for (const std::string& line : app::VerifyPlay::prelude(level)) script += line + "\n";
    script += "expect screen == a5\nexpect level == " + std::to_string(level) + "\n";
    MemoryStoreProvider stores;
    std::ostringstream out, err;
    app::Driver driver(game_pack(), config(), stores, app::game_registration().factory, {}, out, err);
    EXPECT_EQ(driver.run(app::parse_script(script)), app::kExitPassed) << "level " << level << "\n"
                                                                       << out.str() << err.str();
  }
}

// Level 1 where opening the note for zoom shot 20's buttons (window frame 1)
// also sets a flag that nothing reads.
TEST(VerifyReport, NamesAFlagSetButNeverTested) {
  engine::LevelContent c = *app::level_content(1);
  const int unread = c.flag_count + 1;
  c.flag_count = unread;
  auto windows = c.windows;
  c.windows = [windows, unread](engine::ZoneKit& kit) {
    std::vector<engine::WindowTable> all = windows(kit);
    for (engine::WindowTable& w : all)
      if (w.frame == 1)
        for (engine::InnerHook& h : w.content)
          if (h.label == "a3") h.set_flag = unread;
    return all;
  };
  app::TempFolder dir("vellmoor-verify", nullptr);
  const Verified v = verify(c, dir.path());
  EXPECT_EQ(v.code, 0) << v.out;
  EXPECT_EQ(v.report.flags_never_tested, std::vector<int>{unread}) << v.out;
  EXPECT_NE(v.out.find("flags set but never tested: " + std::to_string(unread)), std::string::npos) << v.out;
}

// An item on the panel's second page is scrolled to with the panel's arrow
// before it is pressed, as a player would have to.
TEST(VerifyMoves, ScrollThePanelToAnItemOnALaterPage) {
  const engine::LevelContent& content = *app::level_content(1);
  flow::SavedGame game;
  game.state = engine::fresh_state(content);
  game.state.GME_STARTED = true;
  for (int item : {1, 2, 3, 4, 14}) game.state.set_held(item);
  game.state.GME_ARRAY = {1, 2, 3, 4, 14};  // item 14 in the fifth slot
  app::VerifyPlay play(game_pack(), config(), content);
  ASSERT_TRUE(play.start_loaded(game)) << play.error();
  const std::size_t before = play.lines().size();

  app::Move examine;
  examine.kind = app::Move::Kind::Item;
  examine.item = 14;
  ASSERT_TRUE(app::make_move(play, examine, app::level_puzzles(1))) << play.error();
  const std::vector<std::string> made(play.lines().begin() + static_cast<std::ptrdiff_t>(before), play.lines().end());
  ASSERT_GE(made.size(), 3u);
  EXPECT_EQ(made[0], "press Up_Arr");
  EXPECT_NE(std::find(made.begin(), made.end(), "press md14"), made.end());
  EXPECT_EQ(play.state().window, 1);  // item 14 opens window frame 1
  EXPECT_TRUE(play.state().close_shown);
}

// Level 3's inner door (zoom shot 21) gives the input back while it still
// swings open, and only once it stands open does item 18 in it answer a
// press: the move that opens it is over when the item can be taken.
TEST(VerifySettle, WaitsForADoorThatPlaysOnToItsPickUp) {
  const engine::LevelContent& content = *app::level_content(3);
  flow::SavedGame game;
  game.state = engine::fresh_state(content);
  game.state.GME_STARTED = true;
  game.state.GME_FRAME = 5;  // room "a4"
  game.state.set_held(12);
  game.state.GME_ARRAY = {12};
  app::VerifyPlay play(game_pack(), config(), content);
  ASSERT_TRUE(play.start_loaded(game)) << play.error();
  const app::LevelPuzzles puzzles = app::level_puzzles(3);
  app::Move open;
  open.path = "m21";
  ASSERT_TRUE(app::make_move(play, open, puzzles)) << play.error();
  app::Move use;
  use.kind = app::Move::Kind::Drag;
  use.item = 12;
  use.path = "m21_1/hitMc";
  ASSERT_TRUE(app::make_move(play, use, puzzles)) << play.error();
  EXPECT_EQ(play.state().game.state.GME_TOPCOUNT, 0);  // the zoom shot closed by itself
  const std::vector<app::Move> moves = app::list_moves(play, puzzles);
  EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [](const app::Move& m) { return m.label() == "press door1/obj18_0"; }));
  app::Move take;
  take.path = "door1/obj18_0";
  ASSERT_TRUE(app::make_move(play, take, puzzles)) << play.error();
  EXPECT_TRUE(play.state().game.state.held(18));
}

TEST(VerifyPuzzleSolvers, SwapTheTilesOntoTheirTargetsAlongNeighboursOnly) {
  for (int level : {1, 2}) {
    for (const puzzles::SwapTilesTable& t : app::level_puzzles(level).tiles) {
      std::vector<int> frames = t.start_frames;
      const auto swaps = app::swaps_to_targets(t, frames);
      ASSERT_FALSE(swaps.empty()) << "level " << level << " zoom shot " << t.zoom;
      for (const auto& [a, b] : swaps) {
        const auto& next = t.neighbours[static_cast<std::size_t>(a - 1)];
        EXPECT_NE(std::find(next.begin(), next.end(), b), next.end()) << a << " and " << b << " are no neighbours";
        std::swap(frames[static_cast<std::size_t>(a - 1)], frames[static_cast<std::size_t>(b - 1)]);
      }
      EXPECT_EQ(frames, t.targets) << "level " << level << " zoom shot " << t.zoom;
    }
  }
}

TEST(VerifyPuzzleSolvers, MoveTheBallHomeByTheArrowTables) {
  ASSERT_FALSE(app::level_puzzles(1).boards.empty());
  const puzzles::ArrowBallTable t = app::level_puzzles(1).boards.front().second;
  for (int from = 1; from <= t.spots; ++from) {
    const std::vector<int> arrows = app::arrows_to_target(t, from);
    int at = from;
    for (int k : arrows) {
      const auto& moves = t.arrows[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(at - 1)];
      ASSERT_EQ(moves.size(), 1u) << "arrow " << k << " does not move the ball from spot " << at;
      at = moves[0];
    }
    if (!arrows.empty() || from == t.target_spot) {
      EXPECT_EQ(at, t.target_spot) << "from spot " << from;
    }
  }
  EXPECT_FALSE(app::arrows_to_target(t, 1).empty());
}

struct OptionCase {
  std::vector<std::string> args;
  const char* error;  // empty: accepted
};

TEST(VerifyOptions, AreCheckedBeforeAnythingRuns) {
  const OptionCase cases[] = {
      {{"--verify", "1"}, ""},
      {{"--verify", "2", "--verify-limit", "10", "--verify-out", "/tmp", "--verify-restore", "replay"}, ""},
      {{"--verify", "0"}, "--verify wants a level number"},
      {{"--verify", "one"}, "--verify wants a level number"},
      {{"--verify", "1", "--verify-limit", "0"}, "--verify-limit wants"},
      {{"--verify", "1", "--verify-restore", "copy"}, "--verify-restore wants load or replay"},
      {{"--verify-limit", "10"}, "go with --verify N"},
      {{"--verify", "1", "--headless", "--script", "x.txt"}, "--verify runs on its own"},
      {{"--verify", "1", "--store-dir", "/tmp"}, "--verify runs on its own"},
      {{"--verify", "1", "--ads", "off"}, "--verify runs on its own"},
      {{"--verify", "1", "--art", "/tmp", "--config", "c.json"}, ""},
  };
  for (const OptionCase& c : cases) {
    const app::OptionsResult r = app::parse_options(c.args);
    if (*c.error == 0) {
      EXPECT_TRUE(r.options) << r.error;
    } else {
      EXPECT_FALSE(r.options);
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
  }
}

}  // namespace
}  // namespace vm::test
