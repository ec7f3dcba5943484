// Item use by drag and drop: the press, the drag and the three target forms.
#include <functional>

#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

class DragDropTest : public FixtureLevelTest {
 protected:
  // The number in a clip's name is the item number, so md(4) is item 4 wherever it sits in the
  // panel.
  ClipPtr md(int i) { return at("PAN_MC/CONT_MC/md" + std::to_string(i)); }
  ClipPtr proxy() { return at("called"); }
  // Slots count from 0 and GME_ARRAY holds item numbers in slot order. at() throws when the panel
  // has fewer items than `slot`, so a lost item fails the test instead of reading past the end.
  void expect_back_in_slot(int item, int slot) {
    EXPECT_TRUE(md(item)->visible());
    ClipPtr nn = at("PAN_MC/CONT_MC/nn" + std::to_string(slot));
    EXPECT_FLOAT_EQ(md(item)->y(), nn->y());
    EXPECT_EQ(tables().GME_ARRAY.at(static_cast<std::size_t>(slot)), item);
  }
};

TEST_F(DragDropTest, AGoodDropSetsTheFlagLocksInputPlaysOnAndUsesTheItemUp) {
  play();
  give(4);
  // give() puts the newest item in front, so item 1 takes slot 0 and pushes item 4 to slot 1.
  give(1);  // panel 1, 4
  open_zoom(1);
  drag(1, "Clip1/m1/m1_1/hitMc");
  EXPECT_TRUE(tables().flag(kZone1Used));
  EXPECT_FALSE(stage.input_enabled());
  EXPECT_EQ(label("Clip1/m1/m1_1"), "a2") << "playing its animation";
  EXPECT_TRUE(at("Clip1/m1/m1_1")->playing());
  // The use takes item 1 out of 1, 4 at once, before the animation ends, and item 4 moves up from
  // slot 1 to slot 0.
  EXPECT_EQ(query("panel"), "4");
  expect_back_in_slot(4, 0);
  // A used item is made visible again but stands at its home, beyond x 130 and so outside the
  // panel column.
  EXPECT_TRUE(md(1)->visible());
  EXPECT_GT(md(1)->x(), 130) << "at home";
  EXPECT_FLOAT_EQ(proxy()->x(), 1000);
  EXPECT_FLOAT_EQ(proxy()->y(), 0);
  // Six ticks bring the inner clip from a2 to a3. Only then is the input lock gone, and the
  // pick-up of item 2 can be pressed.
  ticks(6);
  EXPECT_EQ(label("Clip1/m1/m1_1"), "a3");
  EXPECT_TRUE(stage.input_enabled());
  EXPECT_TRUE(at("Clip1/m1/m1_1/obj2_0")->pressable());
}

TEST_F(DragDropTest, TheProxyFollowsThePointerAndTheItemIsHiddenDuringTheDrag) {
  play();
  give(1);
  // The centre is read before the press, because it is both the point pressed and the start of the
  // proxy's path.
  const Point from = md(1)->bounds().centre();
  stage.queue_pointer(PointerAction::Down, from);
  stage.tick();
  EXPECT_TRUE(engine().PAN_PRESSED());
  EXPECT_FALSE(md(1)->visible());
  // The proxy's frame number is the number of the item it pictures.
  EXPECT_EQ(proxy()->current_frame(), 1);
  const Point to{400, 200};
  stage.queue_pointer(PointerAction::Move, to);
  stage.tick();
  // One tick closes 0.8 of the distance.
  EXPECT_NEAR(proxy()->x(), from.x + 0.8 * (to.x - from.x), 0.01);
  EXPECT_NEAR(proxy()->y(), from.y + 0.8 * (to.y - from.y), 0.01);
  stage.tick();
  // After two ticks 0.2 * 0.2 = 0.04 of the distance is left, hence 0.96. From x 735 towards 400
  // that is 467 after the first tick and about 413 after the second.
  EXPECT_NEAR(proxy()->x(), from.x + 0.96 * (to.x - from.x), 0.01);
  // Nothing at this point takes item 1, so the release sends it back to its slot.
  stage.queue_pointer(PointerAction::Up, to);
  stage.tick();
  expect_back_in_slot(1, 0);
  EXPECT_FALSE(engine().PAN_PRESSED());
  // The drag runs on a tick handler of the level clip. One left behind would go on moving the
  // proxy after the release.
  EXPECT_FALSE(level_clip()->has_tick_handlers());
}

