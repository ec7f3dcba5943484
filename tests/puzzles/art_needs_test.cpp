// The puzzles' art needs against the fixture pack, which draws every zone.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/art_loader.hpp"
#include "puzzles/art_needs.hpp"
#include "level_tables.hpp"
#include "tests/puzzles/puzzle_support.hpp"

namespace vm::test {
namespace {

// Level 1, zoom 2 gives "Level_L1Z2/Clip1/m2/m2_1". Doors sit beside this clip, under the same
// parent but with the suffix _2.
std::string inner_path(int level, int zoom) {
  const std::string tag = "L" + std::to_string(level) + "Z" + std::to_string(zoom);
  const std::string n = std::to_string(zoom);
  return "Level_" + tag + "/Clip1/m" + n + "/m" + n + "_1";
}

// Both texts must occur in the same message; a path in one and a complaint in another do not
// count.
bool any_says(const std::vector<std::string>& messages, const std::string& where, const std::string& what) {
  return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) {
    return m.find(where) != std::string::npos && m.find(what) != std::string::npos;
  });
}

// Checks the needs alone, with the contract's second part left empty. An empty result means that
// the pack meets them all.
std::vector<std::string> unmet(const puzzles::Needs& needs) {
  return art::check_contract(puzzle_pack(), art::Contract{needs, {}});
}

TEST(ArtNeeds, EveryFixtureZoneMeetsItsPuzzlesNeeds) {
  puzzles::Needs all;
  auto add = [&all](puzzles::Needs more) { all.insert(all.end(), more.begin(), more.end()); };
  for (int level = 1; level <= 3; ++level) {
    for (const auto& t : puzzles_of(level).dial_locks) add(puzzles::art_needs(t, inner_path(level, t.zoom)));
    for (const auto& t : puzzles_of(level).ordered_press_locks) add(puzzles::art_needs(t, inner_path(level, t.zoom)));
    for (const auto& t : puzzles_of(level).swap_tiles) add(puzzles::art_needs(t, inner_path(level, t.zoom)));
    for (const auto& t : puzzles_of(level).doors) {
      const std::string n = std::to_string(t.zoom);
      add(puzzles::art_needs(t, "Level_L" + std::to_string(level) + "Z" + n + "/Clip1/m" + n + "/m" + n + "_2"));
    }
  }
  add(puzzles::art_needs(puzzles_of(2).two_stage_locks.front(), inner_path(2, 33)));
  add(puzzles::art_needs(puzzles_of(1).arrow_balls.front(), inner_path(1, 7)));
  // Guards against a pass with nothing checked: empty puzzle tables would yield no needs and so no
  // unmet ones.
  EXPECT_GT(all.size(), 100u);
  EXPECT_EQ(unmet(all), std::vector<std::string>{});
}

// What is missing is named by path: a dial too few, a dial too short, a
// door without its pick-up.
TEST(ArtNeeds, MissingControlsAreNamedByPath) {
  // Works on a copy of a lock with three dials. The fourth dial asks for a c4 the art lacks, and
  // gets a target so that the solution still has one per dial. Nine positions are more than the 7
  // frames that c3 has.
  puzzles::DialLockTable dials = dial_lock(1, 2);
  dials.dials = 4;
  dials.solution.push_back(1);
  dials.positions = 9;
  const auto dial_messages = unmet(puzzles::art_needs(dials, inner_path(1, 2)));
  EXPECT_TRUE(any_says(dial_messages, "m2/m2_1 (symbol \"Inner_L1Z2\")", "no child named \"c4\""));
  EXPECT_TRUE(any_says(dial_messages, "m2_1/c3 (symbol", "has 7 frames, needs at least 9"));

  puzzles::DoorTable door = test::door(1, 7);
  door.kind = puzzles::DoorKind::Inner;
  door.pickup_item = 18;
  const auto door_messages = unmet(puzzles::art_needs(door, "Level_L1Z7/Clip1/m7/m7_2"));
  // Exactly one message is expected, so the altered door's other needs must all be met and only
  // the pick-up clip is missing.
  ASSERT_EQ(door_messages.size(), 1u);
  EXPECT_NE(door_messages[0].find("no child named \"obj18_0\""), std::string::npos) << door_messages[0];
}

}  // namespace
}  // namespace vm::test
