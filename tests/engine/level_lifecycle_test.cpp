// The level controller from its play page to its final page.
#include <algorithm>

#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

class LevelLifecycleTest : public FixtureLevelTest {
 protected:
  // A saved game in room a2 with zoom shot 5 open, items 5 and 1 in the
  // panel, a few flags, score 140 and countdown 300.
  flow::SavedGame saved_game() {
    // The braces fill the state, the score 140 and the countdown 300, followed by a false flag.
    flow::SavedGame g{engine::fresh_state(fixture_content()), 140, 300, false};
    // Frame 3 of the level clip is room a2, the room a load has to resume in.
    g.state.GME_FRAME = 3;
    g.state.GME_TOPCOUNT = 5;
    // The stacking index that zoom shot 5 returns to when it is closed.
    g.state.GME_ID = 3;
    g.state.set_flag(kZone1Used);
    g.state.set_held(1);
    g.state.set_held(5);
    // Item 2 is held but missing from GME_ARRAY, like an item that was picked up and used up.
    g.state.set_held(2);
    g.state.GME_ARRAY = {5, 1};
    g.state.GME_STARTED = true;
    return g;
  }
  // Counts the calls recorded under this exact name. The cast keeps the comparisons with int
  // literals free of mixed types.
  int calls(const std::string& name) const {
    return static_cast<int>(std::count(control_calls.begin(), control_calls.end(), name));
  }
  ClipPtr load_button() { return at("LOADBTN"); }
};

TEST_F(LevelLifecycleTest, WithoutASavedGameTheLoadButtonIsDeadOnItsFirstFrame) {
  create();
  EXPECT_EQ(level_clip()->current_label(), engine::kPlayPage);
  EXPECT_EQ(load_button()->current_frame(), 1);
  EXPECT_FALSE(load_button()->pressable());
  // The press on the dead button must leave the level on its play page.
  press("LOADBTN");
  EXPECT_EQ(level_clip()->current_label(), engine::kPlayPage);
  EXPECT_TRUE(at("Play_level")->pressable());
  EXPECT_EQ(device->clears, 1) << "an empty store is cleared at the play page";
}

TEST_F(LevelLifecycleTest, ASavedGameMakesTheLoadButtonLiveAndIsReadIntoTheLevel) {
  // The store is filled before create(), because the level reads it while it is being set up.
  device->game = saved_game();
  create();
  EXPECT_EQ(load_button()->current_frame(), 2);
  EXPECT_TRUE(load_button()->pressable());
  EXPECT_EQ(tables(), saved_game().state);
  EXPECT_EQ(level->counters().Score, 140);
  EXPECT_EQ(level->counters().TIMECNT, 300);
}

TEST_F(LevelLifecycleTest, PlayDiscardsTheSavedGameButKeepsItsCounters) {
  device->game = saved_game();
  // Set beforehand so that Play has something to clear; the load test sets it too and expects it
  // to survive.
  root.flags_.LevelCompletbg = true;
  create();
  play();
  EXPECT_FALSE(device->game.has_value());
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom1);
  EXPECT_EQ(query("panel"), "-");
  // The whole state is compared, so a flag, held item or panel entry left from the saved game
  // would fail. GME_STARTED is the one difference from a fresh state.
  EXPECT_EQ(tables(), [] {
    engine::LevelState s = engine::fresh_state(fixture_content());
    s.GME_STARTED = true;
    return s;
  }());
  // The score and countdown live outside the tables, so resetting the tables does not touch them.
  EXPECT_EQ(level->counters().Score, 140);
  EXPECT_EQ(level->counters().TIMECNT, 300);
  EXPECT_FALSE(root.flags_.LevelCompletbg);
  EXPECT_TRUE(root.flags_.GAME_STARTED);
  EXPECT_EQ(root.sounds, std::vector<std::string>{"Button"});
  EXPECT_GE(root.preloads, 1);
}

