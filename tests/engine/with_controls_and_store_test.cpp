// The level controller with the real in-level controls and level store on
// the fixture level: counting, home confirmed, and the game resumed by a
// new controller from the store.
#include "flow/level_controls.hpp"
#include "flow/level_save.hpp"
#include "platform/fakes/fake_app_services.hpp"
#include "platform/fakes/fake_network.hpp"
#include "platform/fakes/memory_store.hpp"
#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

class WithControlsAndStoreTest : public FixtureLevelTest {
 protected:
  // The controller goes before the services it uses.
  ~WithControlsAndStoreTest() override { level.reset(); }
  void make_level() {
    flow::LevelServices services{stage, flow::make_level_store(stores, fixture_content(), log),
                                 flow::controls_factory(1, {network, sound, app}), &sound, {}};
    level = std::make_unique<flow::Level>(fixture_content(), level_clip(), root, std::move(services));
    stage.tick();
  }
  LogFn log = [this](const std::string& line) { logged.push_back(line); };
  std::vector<std::string> logged;
  MemoryStoreProvider stores;
  FakeNetwork network;
  FakeAppServices app;
};

TEST_F(WithControlsAndStoreTest, AGameLeftByHomeIsResumedByTheNextController) {
  make_level();
  press("Play_level");
  ticks(2);
  ms(10000);
  EXPECT_EQ(query("score"), "70");
  EXPECT_EQ(query("countdown"), "470");
  open_zoom(2);
  press("Clip1/m2/m2_1/obj1_0");
  ms(600);
  press("HOME_BTN");
  press("HomeMc/hmeYesBtn");
  ASSERT_EQ(root.cleared, std::vector<int>{1}) << "home confirmed lets go of the level";
  drop_level();
  EXPECT_FALSE(network.listening());

  // The root controller comes back to the level with a new controller.
  level_clip()->goto_and_stop(engine::kPlayPage);
  make_level();
  ASSERT_EQ(at("LOADBTN")->current_frame(), 2);
  press("LOADBTN");
  ticks(3);
  EXPECT_EQ(level_clip()->current_label(), engine::kRoom1);
  EXPECT_EQ(query("topcount"), "2") << "the zoom shot open when the game was left";
  EXPECT_EQ(query("panel"), "1");
  EXPECT_EQ(query("score"), "70");
  EXPECT_EQ(query("countdown"), "470");
  EXPECT_FALSE(visible("Clip1/m2/m2_1/obj1_0"));
  EXPECT_TRUE(visible("Clip1/m2/m2_1/obj3_0"));
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(WithControlsAndStoreTest, TheFinalPageLeavesNoSavedGame) {
  make_level();
  press("Play_level");
  ticks(2);
  level->SAVE_FUN();
  ASSERT_TRUE(stores.on_device("Vellmoor_fixture").has_value());
  level->REMOVE_LIST();
  level->FINAL_PAGE_FUN();
  const auto on_device = stores.on_device("Vellmoor_fixture");
  EXPECT_TRUE(!on_device || on_device->empty());
  const std::string score = query("score");
  ms(3000);
  EXPECT_EQ(query("score"), score) << "the timers stopped with the end of play";
}


// The exit door takes the input lock a tick after its zoom shot closes
// itself, so Home can be pressed just before the level ends: the home dialog
// goes with the room, and the next game must not start as if it were open.
TEST_F(WithControlsAndStoreTest, AHomeDialogLeftOpenByTheLevelsEndDoesNotFreezeTheNextGame) {
  make_level();
  press("Play_level");
  ticks(2);
  press("HOME_BTN");
  ASSERT_TRUE(root.flags().HOME_PRESSED);
  level->REMOVE_LIST();
  level->FINAL_PAGE_FUN();
  press("again_btn");
  ticks(2);
  press("Play_level");
  ticks(2);
  EXPECT_FALSE(visible("HomeMc"));
  EXPECT_FALSE(root.flags().HOME_PRESSED);
  const std::string score = query("score");
  ms(3000);
  EXPECT_NE(query("score"), score) << "the counters count";
  give(1);
  stage.queue_pointer(PointerAction::Down, at("PAN_MC/CONT_MC/md1")->bounds().centre());
  stage.tick();
  EXPECT_TRUE(engine().PAN_PRESSED()) << "items can be dragged";
}

}  // namespace
}  // namespace vm::test
