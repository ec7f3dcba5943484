// The inventory panel: pick-ups, the flight, slots, removal and scrolling.
#include <cmath>

#include "tests/shared/engine_fixture.hpp"

namespace vm::test {
namespace {

class InventoryTest : public FixtureLevelTest {
 protected:
  // Items and slots lie in the same container clip, so their raw coordinates can be compared
  // directly, even when the panel is scrolled.
  Point item_pos(int i) {
    ClipPtr md = at("PAN_MC/CONT_MC/md" + std::to_string(i));
    return {md->x(), md->y()};
  }
  Point slot_pos(int k) {
    ClipPtr nn = at("PAN_MC/CONT_MC/nn" + std::to_string(k));
    return {nn->x(), nn->y()};
  }
  void expect_on_slot(int item, int slot) {
    EXPECT_FLOAT_EQ(item_pos(item).x, slot_pos(slot).x) << "item " << item << " slot " << slot;
    EXPECT_FLOAT_EQ(item_pos(item).y, slot_pos(slot).y) << "item " << item << " slot " << slot;
  }
  ClipPtr content() { return at("PAN_MC/CONT_MC"); }
};

TEST_F(InventoryTest, ThreePickUpsPutTheLastInSlotZeroAndTheFirstInSlotTwo) {
  play();
  open_zoom(2);
  press("Clip1/m2/m2_1/obj1_0");
  press("Clip1/m2/m2_1/obj3_0");
  // The zoom shot has to be closed first, because the side buttons are hidden while one is open.
  press("DownBtn");
  ticks(2);
  press("RightBtn");
  ticks(2);
  open_zoom(5);
  press("Clip2/m5/m5_1/obj5_0");
  // Waits out the last flight; an item clip reaches its slot only when its flight ends.
  ms(600);
  EXPECT_EQ(query("panel"), "5,3,1");
  expect_on_slot(5, 0);
  expect_on_slot(3, 1);
  expect_on_slot(1, 2);
  for (int i : {1, 3, 5}) EXPECT_EQ(query("held", {std::to_string(i)}), "true");
}

TEST_F(InventoryTest, APickUpHidesItAndFliesTheProxyToThePanelInHalfASecond) {
  play();
  open_zoom(2);
  ClipPtr pickup = at("Clip1/m2/m2_1/obj1_0");
  // The flight starts from the pick-up's centre, read here before the press hides the clip.
  const Point start = pickup->bounds().centre();
  press("Clip1/m2/m2_1/obj1_0");
  EXPECT_FALSE(pickup->visible());
  EXPECT_TRUE(tables().held(1));
  // The tables change at the press, not at the landing, so a game saved during the flight already
  // has the item.
  EXPECT_EQ(tables().GME_ARRAY, std::vector<int>{1});
  EXPECT_TRUE(stage.input_enabled()) << "a pick-up takes no lock";
  ClipPtr proxy = at("called");
  EXPECT_EQ(proxy->current_frame(), 1) << "the proxy shows item 1";
  EXPECT_GT(item_pos(1).x, 130) << "the item clip waits at home for the flight";
  // Five ticks in, a third of the half second: sine ease-in has covered
  // 1 - cos(pi / 6) of the way.
  struct Sample {
    int ticks;
    double share;
  };
  const double pi = 3.14159265358979;
  int done = 0;
  // The flight takes 15 ticks. After 5 the share is 1 - cos(30°), about 0.13, and after 14 it is 1
  // - cos(84°), about 0.90, so a linear flight would fail the first sample.
  for (const Sample& s : {Sample{5, 1 - std::cos(pi / 6)}, Sample{14, 1 - std::cos(pi / 2 * 14 / 15)}}) {
    // The sample ticks count from the press, so the second step runs only the 9 ticks still
    // missing.
    ticks(s.ticks - done);
    done = s.ticks;
    EXPECT_NEAR(proxy->x(), start.x + s.share * (735 - start.x), 1.0) << s.ticks;
    EXPECT_NEAR(proxy->y(), start.y + s.share * (95 - start.y), 1.0) << s.ticks;
  }
  ms(400);
  // After a flight the proxy is parked at 1000, 800; after a drag it is parked at 1000, 0.
  EXPECT_FLOAT_EQ(proxy->x(), 1000);
  EXPECT_FLOAT_EQ(proxy->y(), 800);
  expect_on_slot(1, 0);
}

TEST_F(InventoryTest, UsingUpTheItemOfSlotOneClosesUpThePanel) {
  play();
  for (int i : {4, 1, 7}) give(i);  // panel 7, 1, 4
  // From 7, 1, 4 this leaves 7 in slot 0 and pulls item 4 up from slot 2 to slot 1.
  engine().OBJECT_SPLICE_FUN(1);
  EXPECT_EQ(query("panel"), "7,4");
  expect_on_slot(7, 0);
  expect_on_slot(4, 1);
  ClipPtr md1 = at("PAN_MC/CONT_MC/md1");
  EXPECT_GT(md1->x(), 130) << "back at its home, out of the panel";
  EXPECT_TRUE(tables().held(1)) << "a used item stays taken";
}

TEST_F(InventoryTest, RemovingAnItemNotInThePanelDoesNothing) {
  play();
  give(4);
  engine().OBJECT_SPLICE_FUN(9);
  EXPECT_EQ(query("panel"), "4");
  expect_on_slot(4, 0);
}

TEST_F(InventoryTest, AHeldItemsPickUpIsHiddenWhereverItIsArmedAgain) {
  play();
  // Item 1 is marked as taken without a press, so only the arming at the opening of the zoom shot
  // can hide its pick-up.
  engine().state().set_held(1);
  open_zoom(2);
  EXPECT_FALSE(visible("Clip1/m2/m2_1/obj1_0"));
  EXPECT_TRUE(visible("Clip1/m2/m2_1/obj3_0"));
  EXPECT_TRUE(at("Clip1/m2/m2_1/obj3_0")->pressable());
}

TEST_F(InventoryTest, ALoosePickUpInARoomIsArmedByTheRoomEntry) {
  play();
  level_clip()->goto_and_stop(engine::kRoom3);
  ticks(2);
  ASSERT_TRUE(at("Clip3/obj10_0")->pressable());
  // The pick-up lies directly in the room clip, so no zoom shot has to be opened.
  press("Clip3/obj10_0");
  ms(600);
  EXPECT_EQ(query("panel"), "10");
}

TEST_F(InventoryTest, ScrollingGoesInPagesWithTheLockHeldAndStopsAtTheLimits) {
  play();
  EXPECT_FLOAT_EQ(content()->y(), 0);
  // Down_Arr moves the content back towards y 0 and Up_Arr moves it on to negative y, one page of
  // 399 at a time.
  press("PAN_MC/Down_Arr");
  ms(600);
  EXPECT_FLOAT_EQ(content()->y(), 0) << "the top page is the limit";
  press("PAN_MC/Up_Arr");
  EXPECT_FALSE(stage.input_enabled());
  ms(300);
  // Were this press not swallowed, the content would end at -798 instead of -399.
  press("PAN_MC/Up_Arr");  // swallowed by the lock
  ms(300);
  EXPECT_TRUE(stage.input_enabled());
  EXPECT_FLOAT_EQ(content()->y(), -399);
  // Ten presses are more than enough: seven go from -399 to the limit of -3192, which is 8 * 399,
  // and the last three must change nothing.
  for (int k = 0; k < 10; ++k) {
    press("PAN_MC/Up_Arr");
    ms(600);
  }
  EXPECT_FLOAT_EQ(content()->y(), -3192) << "nine pages";
  press("PAN_MC/Down_Arr");
  ms(600);
  EXPECT_FLOAT_EQ(content()->y(), -3192 + 399);
}

TEST_F(InventoryTest, APickUpBringsThePanelBackToItsTopPage) {
  play();
  press("PAN_MC/Up_Arr");
  ms(600);
  press("PAN_MC/Up_Arr");
  ms(600);
  // Two pages down, so that the return to the top is a real move.
  ASSERT_FLOAT_EQ(content()->y(), -798);
  open_zoom(2);
  press("Clip1/m2/m2_1/obj1_0");
  // 300 ms is less than the flight, so the panel is back at its top before the item lands there.
  ms(300);
  EXPECT_FLOAT_EQ(content()->y(), 0);
}

TEST_F(InventoryTest, ASecondPickUpDuringAFlightEndsWithThePanelInOrder) {
  play();
  open_zoom(2);
  press("Clip1/m2/m2_1/obj1_0");
  // Three ticks into a flight of 15, the single proxy is still carrying item 1 when item 3 needs
  // it.
  ticks(3);
  press("Clip1/m2/m2_1/obj3_0");
  ms(700);
  EXPECT_EQ(query("panel"), "3,1");
  // Both items must end on their slots, including item 1, whose flight was cut short.
  expect_on_slot(3, 0);
  expect_on_slot(1, 1);
}

TEST_F(InventoryTest, ANewGameBuildsAnEmptyPanel) {
  play();
  give(4);
  give(1);
  press("HOME_BTN");
  level->AGAINBTN_FUN();
  ticks(1);
  press("Play_level");
  ticks(2);
  EXPECT_EQ(query("panel"), "-");
  // Item 4 is back at its home, so clearing the table alone is not enough: the clips must be moved
  // as well.
  EXPECT_GT(item_pos(4).x, 130);
}

}  // namespace
}  // namespace vm::test