TEST_F(LevelLifecycleTest, LoadResumesInTheStoredRoomWithTheZoomShotOpen) {
  device->game = saved_game();
  root.flags_.LevelCompletbg = true;
  create();
  press("LOADBTN");
  ticks(3);
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom2);
  EXPECT_EQ(query("topcount"), "5");
  ClipPtr room = at("Clip2");
  ClipPtr m5 = at("Clip2/m5");
  EXPECT_EQ(m5->current_label(), "a2");
  // The last child is drawn on top, so an open zoom shot has index num_display_entries() - 1.
  EXPECT_EQ(room->child_index(*m5), room->num_display_entries() - 1) << "on top of its room";
  EXPECT_TRUE(visible("DownBtn"));
  EXPECT_FALSE(visible("LeftBtn"));
  EXPECT_FALSE(visible("Clip2/m5/m5_1/obj5_0")) << "drawn from the tables: item 5 is held";
  EXPECT_EQ(query("panel"), "5,1");
  ClipPtr md5 = at("PAN_MC/CONT_MC/md5");
  EXPECT_FLOAT_EQ(md5->y(), at("PAN_MC/CONT_MC/nn0")->y());
  EXPECT_TRUE(root.flags_.LevelCompletbg) << "Load leaves it alone";
  EXPECT_TRUE(device->game.has_value()) << "the store is untouched until the next save";
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  press("DownBtn");
  ticks(2);
  // Closing uses the GME_ID of 3 from the saved game. An index worked out anew at loading would
  // find the shot already on top and leave it there.
  EXPECT_EQ(room->child_index(*m5), 3) << "the stored stacking index";
  // The closing arms the room again, and that is when the condition of zoom shot 5 is checked
  // against the held items.
  EXPECT_FALSE(at("Clip2/m5")->pressable()) << "complete: item 5 taken";
}

TEST_F(LevelLifecycleTest, StartOfPlayHidesTheControlsAndStartsTheTimersOnce) {
  create();
  play();
  for (const char* name : {"watch_vid", "HomeMc", "popUp"}) EXPECT_FALSE(visible(name)) << name;
  EXPECT_EQ(calls("start_timers"), 1);
  EXPECT_GE(calls("HINT_HOME_FUN"), 2) << "at the room entry and at the start";
  // The count so far is only known to be at least 2, so the next check compares with the value
  // before the room change.
  const int before = calls("HINT_HOME_FUN");
  press("RightBtn");
  EXPECT_EQ(calls("HINT_HOME_FUN"), before + 1) << "every room entry arms them again";
}

TEST_F(LevelLifecycleTest, HomeConfirmedSavesTheGameAsItStands) {
  create();
  play();
  give(4);
  engine().state().set_flag(kZone3Used);
  // The score is set through the controls' counters, while the flag and the panel are set in the
  // engine; the stored game has to gather both.
  controls->counters.Score = 21;
  controls->save();
  ASSERT_TRUE(device->game.has_value());
  EXPECT_EQ(device->game->state, tables());
  EXPECT_EQ(device->game->Score, 21);
}

TEST_F(LevelLifecycleTest, EndOfPlayStopsTimersPanelAndSounds) {
  create();
  play();
  give(1);
  level->REMOVE_LIST();
  EXPECT_EQ(calls("stop_timers"), 1);
  EXPECT_FALSE(root.flags_.GAME_STARTED);
  EXPECT_EQ(sound.stop_all_count(), 1);
  // The item is still drawn at this point, so the press does hit it and proves that its handler is
  // gone.
  stage.queue_pointer(PointerAction::Down, at("PAN_MC/CONT_MC/md1")->bounds().centre());
  stage.tick();
  EXPECT_FALSE(engine().PAN_PRESSED()) << "panel items no longer answer";
}

TEST_F(LevelLifecycleTest, TheFinalPageShowsTheScoreResetsAndClearsTheStoreTwiceAlike) {
  create();
  play();
  give(1);
  engine().state().set_flag(kZone1Used);
  level->counters().Score = 350;
  level->counters().TIMECNT = 12;
  // Puts a game in the store, so that the final page has something to clear.
  level->SAVE_FUN();
  // Leaves input locked, as at the end of a closing animation, so that the final page has to
  // unlock it.
  stage.set_input_enabled(false);
  level->REMOVE_LIST();
  // The second run starts from tables that are already reset. The page must show 350 again, which
  // works only because the reset leaves Score alone while TIMECNT goes from 12 back to 480.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    level->FINAL_PAGE_FUN();
    ticks(1);
    EXPECT_EQ(level_clip()->current_label(), engine::kFinalPage);
    EXPECT_EQ(level_clip()->text("total_txt"), "350");
    EXPECT_TRUE(stage.input_enabled());
    EXPECT_EQ(tables(), engine::fresh_state(fixture_content()));
    EXPECT_EQ(level->counters().TIMECNT, 480);
    EXPECT_EQ(level->counters().Score, 350);
    EXPECT_FALSE(device->game.has_value());
    EXPECT_TRUE(root.advert_clip()->visible());
    EXPECT_EQ(root.advert_clip()->current_label(), "a1");
    for (const char* b : {"again_btn", "rateBtn", "NextLevel"}) EXPECT_TRUE(at(b)->pressable()) << b;
  }
}

