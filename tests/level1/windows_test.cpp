// The examine window's three frames on the game's art: two items that open
// with a press to show a code, one whose look is the code.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/shared/level_game.hpp"

namespace vm::test {
namespace {

// Starts the level before each test. Opening a window takes a press on the item in the panel, so
// the item must have been given first; one tick then passes before the tests look at the window.
class Level1Window : public Level1Test {
 protected:
  void SetUp() override { play(); }
  void open_window_of(int item) {
    press("PAN_MC/CONT_MC/md" + std::to_string(item));
    ticks(1);
  }
  void close_window() { press("CloseBtn"); }
};

TEST_F(Level1Window, TheNoteIsAClueAtFirstSight) {
  give(5);
  open_window_of(5);
  EXPECT_EQ(label("IN_WIN_PAN"), "a3");
  // No press inside the window comes before this check: showing frame a3 is itself what sets the
  // flag.
  EXPECT_TRUE(flag(33));
  EXPECT_TRUE(visible("CloseBtn"));
  EXPECT_EQ(panel(), std::vector<int>{5}) << "the note stays in the panel";
  close_window();
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");
  EXPECT_FALSE(visible("CloseBtn"));
}

struct Opened {
  int item, frame, flag;
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside
// `Opened`; without it a failing case would be printed as raw bytes.
void PrintTo(const Opened& c, std::ostream* os) { *os << "window frame " << c.frame; }

// The fixture is already a test class, so only the parameter interface is added; `TestWithParam`
// would bring in a second `Test` base.
class OpenedByPress : public Level1Window, public ::testing::WithParamInterface<Opened> {};

TEST_P(OpenedByPress, ThePressOpensItAndItStaysOpen) {
  const Opened c = GetParam();
  const std::string content = "IN_WIN_PAN/in_" + std::to_string(c.frame);
  give(c.item);
  open_window_of(c.item);
  ASSERT_EQ(label("IN_WIN_PAN"), "a" + std::to_string(c.frame));
  EXPECT_EQ(label(content), "a1");
  EXPECT_FALSE(flag(c.flag)) << "looking is not enough";
  ASSERT_TRUE(pressable(content + "/clickmc"));
  press(content + "/clickmc");
  EXPECT_TRUE(flag(c.flag));
  EXPECT_FALSE(input_on()) << "the opening holds the input lock";
  ASSERT_TRUE(rests_on(content, "a3"));
  EXPECT_EQ(panel(), std::vector<int>{c.item});

  close_window();
  open_window_of(c.item);
  ticks(1);
  EXPECT_EQ(label(content), "a3") << "reopened, it shows the opened state at once";
  EXPECT_TRUE(input_on());
}

INSTANTIATE_TEST_SUITE_P(Level1, OpenedByPress,
                         ::testing::Values(Opened{14, 1, 31}, Opened{8, 2, 32}));

TEST_F(Level1Window, AnotherExaminedItemWaitsUntilTheWindowIsClosed) {
  give(5);
  give(8);
  open_window_of(8);
  open_window_of(5);
  // Frame a2 belongs to item 8, so the press on item 5 neither replaced the open window nor set
  // its flag 33.
  EXPECT_EQ(label("IN_WIN_PAN"), "a2");
  EXPECT_FALSE(flag(33));
  close_window();
  open_window_of(5);
  EXPECT_EQ(label("IN_WIN_PAN"), "a3");
  EXPECT_TRUE(flag(33));
}

}  // namespace
}  // namespace vm::test
