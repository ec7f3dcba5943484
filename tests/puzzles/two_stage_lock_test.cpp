// Level 2's two-stage lock on its fixture zone.

#include <gtest/gtest.h>

#include "level_tables.hpp"
#include "puzzles/two_stage_lock.hpp"
#include "tests/puzzles/puzzle_support.hpp"

namespace vm::test {
namespace {

class TwoStageZone : public FixtureZone {
 public:
  TwoStageZone()
      : FixtureZone(ZonePlan{"L2Z33", 33, {Step::Panel, Step::Anim, Step::Rest}, 0, 39, true}),
        lock(puzzles_of(2).two_stage_locks.front(), level) {
    arm_panel = [this](ClipPtr in) { lock.arm(std::move(in)); };
  }
  int frame(const std::string& name) const { return part(name)->current_frame(); }
  void set(const std::string& dial, int target) {
    for (int i = 0; i < 10 && part(dial)->visible() && frame(dial) != target && input_on(); ++i) press(dial);
  }
  puzzles::TwoStageLock lock;
};

TEST(TwoStageLock, ArmingLightsNeitherIndicator) {
  TwoStageZone zone;
  zone.open();
  ASSERT_EQ(zone.label(), "a1");
  EXPECT_EQ(zone.frame("s5"), 2);
  EXPECT_EQ(zone.frame("s7"), 2);
  EXPECT_EQ(zone.frame("c1"), 1);
  EXPECT_TRUE(zone.part("c1")->pressable());
  EXPECT_TRUE(zone.part("c2")->pressable());
}

// Without the clue the first dial passes its target and stays in play.
TEST(TwoStageLock, FirstDialStaysWhileTheGateIsUnset) {
  TwoStageZone zone;
  zone.open();
  zone.set("c1", 7);
  EXPECT_TRUE(zone.part("c1")->visible());
  EXPECT_TRUE(zone.part("c1")->pressable());
  EXPECT_EQ(zone.frame("s5"), 2);
  zone.press("c1");
  EXPECT_EQ(zone.frame("c1"), 8);
}

// With the clue, the first dial is fixed the moment it shows its target;
// the second then opens the lock.
TEST(TwoStageLock, FixesTheFirstDialThenOpens) {
  TwoStageZone zone;
  zone.level.set_flag(44);
  zone.open();
  zone.set("c1", 7);
  EXPECT_FALSE(zone.part("c1")->visible());
  EXPECT_FALSE(zone.part("c1")->pressable());
  EXPECT_EQ(zone.frame("s5"), 1);
  EXPECT_EQ(zone.frame("s7"), 2);
  EXPECT_TRUE(zone.input_on());
  zone.set("c2", 6);
  EXPECT_FALSE(zone.input_on());
  zone.wait_ms(60);
  EXPECT_EQ(zone.label(), "a1");
  ASSERT_TRUE(zone.run_to("a3"));
  EXPECT_TRUE(zone.level.flag(39));
  EXPECT_TRUE(zone.input_on());
}

// Both tests run on every press: with the second dial already right, the
// press that fixes the first opens the lock too.
TEST(TwoStageLock, SecondDialAlreadyRightOpensOnTheFixingPress) {
  TwoStageZone zone;
  zone.level.set_flag(44);
  zone.open();
  zone.set("c2", 6);
  zone.set("c1", 6);
  ASSERT_TRUE(zone.input_on());
  zone.press("c1");
  EXPECT_FALSE(zone.part("c1")->visible());
  EXPECT_FALSE(zone.input_on());
  ASSERT_TRUE(zone.run_to("a3"));
  EXPECT_EQ(zone.level.count("delay CLICK_Z_33_CLIP_FUNCTION_open"), 1);
  EXPECT_EQ(zone.level.count("call Z_33_CLIP_Function"), 11);  // one per press
}

}  // namespace
}  // namespace vm::test
