// The ordered-press locks on their fixture zones.

#include <gtest/gtest.h>

#include "level_tables.hpp"
#include "puzzles/ordered_press_lock.hpp"
#include "tests/puzzles/puzzle_support.hpp"

namespace vm::test {
namespace {

using puzzles::OrderedPressTable;

ZonePlan order_plan(int level, const OrderedPressTable& t) {
  ZonePlan plan{"L" + std::to_string(level) + "Z" + std::to_string(t.zoom), t.zoom, {}, 0, t.solved_flag,
                !t.solved_flag_on_open};
  if (t.panel_label == "a1") {
    plan.steps = {Step::Panel, Step::Anim, Step::Rest};
  } else if (t.panel_label == "a4") {
    plan.steps = {Step::Item, Step::Anim, Step::Click, Step::Panel, Step::Anim, Step::Rest};
    plan.item_flag = 7;
  } else {
    plan.steps = {Step::Click, Step::Panel, Step::Anim, Step::Rest};
  }
  return plan;
}

class OrderZone : public FixtureZone {
 public:
  OrderZone(int level_number, int zoom_number)
      : OrderZone(level_number, ordered_press_lock(level_number, zoom_number)) {}
  OrderZone(int level_number, const OrderedPressTable& t)
      : FixtureZone(order_plan(level_number, t)), table(t), lock(t, level) {
    arm_panel = [this](ClipPtr in) { lock.arm(std::move(in)); };
  }
  // One press and its release step.
  void tap(int button) {
    press("c" + std::to_string(button));
    wait_ms(OrderedPressLock::kStepMs);
  }
  void taps(const std::vector<int>& buttons) {
    for (int b : buttons) tap(b);
  }
  using OrderedPressLock = puzzles::OrderedPressLock;
  OrderedPressTable table;
  OrderedPressLock lock;
};

struct Case {
  int level, zoom;
};

class EveryOrderLock : public ::testing::TestWithParam<Case> {};

// The order of the table, pressed with the clue found, opens each lock:
// 300 ms after the opening press the release step runs, then the close-up
// plays on from its success label; no button answers after the opening press.
TEST_P(EveryOrderLock, TheOrderOpensIt) {
  OrderZone zone(GetParam().level, GetParam().zoom);
  zone.level.set_flag(zone.table.gate_flag);
  zone.to_panel();
  std::vector<int> head(zone.table.order.begin(), zone.table.order.end() - 1);
  zone.taps(head);
  EXPECT_TRUE(zone.input_on());
  EXPECT_FALSE(zone.lock.opened());
  zone.press("c" + std::to_string(zone.table.order.back()));
  EXPECT_TRUE(zone.lock.opened());
  EXPECT_FALSE(zone.input_on());
  for (int k = 1; k <= zone.table.buttons; ++k) EXPECT_FALSE(zone.part("c" + std::to_string(k))->pressable());
  EXPECT_EQ(zone.level.flag(zone.table.solved_flag), zone.table.solved_flag_on_open);
  zone.wait_ms(250);
  EXPECT_EQ(zone.label(), zone.table.panel_label);
  ASSERT_TRUE(zone.run_to(zone.table.solved_label));
  EXPECT_TRUE(zone.level.flag(zone.table.solved_flag));
  EXPECT_TRUE(zone.input_on());
  const int presses = static_cast<int>(zone.table.order.size());
  EXPECT_EQ(zone.level.count("press " + zone.lock.press_name()), presses);
  EXPECT_EQ(zone.level.count("delay " + zone.lock.release_name()), presses);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryOrderLock,
                         ::testing::Values(Case{1, 20}, Case{2, 6}, Case{2, 7}, Case{2, 36}, Case{3, 7}),
                         [](const auto& param_info) {
                           const Case& c = param_info.param;
                           return "L" + std::to_string(c.level) + "Z" + std::to_string(c.zoom);
                         });

// Level 1 zoom shot 20: the opening press uses up item 14 and sets the
// solved flag at once; the release step then runs before the opening.
TEST(OrderedPressLock, Level1OpeningTakesTheItemAtOnceAndReleasesFirst) {
  OrderZone zone(1, 20);
  zone.level.set_flag(31);
  zone.to_panel();
  zone.taps({1, 1, 1, 2, 2});
  zone.press("c2");
  EXPECT_EQ(zone.level.spliced, std::vector<int>{14});
  EXPECT_TRUE(zone.level.flag(24));
  ASSERT_TRUE(zone.run_to("a4"));
  const auto& t = zone.level.traced;
  const auto release = std::find(t.rbegin(), t.rend(), "delay checkfun3");
  const auto opening = std::find(t.rbegin(), t.rend(), "delay Z20_ORDER_CLICK_open");
  ASSERT_TRUE(release != t.rend() && opening != t.rend());
  EXPECT_GT(release - t.rbegin(), opening - t.rbegin()) << "the opening ran before the last release step";
}

// A spoilt visit cannot open the lock: neither a wrong press among the first
// K nor presses made before the clue; leaving the panel and coming back
// re-arms it with both counters at 0.
TEST(OrderedPressLock, SpoiltVisitNeedsAReEntry) {
  struct Spoil {
    const char* what;
    std::vector<int> first;
    bool gate_during_first;
  };
  for (const Spoil& s : {Spoil{"wrong third press", {1, 1, 2}, true}, Spoil{"before the clue", {1, 1, 1, 2, 2, 2}, false}}) {
    SCOPED_TRACE(s.what);
    OrderZone zone(1, 20);
    if (s.gate_during_first) zone.level.set_flag(31);
    zone.to_panel();
    zone.taps(s.first);
    zone.level.set_flag(31);
    zone.taps({1, 1, 1, 2, 2, 2});
    EXPECT_TRUE(zone.lock.spoilt());
    EXPECT_FALSE(zone.lock.opened());
    EXPECT_EQ(zone.label(), "a2");
    EXPECT_FALSE(zone.level.flag(24));

    zone.down();
    ASSERT_EQ(zone.label(), "a1");
    zone.press("clickmc");
    ASSERT_EQ(zone.label(), "a2");
    EXPECT_EQ(zone.lock.click_count(), 0);
    EXPECT_EQ(zone.part("c1")->current_frame(), 1);
    zone.taps({1, 1, 1, 2, 2, 2});
    ASSERT_TRUE(zone.run_to("a4"));
    EXPECT_TRUE(zone.level.flag(24));
  }
}

// Every press shows the button pressed and locks input for 300 ms, a
// seventh press of a spoilt visit too; presses in between are swallowed.
TEST(OrderedPressLock, PressesInsideTheStepAreSwallowed) {
  OrderZone zone(1, 20);
  zone.to_panel();
  zone.taps({2, 2, 2, 2, 2, 2});
  zone.press("c1");
  EXPECT_EQ(zone.lock.click_count(), 7);
  EXPECT_EQ(zone.part("c1")->current_frame(), 2);
  ASSERT_TRUE(zone.part("c1")->glow().has_value());
  EXPECT_EQ(zone.part("c1")->glow()->color, 0x00FF00u);
  EXPECT_FALSE(zone.input_on());
  zone.press("c2");
  zone.wait_ms(200);
  zone.press("c2");
  EXPECT_EQ(zone.lock.click_count(), 7);
  zone.wait_ms(100);
  EXPECT_TRUE(zone.input_on());
  zone.press("c2");
  EXPECT_EQ(zone.lock.click_count(), 8);
}

// The release step by level: Level 1 takes the glow off and keeps frame 2,
// Level 2 puts the button back on frame 1, Level 3 keeps frame 2.
TEST(OrderedPressLock, ReleaseLookByLevel) {
  struct Look {
    int level, zoom, frame_after;
    bool glow_while_pressed;
  };
  for (const Look l : {Look{1, 20, 2, true}, Look{2, 36, 1, false}, Look{3, 7, 2, false}}) {
    SCOPED_TRACE(l.level);
    OrderZone zone(l.level, l.zoom);
    zone.to_panel();
    zone.press("c2");
    EXPECT_EQ(zone.part("c2")->current_frame(), 2);
    EXPECT_EQ(zone.part("c2")->glow().has_value(), l.glow_while_pressed);
    zone.wait_ms(300);
    EXPECT_TRUE(zone.input_on());
    EXPECT_EQ(zone.part("c2")->current_frame(), l.frame_after);
    EXPECT_FALSE(zone.part("c2")->glow().has_value());
    EXPECT_EQ(zone.level.count("delay " + zone.lock.release_name()), 1);
  }
}

// Level 2 zoom shot 6: five presses before its clue spoil the visit;
// reopened after the clue, five presses open it.
TEST(OrderedPressLock, SingleButtonCountsFivePressesOfOneVisit) {
  OrderZone zone(2, 6);
  zone.to_panel();
  zone.taps({1, 1, 1, 1, 1});
  EXPECT_FALSE(zone.lock.opened());
  zone.level.set_flag(27);
  zone.tap(1);
  EXPECT_FALSE(zone.lock.opened());
  zone.down();
  zone.to_panel();
  zone.taps({1, 1, 1, 1});
  EXPECT_FALSE(zone.lock.opened());
  zone.press("c1");
  EXPECT_TRUE(zone.lock.opened());
  ASSERT_TRUE(zone.run_to("a3"));
  EXPECT_TRUE(zone.level.flag(6));
}

}  // namespace
}  // namespace vm::test
