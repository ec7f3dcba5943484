// The swap-tiles panels on their fixture zones.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>

#include "level_tables.hpp"
#include "puzzles/swap_tiles.hpp"
#include "tests/puzzles/puzzle_support.hpp"

namespace vm::test {
namespace {

using puzzles::SwapTilesTable;

ZonePlan tile_plan(int level, const SwapTilesTable& t) {
  ZonePlan plan{"L" + std::to_string(level) + "Z" + std::to_string(t.zoom), t.zoom, {}, 0, 0, true};
  if (t.zoom == 21) {
    plan.steps = {Step::Item, Step::Anim, Step::Panel, Step::Anim, Step::Rest};
    plan.item_flag = 24;
    plan.solved_flag = 50;
  } else {
    plan.steps = {Step::Click, Step::Item, Step::Anim, Step::Panel, Step::Anim, Step::Rest};
    plan.item_flag = t.zoom == 25 ? 30 : 40;
    plan.solved_flag = t.zoom == 25 ? 29 : 41;
  }
  return plan;
}

class TileZone : public FixtureZone {
 public:
  TileZone(int level_number, int zoom_number) : TileZone(level_number, swap_tile_panel(level_number, zoom_number)) {}
  TileZone(int level_number, const SwapTilesTable& t)
      : FixtureZone(tile_plan(level_number, t)), table(t), tiles(t, level) {
    arm_panel = [this](ClipPtr in) {
      in->goto_and_stop(label_of(Step::Panel));
      level.EnabledFunc();
      tiles.arm(std::move(in));
    };
  }
  ClipPtr tile(int k) const { return part("m" + std::to_string(k)); }
  std::vector<int> pictures() const {
    std::vector<int> out;
    for (int k = 1; k <= tiles.tiles(); ++k) out.push_back(tile(k) ? tile(k)->current_frame() : 0);
    return out;
  }
  void tap(int k) { press("m" + std::to_string(k)); }
  // Selects a, presses b, and waits out the slides.
  void swap(int a, int b) {
    tap(a);
    tap(b);
    wait_ms(static_cast<int>(table.slide_seconds * 1000) + 40);
  }
  bool glowing(int k) const { return tile(k)->glow().has_value(); }