TEST_F(LevelLifecycleTest, AgainLeadsToThePlayPageAndTheScoreGoesOn) {
  create();
  play();
  level->counters().Score = 70;
  level->REMOVE_LIST();
  level->FINAL_PAGE_FUN();
  // The count is taken after the final page, so only sounds caused by the press on again_btn can
  // raise it.
  const std::size_t sounds_before = root.sounds.size();
  press("again_btn");
  ticks(1);
  EXPECT_EQ(level_clip()->current_label(), engine::kPlayPage);
  EXPECT_EQ(root.sounds.size(), sounds_before) << "no button sound";
  // The final page emptied the store, so the play page has nothing to offer for loading.
  EXPECT_EQ(load_button()->current_frame(), 1);
  press("Play_level");
  // The score carries over from the finished game, but the countdown starts anew at 480.
  EXPECT_EQ(level->counters().Score, 70);
  EXPECT_EQ(level->counters().TIMECNT, 480);
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom1);
}

TEST_F(LevelLifecycleTest, NextLeavesTheLevelForTheLevelSelectPage) {
  create();
  play();
  // Set here so that the check below shows it being cleared on the way out.
  root.flags_.HOME_PRESSED = true;
  level->REMOVE_LIST();
  level->FINAL_PAGE_FUN();
  press("NextLevel");
  EXPECT_EQ(root.level_next, 1);
  EXPECT_EQ(root.cleared, std::vector<int>{1});
  EXPECT_FALSE(root.flags_.HOME_PRESSED);
  EXPECT_FALSE(root.flags_.GAME_STARTED);
  EXPECT_FALSE(device->game.has_value());
  // REMOVE_LIST accounts for one stop; the timers are stopped at least once more before the level
  // is left.
  EXPECT_GE(calls("stop_timers"), 2);
}

TEST_F(LevelLifecycleTest, ADroppedLevelRunsNothingMore) {
  create();
  play();
  press("RightBtn");
  ticks(2);
  open_zoom(4);
  press("Clip2/m4/m4_1/clickmc");  // its self-closing delay is ahead
  // Five ticks are short of the delay, so it is still pending when the level is dropped.
  ticks(5);
  level->dropped();
  EXPECT_EQ(calls("dropped"), 1);
  // Input is switched on so that a lock cannot be the reason why the presses below have no effect.
  stage.set_input_enabled(true);
  // Long enough for the pending delay to have run out if it were still alive.
  ms(300);
  EXPECT_FALSE(tables().flag(kWayOpened)) << "the delay died with the level";
  EXPECT_EQ(tables().GME_TOPCOUNT, 4);
  press("DownBtn");
  ticks(2);
  EXPECT_EQ(tables().GME_TOPCOUNT, 4) << "no handler answers";
  level_clip()->goto_and_stop(engine::kRoom1);
  // Room a1 is now shown, yet GME_FRAME still holds 3, the frame of room a2, because the room's
  // entry hook no longer updates it.
  EXPECT_EQ(tables().GME_FRAME, 3) << "no hook runs";
  // A second call must do nothing, so the controls are still told just once.
  level->dropped();
  EXPECT_EQ(calls("dropped"), 1);
}

TEST_F(LevelLifecycleTest, AResetBuildsTablesAfreshWithNothingSharedWithTheLoadedGame) {
  device->game = saved_game();
  create();
  press("LOADBTN");
  ticks(2);
  // Both a flag and the panel vector are changed in the live state; sharing either with the stored
  // game would show up in the comparison.
  engine().state().set_flag(kTargetUsed);
  engine().state().GME_ARRAY.push_back(9);
  EXPECT_EQ(device->game->state, saved_game().state) << "the stored game is not the live one";
  // The reset rebuilds the live tables only and leaves the stored game as it was.
  level->GAME_RESET_FUN();
  EXPECT_EQ(tables(), engine::fresh_state(fixture_content()));
  EXPECT_EQ(device->game->state, saved_game().state);
}

TEST_F(LevelLifecycleTest, QueriesAnswerTheLevelState) {
  create();
  play();
  give(3);
  give(1);
  engine().state().set_flag(kZone3Used);
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string answer;
  };
  const Case cases[] = {{"flag", {"2"}, "true"},     {"flag", {"1"}, "false"},  {"held", {"3"}, "true"},
                        {"held", {"4"}, "false"},    {"panel", {}, "1,3"},      {"complete", {"7"}, "true"},
                        {"complete", {"1"}, "false"}, {"topcount", {}, "0"},     {"score", {}, "0"},
                        {"countdown", {}, "480"},    {"flag", {"x"}, "<none>"}, {"weather", {}, "<none>"}};
  for (const Case& c : cases) EXPECT_EQ(query(c.name, c.args), c.answer) << c.name;
}

}  // namespace
}  // namespace vm::test