TEST_F(DragDropTest, ADragIsCancelledAsSoonAsTheProxyReachesTheStageEdge) {
  play();
  give(1);
  stage.queue_pointer(PointerAction::Down, md(1)->bounds().centre());
  stage.tick();
  stage.queue_pointer(PointerAction::Move, {900, 100});
  stage.tick();  // 735 + 0.8 * 165 = 867: past the edge
  EXPECT_FALSE(engine().PAN_PRESSED());
  EXPECT_TRUE(md(1)->visible()) << "back in its slot before the release";
  EXPECT_FLOAT_EQ(proxy()->x(), 1000);
  EXPECT_EQ(proxy()->current_frame(), 1);
  // The release arrives after the drag has already been cancelled, and must not disturb the item
  // in its slot.
  stage.queue_pointer(PointerAction::Up, {790, 100});
  stage.tick();
  expect_back_in_slot(1, 0);
}

TEST_F(DragDropTest, PressingAnItemWithoutUseOrWindowDoesNothing) {
  play();
  // Item 10 can be collected but has neither a target nor an examine window, so a press has
  // nothing to start.
  give(10);
  stage.queue_pointer(PointerAction::Down, md(10)->bounds().centre());
  stage.tick();
  EXPECT_FALSE(engine().PAN_PRESSED());
  EXPECT_TRUE(md(10)->visible());
  EXPECT_FLOAT_EQ(proxy()->x(), 1000);
}

TEST_F(DragDropTest, NothingStartsFromThePanelWhileTheHomeDialogIsShown) {
  play();
  give(1);
  give(5);
  root.flags_.HOME_PRESSED = true;
  // Item 1 would start a drag and item 5 would open its window, so the loop covers both answers to
  // a press.
  for (int i : {1, 5}) {
    stage.queue_pointer(PointerAction::Down, md(i)->bounds().centre());
    stage.queue_pointer(PointerAction::Up, md(i)->bounds().centre());
    stage.tick();
    EXPECT_FALSE(engine().PAN_PRESSED()) << i;
  }
  EXPECT_EQ(engine().window_frame(), 0);
}

TEST_F(DragDropTest, AReleaseTheLevelNeverHearsOfEndsTheDrag) {
  play();
  give(1);
  stage.queue_pointer(PointerAction::Down, md(1)->bounds().centre());
  stage.tick();
  stage.set_input_enabled(false);  // a delay locked input meanwhile
  // With input off the level gets no release event, so the engine has to end the drag by another
  // way than its release handler.
  stage.queue_pointer(PointerAction::Up, {300, 300});
  stage.tick();
  stage.set_input_enabled(true);
  // No tick runs after input is back on, so the drag must already have ended while the lock was
  // held.
  EXPECT_FALSE(engine().PAN_PRESSED());
  expect_back_in_slot(1, 0);
  EXPECT_FALSE(tables().flag(kZone1Used));
}

// A second pointer down with no release between (a backend that lost the
// release, or a script's two `down`s) must not leave the first item hidden.
TEST_F(DragDropTest, ASecondDownDuringADragLeavesNoItemHidden) {
  play();
  give(4);
  give(1);  // panel 1, 4
  stage.queue_pointer(PointerAction::Down, md(1)->bounds().centre());
  stage.tick();
  ASSERT_TRUE(engine().PAN_PRESSED());
  stage.queue_pointer(PointerAction::Down, md(4)->bounds().centre());
  stage.tick();
  EXPECT_TRUE(engine().PAN_PRESSED()) << "the first drag goes on";
  EXPECT_TRUE(md(4)->visible());
  EXPECT_EQ(proxy()->current_frame(), 1) << "still item 1's picture";
  stage.queue_pointer(PointerAction::Up, {300, 300});
  stage.tick();
  EXPECT_FALSE(engine().PAN_PRESSED());
  expect_back_in_slot(1, 0);
  expect_back_in_slot(4, 1);
}