  SwapTilesTable table;
  puzzles::SwapTiles tiles;
};

using Layout = std::vector<int>;

bool are_neighbours(const SwapTilesTable& t, int a, int b) {
  const auto& list = t.neighbours[static_cast<std::size_t>(a - 1)];
  return std::find(list.begin(), list.end(), b) != list.end();
}

// A panel where every tile neighbours every other: put each tile's target
// in place in turn.
std::vector<std::pair<int, int>> greedy_solution(const SwapTilesTable& t) {
  Layout now = t.start_frames;
  std::vector<std::pair<int, int>> moves;
  const std::size_t n = now.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (now[k] == t.targets[k]) continue;
    for (std::size_t j = k + 1; j < n; ++j) {
      if (now[j] != t.targets[k]) continue;
      const int a = static_cast<int>(k + 1), b = static_cast<int>(j + 1);
      if (!are_neighbours(t, a, b)) return {};
      moves.emplace_back(a, b);
      std::swap(now[k], now[j]);
      break;
    }
  }
  return now == t.targets ? moves : std::vector<std::pair<int, int>>{};
}

// Swaps that bring the start frames to the targets along the neighbour
// lists: a breadth-first search over the pictures of a small panel.
std::vector<std::pair<int, int>> solution(const SwapTilesTable& t) {
  if (t.start_frames.size() > 6) return greedy_solution(t);
  std::map<Layout, std::pair<Layout, std::pair<int, int>>> came_from;
  std::queue<Layout> todo;
  todo.push(t.start_frames);
  came_from[t.start_frames] = {};
  while (!todo.empty()) {
    Layout now = todo.front();
    todo.pop();
    if (now == t.targets) {
      std::vector<std::pair<int, int>> moves;
      for (Layout at = now; at != t.start_frames; at = came_from[at].first) moves.push_back(came_from[at].second);
      std::reverse(moves.begin(), moves.end());
      return moves;
    }
    for (int a = 1; a <= static_cast<int>(now.size()); ++a)
      for (int b : t.neighbours[static_cast<std::size_t>(a - 1)]) {
        Layout next = now;
        std::swap(next[static_cast<std::size_t>(a - 1)], next[static_cast<std::size_t>(b - 1)]);
        if (came_from.emplace(next, std::make_pair(now, std::make_pair(a, b))).second) todo.push(next);
      }
  }
  return {};
}

struct Panel {
  int level, zoom;
};

class EveryPanel : public ::testing::TestWithParam<Panel> {};

// Each panel is solvable from its start pictures by presses alone; the
// check passes only on the last swap, which plays the close-up on.
TEST_P(EveryPanel, SolvedBySwapsAlongItsNeighbours) {
  TileZone zone(GetParam().level, GetParam().zoom);
  zone.to_panel();
  EXPECT_EQ(zone.pictures(), zone.table.start_frames);
  const auto moves = solution(zone.table);
  ASSERT_FALSE(moves.empty());
  for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
    zone.swap(moves[i].first, moves[i].second);
    ASSERT_FALSE(zone.tiles.solved());
  }
  zone.tap(moves.back().first);
  zone.tap(moves.back().second);
  for (int t = 0; t < kTicksPerSecond && !zone.tiles.solved(); ++t) zone.stage.tick();
  ASSERT_TRUE(zone.tiles.solved());
  EXPECT_EQ(zone.pictures(), zone.table.targets);
  EXPECT_EQ(zone.level.count("call " + zone.tiles.name("checkFun")), static_cast<int>(moves.size()));
  ASSERT_TRUE(zone.run_to("a" + std::to_string(zone.plan.steps.size())));
  EXPECT_TRUE(zone.level.flag(zone.plan.solved_flag));
  EXPECT_FALSE(zone.tile(1) && zone.tile(1)->pressable());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPanel, ::testing::Values(Panel{1, 25}, Panel{2, 21}, Panel{2, 34}),
                         [](const auto& param_info) { return "Z" + std::to_string(param_info.param.zoom); });

// Level 1: a press on a tile that is no neighbour clears the selection after
// 50 ms with input locked; a press on a neighbour swaps the two pictures and
// leaves both tiles at home.
TEST(SwapTiles, Level1SecondPress) {
  TileZone zone(1, 25);
  zone.to_panel();
  const ClipPtr one = zone.tile(1), four = zone.tile(4);
  const Point home1{one->x(), one->y()}, home4{four->x(), four->y()};
  zone.tap(1);
  EXPECT_TRUE(zone.glowing(1));
  EXPECT_EQ(zone.tiles.selected(), one);
  zone.tap(2);
  EXPECT_FALSE(zone.input_on());
  EXPECT_EQ(zone.tiles.press_count(), 2);
  zone.wait_ms(50);
  EXPECT_TRUE(zone.input_on());
  EXPECT_FALSE(zone.glowing(1));
  EXPECT_EQ(zone.tiles.selected(), nullptr);

  zone.tap(1);
  zone.tap(1);  // the selected tile itself: cleared the same way
  zone.wait_ms(50);
  EXPECT_EQ(zone.tiles.selected(), nullptr);
  EXPECT_FALSE(zone.glowing(1));

  zone.swap(1, 4);
  EXPECT_EQ(zone.pictures(), (std::vector<int>{4, 2, 3, 1, 5}));
  EXPECT_EQ(one->x(), home1.x);
  EXPECT_EQ(one->y(), home1.y);
  EXPECT_EQ(four->x(), home4.x);
  EXPECT_FALSE(zone.glowing(1) || zone.glowing(4));
  EXPECT_TRUE(zone.input_on());
  EXPECT_EQ(zone.tiles.selected(), nullptr);
}

