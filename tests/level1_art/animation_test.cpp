// Every animation label of each level's zones plays a short visible
// animation before the next wait label, and every wait label holds the clip
// still by itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "level1_art_support.hpp"
#include "levels/kit/null_kit.hpp"

namespace vm::level1_art_test {
namespace {

// The animation labels the zone scripts play through, per zoom shot (the
// hooks that let the clip play on); the other labels of the inner clip are
// wait labels.
std::map<int, std::vector<std::string>> animation_labels(const LevelArt& level) {
  levels::kit::NullKit kit;
  std::map<int, std::vector<std::string>> labels;
  for (const engine::ZoneTable& z : level.content->zones(kit)) {
    auto& list = labels[z.zoom];
    for (const engine::InnerHook& h : z.inner)
      if (h.plays_on) list.push_back(h.label);
  }
  return labels;
}

// The clip a zone's hooks stand on: its inner clip, or for a room target the
// clip in the room itself.
const art::Symbol& hooked_symbol(const LevelArt& level, int zoom) {
  for (const engine::RoomRange& r : level.content->rooms)
    for (int extra : r.extra_zones)
      if (extra == zoom) {
        const std::string path = level.clip + "/Clip" + std::to_string(engine::room_of(*level.content, zoom)) + "/m" +
                                 std::to_string(zoom);
        if (const art::Symbol* s = symbol_at(game_pack(), path)) return *s;
      }
  return inner_symbol(level, zoom);
}

class LevelAnimations : public ::testing::TestWithParam<LevelArt> {};

constexpr int kMinAnimationFrames = 4;

// First frame after `frame` that carries a label, or one past the last frame.
int next_label_frame(const art::Symbol& s, int frame) {
  for (const auto& [f, l] : s.labels)
    if (f > frame) return f;
  return s.frames + 1;
}

bool same_place(const art::Keyframe& a, const art::Keyframe& b) {
  return a.x == b.x && a.y == b.y && a.scale_x == b.scale_x && a.scale_y == b.scale_y && a.rotation == b.rotation &&
         a.alpha == b.alpha;
}

// Some child moves between `first` and `last`: a tweened key in the span
// leading to a key that places it differently.
bool something_moves(const art::Symbol& s, int first, int last) {
  for (const art::Placement& p : s.children)
    for (std::size_t k = 0; k + 1 < p.keys.size(); ++k)
      if (p.keys[k].tween && p.keys[k].frame >= first && p.keys[k].frame < last && !same_place(p.keys[k], p.keys[k + 1]))
        return true;
  return false;
}

void expect_animates(const std::string& where, const art::Symbol& s, const std::string& label) {
  const int frame = s.frame_of(label);
  ASSERT_GT(frame, 0) << where << " has no label " << label;
  const int end = next_label_frame(s, frame);
  EXPECT_FALSE(s.stops_at(frame)) << where << " stops on its animation label " << label;
  EXPECT_GE(end - frame, kMinAnimationFrames) << where << " " << label << " is too short to be seen";
  EXPECT_TRUE(something_moves(s, frame, end)) << where << " " << label << " shows no movement";
}

TEST_P(LevelAnimations, EveryAnimationLabelOfTheZonesMoves) {
  for (const auto& [zoom, labels] : animation_labels(GetParam()))
    for (const std::string& label : labels)
      expect_animates("zoom shot " + std::to_string(zoom), hooked_symbol(GetParam(), zoom), label);
}

TEST_P(LevelAnimations, EveryWaitLabelStopsTheClip) {
  for (const auto& [zoom, anims] : animation_labels(GetParam())) {
    const art::Symbol& s = hooked_symbol(GetParam(), zoom);
    for (const auto& [frame, label] : s.labels) {
      const bool animation = std::find(anims.begin(), anims.end(), label) != anims.end();
      if (!animation) {
        EXPECT_TRUE(s.stops_at(frame)) << "zoom shot " << zoom << " wait label " << label;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DrawnLevels, LevelAnimations, ::testing::ValuesIn(drawn_levels()),
                         [](const auto& param_info) { return "Level" + std::to_string(param_info.param.level); });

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

TEST(Level2Animations, ExamineWindowsThatOpenAndTheMillDoorMove) {
  for (const char* content : {"in_2", "in_4", "in_5", "in_6"}) {
    const art::Symbol* s = symbol_at(game_pack(), std::string("Level2Clip/IN_WIN_PAN/") + content);
    ASSERT_TRUE(s) << content;
    expect_animates(content, *s, "a2");
    EXPECT_TRUE(s->stops_at(s->frame_of("a1")) && s->stops_at(s->frame_of("a3"))) << content;
  }
  const art::Symbol* door = symbol_at(game_pack(), "Level2Clip/Clip2/m19/m19_2/door");
  ASSERT_TRUE(door);
  EXPECT_GE(door->frame_of("a3") - door->frame_of("a2"), kMinAnimationFrames);
  for (const char* wait : {"a1", "a3", "a4"}) EXPECT_TRUE(door->stops_at(door->frame_of(wait))) << wait;
}

}  // namespace
}  // namespace vm::level1_art_test