TEST_F(DragDropTest, ADragCutShortByTheEndOfPlayLeavesTheNextGameFreeToDrag) {
  play();
  give(1);
  stage.queue_pointer(PointerAction::Down, md(1)->bounds().centre());
  stage.tick();
  // Ending play in mid-drag has to clear the pressed state and show the item again, or the next
  // game would start with both left over.
  level->REMOVE_LIST();
  EXPECT_FALSE(engine().PAN_PRESSED());
  EXPECT_TRUE(md(1)->visible());
  // The late release belongs to a drag that no longer exists.
  stage.queue_pointer(PointerAction::Up, {300, 300});
  stage.tick();
  level->AGAINBTN_FUN();
  ticks(2);
  play();
  give(1);
  // A pressed state left over from the first game would make this press look like a second down
  // and be ignored.
  stage.queue_pointer(PointerAction::Down, md(1)->bounds().centre());
  stage.tick();
  EXPECT_TRUE(engine().PAN_PRESSED());
  EXPECT_FALSE(md(1)->visible());
}

// Each case sets the scene with item `item` in the panel and drops it on
// `target`; `used` says whether the drop counts.
class DropCases;

// One row of the table below. `scene` runs before the item is given, and `flag` is compared before
// and after the drop. `name` also becomes the test's name with everything but letters and digits
// removed, so two names must still differ after that.
struct DropCase {
  const char* name;
  int item;
  // It takes a reference, so the forward declaration of DropCases is enough here.
  std::function<void(DropCases&)> scene;
  const char* target;
  int flag;
  bool used;
};

// The helpers are public because the scenes are lambdas and a free function outside the class,
// which cannot reach the fixture's protected members.
class DropCases : public DragDropTest, public ::testing::WithParamInterface<DropCase> {
 public:
  void open(int n) { open_zoom(n); }
  void room(const char* label) {
    // Jumps to the room by its label, without the side buttons, then lets two ticks pass for the
    // room entry to take effect.
    level_clip()->goto_and_stop(label);
    ticks(2);
  }
  void set(int f) { engine().state().set_flag(f); }
  void tap(const std::string& path) { press(path); }
  // Clears the complete mark of a zoom shot that starts shut, so that the next arming can make it
  // pressable.
  void reopen_shut_zoom(int n) { engine().state().set_complete(n, false); }
  // The window's item goes into the panel first, so the item under test, given later, lands in
  // front of it.
  void show_window(int item) {
    give(item);
    press("PAN_MC/CONT_MC/md" + std::to_string(item));
    ticks(2);
  }
};

void open_target_room(DropCases& t) {
  t.set(kTargetDone);  // zoom shot 7 no longer matters
  t.room(engine::kRoom4);
}

