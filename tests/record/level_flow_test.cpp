// A game of the engine's fixture level saved through its real store file
// and controls, and resumed by a new level controller after a restart.

#include <memory>
#include <string>

#include "app/temp_folder.hpp"
#include "flow/level_controls.hpp"
#include "flow/level_save.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_network.hpp"
#include "platform/desktop/file_store.hpp"
#include "record/record_support.hpp"
#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

// Each test plays on one temporary folder and one log, while start_level stands for a restart of
// the program. The base class holds the level, and members here are destroyed before the base
// class, hence the reset in the destructor.
class SavedLevelTest : public FixtureLevelTest {
 protected:
  SavedLevelTest() : folder("vellmoor-level-flow", nullptr) {}
  // The level listens to this class's network; it must go first.
  ~SavedLevelTest() override { level.reset(); }

  // A new level controller on a store read afresh from the disk.
  void start_level() {
    // The old level's store was made from *stores, so the level must go before the next line
    // destroys that provider.
    level.reset();
    stores = std::make_unique<FileStoreProvider>(folder.path(), log.fn());
    const engine::LevelContent content = fixture_content();
    flow::LevelServices services{stage, flow::make_level_store(*stores, content, log.fn()),
                                 flow::controls_factory(1, {network, sound, app}), &sound, {}};
    level = std::make_unique<flow::Level>(content, level_clip(), root, std::move(services));
    stage.tick();
  }
  std::string store_file() const { return folder.path() + "/" + fixture_content().store_name + ".json"; }

  app::TempFolder folder;
  // Declared before stores so that it outlives it: the provider holds a log function that points
  // at this object.
  LogLines log;
  FakeNetwork network;
  FakeAppServices app;
  std::unique_ptr<FileStoreProvider> stores;
};

TEST_F(SavedLevelTest, HomeConfirmedInARoomWithAZoomShotOpenIsResumedThereByLoad) {
  start_level();
  // Frame 1 is the button with nothing to load; the same button stands on frame 2 once a fitting
  // game is found.
  EXPECT_EQ(at("LOADBTN")->current_frame(), 1);
  press("Play_level");
  ticks(2);
  give(2);
  press("RightBtn");
  ASSERT_EQ(level_clip()->current_label(), engine::kRoom2);
  open_zoom(5);
  ASSERT_EQ(tables().GME_TOPCOUNT, 5);
  ms(3000);
  // A copy, taken before the game is left, so that later changes to the live tables cannot reach
  // it.
  const engine::LevelState played = tables();

  press("HOME_BTN");
  press("HomeMc/hmeYesBtn");
  EXPECT_EQ(root.cleared, std::vector<int>{1});
  EXPECT_EQ(root.level_selects, 1);
  EXPECT_TRUE(log.lines.empty()) << log.all();

  // start_level renews the store and the controller but not the clip, so the clip is put back on
  // the play page by hand.
  level_clip()->goto_and_stop(engine::kPlayPage);
  start_level();
  EXPECT_EQ(at("LOADBTN")->current_frame(), 2);
  press("LOADBTN");
  ticks(2);
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom2);
  EXPECT_EQ(tables().GME_TOPCOUNT, 5);
  EXPECT_EQ(label("Clip2/m5"), "a2") << "the zoom shot open when the game was left is open again";
  EXPECT_EQ(tables().GME_ARRAY, played.GME_ARRAY);
  EXPECT_EQ(tables().HIT_ID_ARR, played.HIT_ID_ARR);
  // Score and countdown lie outside the tables compared above and need their own checks. The 3000
  // ms played bring the countdown from 480 to 477.
  EXPECT_EQ(query("score"), "21");
  EXPECT_EQ(query("countdown"), "477");
}

TEST_F(SavedLevelTest, ASavedGameThatDoesNotFitLeavesLoadDeadAndTheFileKept) {
  start_level();
  press("Play_level");
  ticks(2);
  level->SAVE_FUN();
  level_clip()->goto_and_stop(engine::kPlayPage);
  {
    // An earlier version's game of another size of level.
    auto store = stores->open(fixture_content().store_name);
    // One entry more than the level has, 15 for 14, while the other keys stay as SAVE_FUN wrote
    // them, so the length is the one thing that does not fit.
    nlohmann::json flags = *store->get("HIT_ID_ARR");
    flags.push_back(0);
    store->set("HIT_ID_ARR", flags);
    ASSERT_TRUE(store->flush());
  }
  start_level();
  EXPECT_EQ(at("LOADBTN")->current_frame(), 1);
  EXPECT_NE(log.all().find(store_file()), std::string::npos) << log.all();
  EXPECT_NE(log.all().find("key \"HIT_ID_ARR\" has 15 entries where this level has 14"), std::string::npos)
      << log.all();
  bool kept = false;
  // No clock is passed to make_level_store here, so the rest of the copy's name cannot be
  // foretold; rfind with position 0 tests just the start of the name.
  for (const std::string& name : folder_entries(folder.path()))
    kept = kept || name.rfind(fixture_content().store_name + "-damaged-", 0) == 0;
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace vm::test