// Level 2: a press on a tile that is no neighbour is ignored and keeps the
// selection; a press on the selected tile right after selecting it clears
// it (glow off at once, selection 300 ms later), but not after an ignored
// press; a neighbour then swaps.
TEST(SwapTiles, Level2SecondPress) {
  TileZone zone(2, 34);
  zone.to_panel();
  zone.tap(1);
  zone.tap(1);
  EXPECT_FALSE(zone.input_on());
  EXPECT_FALSE(zone.glowing(1));
  zone.stage.run_ticks(8);  // 267 ms
  EXPECT_NE(zone.tiles.selected(), nullptr);
  zone.stage.run_ticks(1);
  EXPECT_TRUE(zone.input_on());
  EXPECT_EQ(zone.tiles.selected(), nullptr);

  zone.tap(1);
  zone.tap(3);
  EXPECT_TRUE(zone.input_on());
  EXPECT_TRUE(zone.glowing(1));
  EXPECT_EQ(zone.tiles.selected(), zone.tile(1));
  zone.tap(1);
  zone.wait_ms(400);
  EXPECT_EQ(zone.tiles.selected(), zone.tile(1)) << "a press on the selected tile after an ignored press cleared it";
  EXPECT_TRUE(zone.glowing(1));
  zone.swap(1, 2);
  EXPECT_EQ(zone.pictures(), (std::vector<int>{5, 4, 2, 3}));
}

// Both tiles slide at once, with the tween's default easing (fast, then
// slow), and no press is taken until both have ended.
TEST(SwapTiles, SlidesRunTogetherWithInputLocked) {
  TileZone zone(1, 25);
  zone.to_panel();
  const ClipPtr two = zone.tile(2), five = zone.tile(5);
  const float from = two->x(), to = five->x();
  zone.tap(2);
  zone.tap(5);
  EXPECT_FALSE(zone.input_on());
  EXPECT_EQ(zone.tiles.partner(), five);
  EXPECT_TRUE(zone.glowing(5));
  zone.stage.run_ticks(6);  // half of 0.4 s
  const float done = (two->x() - from) / (to - from);
  EXPECT_GT(done, 0.6f) << "not the default ease-out";
  EXPECT_LT(done, 1.0f);
  EXPECT_FLOAT_EQ(two->x() - from, -(five->x() - to));
  zone.tap(1);
  EXPECT_EQ(zone.tiles.selected(), two) << "a press was taken during the slide";
  zone.wait_ms(250);
  EXPECT_TRUE(zone.input_on());
  EXPECT_EQ(zone.pictures(), (std::vector<int>{1, 5, 3, 4, 2}));
  EXPECT_EQ(zone.level.count("call Z_25_CLIP_endFun"), 1);
  EXPECT_EQ(zone.level.count("tween Z_25_CLIP_slide"), 2);
}

// The pictures are not kept: the panel reached again shows the start frames.
TEST(SwapTiles, LeavingThePanelRestoresTheStartPictures) {
  TileZone zone(1, 25);
  zone.to_panel();
  zone.swap(3, 5);
  ASSERT_NE(zone.pictures(), zone.table.start_frames);
  zone.down();
  ASSERT_EQ(zone.label(), "a1");
  zone.press("clickmc");
  ASSERT_EQ(zone.label(), "a4") << "the item already used leads straight to the panel";
  EXPECT_EQ(zone.pictures(), zone.table.start_frames);
  EXPECT_EQ(zone.tiles.selected(), nullptr);
  EXPECT_EQ(zone.level.count("call Z_25_CLIP_MoveFun1"), 2);
}

// Level 1's solving swap takes the input lock and sets flag 29 itself,
// before the success label; Level 2 leaves both to its success hook.
TEST(SwapTiles, WhoSetsTheSolvedFlag) {
  for (const Panel p : {Panel{1, 25}, Panel{2, 34}}) {
    SCOPED_TRACE(p.zoom);
    TileZone zone(p.level, p.zoom);
    zone.plan.success_sets_flag = false;
    zone.to_panel();
    for (const auto& [a, b] : solution(zone.table)) zone.swap(a, b);
    ASSERT_TRUE(zone.tiles.solved());
    EXPECT_EQ(zone.level.flag(zone.plan.solved_flag), p.level == 1);
  }
}

}  // namespace
}  // namespace vm::test