// The rows cover targets in a zoom shot, in the room itself and in the examine window, each with
// drops that count and drops that fail on one condition.
const DropCase kDropCases[] = {
    {"zoom target fits", 1, [](DropCases& t) { t.open(1); }, "Clip1/m1/m1_1/hitMc", kZone1Used, true},
    {"zoom shot not open", 1, [](DropCases&) {}, "Clip1/m1", kZone1Used, false},
    {"another zoom shot open", 1, [](DropCases& t) { t.open(2); }, "Clip1/m2/m2_1", kZone1Used, false},
    {"outside the drop area", 1, [](DropCases& t) { t.open(1); }, "UpBtn", kZone1Used, false},
    {"examine window open", 1, [](DropCases& t) { t.open(1); t.show_window(8); }, "Clip1/m1/m1_1/hitMc",
     kZone1Used, false},
    {"flag already set", 4,
     [](DropCases& t) {
       t.room(engine::kRoom3);
       t.open(6);
       // The flag is already true before the drop, so the row shows that a finished target does
       // not use the item up a second time.
       t.set(kZone6Used);
     },
     "Clip3/m6/m6_1/hitMc", kZone6Used, false},
    {"target not on the record's label", 3, [](DropCases& t) { t.open(3); }, "Clip1/m3/m3_1/clickmc", kZone3Used,
     false},
    {"sub-zoom label fits", 3,
     [](DropCases& t) {
       t.open(3);
       // This press moves the inner clip on to the label the record asks for. The row above drops
       // the same item without it and fails.
       t.tap("Clip1/m3/m3_1/clickmc");
     },
     "Clip1/m3/m3_1/hitMc", kZone3Used, true},
    {"room target fits", 2, open_target_room, "Clip4/m8/hitMc", kTargetUsed, true},
    {"room target with a zoom shot open", 2,
     [](DropCases& t) {
       t.set(kTargetDone);
       // Zoom shot 7 starts complete and could not be opened. The mark is cleared before the room
       // entry, which arms the zoom shots.
       t.reopen_shut_zoom(7);
       t.room(engine::kRoom4);
       t.open(7);
     },
     "Clip4/m8/hitMc", kTargetUsed, false},
    {"room target in another room", 2, [](DropCases& t) { t.room(engine::kRoom3); }, "Clip3/m6", kTargetUsed, false},
    {"window target fits", 6, [](DropCases& t) { t.show_window(7); }, "IN_WIN_PAN/in_2/hitMc", kNoteFilled, true},
    {"window target with the window closed", 6, [](DropCases&) {}, "Clip1/m1", kNoteFilled, false},
    {"window target on another frame", 6, [](DropCases& t) { t.show_window(8); }, "IN_WIN_PAN/in_3", kNoteFilled,
     false},
};

TEST_P(DropCases, TheUseRecordDecides) {
  const DropCase& c = GetParam();
  play();
  c.scene(*this);
  give(c.item);
  // A mistyped path would make the rows that expect no use pass for the wrong reason, so the
  // target has to exist first.
  ASSERT_NE(at(c.target), nullptr) << c.target;
  const bool before = tables().flag(c.flag);
  drag(c.item, c.target);
  // With the flag already set, before is true and used is false: the flag must stay true while the
  // item stays in the panel.
  EXPECT_EQ(tables().flag(c.flag), before || c.used);
  EXPECT_EQ(tables().in_panel(c.item), !c.used);
  EXPECT_TRUE(md(c.item)->visible());
  // A drop that counts locks input for its animation, and no tick has run since to release it.
  EXPECT_EQ(stage.input_enabled(), !c.used);
}

INSTANTIATE_TEST_SUITE_P(Targets, DropCases, ::testing::ValuesIn(kDropCases),
                         [](const ::testing::TestParamInfo<DropCase>& param) {
                           std::string n;
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "zoom target fits" becomes "zoomtargetfits". The cast keeps isalnum
                           // defined for negative char values.
                           for (const char* p = param.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                           return n;
                         });

TEST_F(DragDropTest, AnItemWithSeveralTargetsStaysInThePanelAfterAUse) {
  engine::LevelContent c = fixture_content();
  // Gives item 1 a second target record, so one use no longer finishes it. Index 1 of the array is
  // item 1.
  c.OBJECT_PROC_ARR[1].targets.push_back({kNoteSeen, 2, "a1", 0});
  // The level has to be built from the changed content before play starts.
  create(c);
  play();
  give(1);
  open_zoom(1);
  drag(1, "Clip1/m1/m1_1/hitMc");
  EXPECT_TRUE(tables().flag(kZone1Used));
  EXPECT_EQ(query("panel"), "1");
  EXPECT_FALSE(md(1)->visible()) << "kept out of sight, as the use leaves it";
}

}  // namespace
}  // namespace vm::test
