// Every animation label of Level 1 plays a short visible animation before the
// next wait label, and every wait label holds the clip still by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "level1_art_support.hpp"

namespace vm::level1_art_test {
namespace {

// The animation labels the zone scripts play through, per zoom shot; the
// other labels of the inner clip are wait labels.
const std::map<int, std::vector<std::string>>& animation_labels() {
  static const std::map<int, std::vector<std::string>> labels = {
      {1, {"a2"}},  {2, {"a3"}},  {3, {"a2"}},  {4, {"a3"}},  {5, {"a2"}},  {6, {"a3", "a5"}}, {7, {"a3", "a5"}},
      {8, {"a2"}},  {9, {"a2", "a4"}}, {10, {"a3"}}, {11, {"a2"}}, {12, {"a2"}}, {13, {"a3"}}, {14, {"a3"}},
      {15, {"a2"}}, {16, {"a2"}}, {17, {"a2"}}, {18, {"a2"}}, {19, {"a2"}}, {20, {"a3"}}, {21, {}},
      {22, {"a3"}}, {23, {"a2"}}, {24, {"a2"}}, {25, {"a3", "a5"}}};
  return labels;
}

using test::expect_animates;

TEST(Level1Animations, EveryAnimationLabelOfTheZonesMoves) {
  for (const auto& [zoom, labels] : animation_labels())
    for (const std::string& label : labels) expect_animates("zoom shot " + std::to_string(zoom), inner_symbol(zoom), label);
}

TEST(Level1Animations, EveryWaitLabelStopsTheClip) {
  for (const auto& [zoom, anims] : animation_labels()) {
    const art::Symbol& s = inner_symbol(zoom);
    for (const auto& [frame, label] : s.labels) {
      const bool animation = std::find(anims.begin(), anims.end(), label) != anims.end();
      if (!animation) {
        EXPECT_TRUE(s.stops_at(frame)) << "zoom shot " << zoom << " wait label " << label;
      }
    }
  }
}

TEST(Level1Animations, ExamineWindowsAndTheExitDoorMove) {
  for (const char* content : {"in_1", "in_2"}) {
    const art::Symbol* s = symbol_at(game_pack(), std::string("Level1Clip/IN_WIN_PAN/") + content);
    ASSERT_TRUE(s) << content;
    expect_animates(content, *s, "a2");
    EXPECT_TRUE(s->stops_at(s->frame_of("a1")) && s->stops_at(s->frame_of("a3"))) << content;
  }
  const art::Symbol* door = symbol_at(game_pack(), "Level1Clip/Clip1/m7/m7_2/door");
  ASSERT_TRUE(door);
  expect_animates("exit door", *door, "a2");
  for (const char* wait : {"a1", "a3", "a4"}) EXPECT_TRUE(door->stops_at(door->frame_of(wait))) << wait;
}

TEST(Level1Animations, ClipsTheCodeStopsByFrameNeverPlayOnByThemselves) {
  // Dials, buttons, tiles, room pictures, the proxy and the window are moved
  // by code only; created on frame 1, they must stay there.
  for (const char* path : {"Level1Clip", "Level1Clip/called", "Level1Clip/IN_WIN_PAN", "Level1Clip/LOADBTN",
                           "Level1Clip/Clip1/m2/m2_1/c1", "Level1Clip/Clip1/m6/m6_1/c1", "Level1Clip/Clip3/m20/m20_1/c2",
                           "Level1Clip/Clip4/m25/m25_1/m1", "Level1Clip/Clip2/m9/m9_2", "Level1Clip/Clip1/m7"}) {
    const art::Symbol* s = symbol_at(game_pack(), path);
    ASSERT_TRUE(s) << path;
    for (int f = 1; f <= s->frames; ++f) EXPECT_TRUE(s->stops_at(f)) << path << " frame " << f;
  }
}

}  // namespace
}  // namespace vm::level1_art_test
