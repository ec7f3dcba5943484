// What the pictures tell the player: every item and every dial position looks
// different, the ball board's grooves run the way its arrows move the ball,
// the tiles stand in their chain of neighbours and spell the carved word when
// solved, and the locket shows the number lock's code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "level1_art_support.hpp"
#include "levels/level1/level1_tables.hpp"

namespace vm::level1_art_test {
namespace {

// What a symbol draws on one frame, as text: shapes and placed children.
std::string drawing(const art::Symbol& s, int frame) {
  std::string out;
  for (const art::Shape& sh : s.shapes) {
    if (frame < sh.first_frame || frame > sh.last_frame) continue;
    out += std::to_string(static_cast<int>(sh.kind)) + ":" + std::to_string(sh.x) + "," + std::to_string(sh.y) + "," +
           std::to_string(sh.w) + "," + std::to_string(sh.h) + "," + sh.text + ",";
    for (const Point& q : sh.points) out += std::to_string(q.x) + " " + std::to_string(q.y) + " ";
    if (sh.fill) out += "," + std::to_string(sh.fill->r) + "." + std::to_string(sh.fill->g) + "." + std::to_string(sh.fill->b);
    out += ";";
  }
  for (const art::Placement& p : s.children)
    if (frame >= p.first_frame && frame <= p.last_frame) out += p.symbol + "@" + std::to_string(p.keys.front().x) + ";";
  return out;
}

std::vector<std::string> texts_on(const art::Symbol& s, int frame) {
  std::vector<std::string> out;
  for (const art::Shape& sh : s.shapes)
    if (sh.kind == art::ShapeKind::Text && frame >= sh.first_frame && frame <= sh.last_frame) out.push_back(sh.text);
  return out;
}

TEST(Level1Pictures, EveryItemHasItsOwnPictureInThePanelAndTheProxy) {
  const art::Symbol* content = symbol_at(game_pack(), "Level1Clip/PAN_MC/CONT_MC");
  const art::Symbol* proxy = symbol_at(game_pack(), "Level1Clip/called");
  ASSERT_TRUE(content && proxy);
  std::set<std::string> pictures;
  for (int i = 1; i <= 20; ++i) {
    const art::Placement* md = placement(*content, "md" + std::to_string(i));
    ASSERT_TRUE(md) << i;
    pictures.insert(drawing(*game_pack().find(md->symbol), 1));
    bool proxy_shows_it = false;
    for (const art::Placement& p : proxy->children)
      proxy_shows_it = proxy_shows_it || (p.symbol == md->symbol && p.first_frame == i && p.last_frame == i);
    EXPECT_TRUE(proxy_shows_it) << "the drag proxy's frame " << i << " does not show md" << i << "'s picture";
  }
  EXPECT_EQ(pictures.size(), 20u) << "two items look alike";
}

TEST(Level1Pictures, EveryDialPositionLooksDifferent) {
  for (const auto& lock : levels::level1::dial_lock_tables()) {
    const std::string inner = "Level1Clip/Clip" + std::to_string(room_of(lock.zoom)) + "/m" + std::to_string(lock.zoom) +
                              "/m" + std::to_string(lock.zoom) + "_1";
    for (int k = 1; k <= lock.dials; ++k) {
      const art::Symbol* dial = symbol_at(game_pack(), inner + "/c" + std::to_string(k));
      ASSERT_TRUE(dial) << inner << "/c" << k;
      const int positions = lock.counter ? lock.solution.front() : lock.positions;
      std::set<std::string> looks;
      for (int f = 1; f <= positions; ++f) looks.insert(drawing(*dial, f));
      EXPECT_EQ(static_cast<int>(looks.size()), positions) << inner << "/c" << k;
    }
  }
}

Point unit(Point from, Point to) {
  const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  return len > 0 ? Point{dx / len, dy / len} : Point{0, 0};
}

bool same_way(Point a, Point b) { return std::fabs(a.x - b.x) < 0.05f && std::fabs(a.y - b.y) < 0.05f; }

TEST(Level1Pictures, EachArrowOfTheBoardMovesTheBallTheWayItPoints) {
  const art::Symbol& board = inner_symbol(7);
  const puzzles::ArrowBallTable table = levels::level1::board_table();
  auto spot = [&](int s) { return placed_at(*placement(board, "c" + std::to_string(s))); };
  Point centre{0, 0};
  for (int k = 1; k <= 4; ++k) {
    const Point p = placed_at(*placement(board, "d" + std::to_string(k)));
    centre = {centre.x + p.x / 4, centre.y + p.y / 4};
  }
  for (int k = 1; k <= 4; ++k) {
    const Point points = unit(centre, placed_at(*placement(board, "d" + std::to_string(k))));
    const auto& moves = table.arrows[static_cast<std::size_t>(k - 1)];
    for (std::size_t s = 0; s < moves.size(); ++s)
      for (int t : moves[s])
        EXPECT_TRUE(same_way(unit(spot(static_cast<int>(s) + 1), spot(t)), points))
            << "arrow d" << k << " moves the ball from spot " << s + 1 << " to spot " << t << " against its look";
  }
  const Point ball = placed_at(*placement(board, "b1"));
  int under_ball = 0;
  for (int s = 1; s <= table.spots; ++s) under_ball += std::hypot(ball.x - spot(s).x, ball.y - spot(s).y) < 1 ? s : 0;
  EXPECT_GT(under_ball, 0) << "the ball must start on a spot";
  EXPECT_NE(under_ball, table.target_spot);
}

TEST(Level1Pictures, TilesStandInTheirChainAndSpellTheCarvedWord) {
  const art::Symbol& panel = inner_symbol(25);
  const puzzles::SwapTilesTable table = levels::level1::tiles_table();
  const int count = static_cast<int>(table.targets.size());
  std::vector<int> by_x;
  for (int k = 1; k <= count; ++k) by_x.push_back(k);
  auto x_of = [&](int k) { return placed_at(*placement(panel, "m" + std::to_string(k))).x; };
  std::sort(by_x.begin(), by_x.end(), [&](int a, int b) { return x_of(a) < x_of(b); });
  auto rank = [&](int k) { return static_cast<int>(std::find(by_x.begin(), by_x.end(), k) - by_x.begin()); };
  for (int k = 1; k <= count; ++k)
    for (int j : table.neighbours[static_cast<std::size_t>(k - 1)])
      EXPECT_EQ(std::abs(rank(k) - rank(j)), 1) << "tiles " << k << " and " << j << " swap but are not side by side";
  const art::Symbol* tile = symbol_at(game_pack(), "Level1Clip/Clip4/m25/m25_1/m1");
  ASSERT_TRUE(tile);
  std::string word;
  for (int k : by_x) {
    const auto letters = texts_on(*tile, table.targets[static_cast<std::size_t>(k - 1)]);
    ASSERT_EQ(letters.size(), 1u);
    word += letters.front();
  }
  const auto carved = texts_on(panel, panel.frame_of("a4"));
  EXPECT_NE(std::find(carved.begin(), carved.end(), word), carved.end()) << "the panel does not show " << word;
}

TEST(Level1Pictures, TheLocketShowsTheNumberLockCode) {
  const auto lock = levels::level1::dial_lock_table(14);
  ASSERT_FALSE(lock.solution.empty());
  std::string code;
  for (int d : lock.solution) code += std::to_string(d);
  const art::Symbol* locket = symbol_at(game_pack(), "Level1Clip/IN_WIN_PAN/in_2");
  ASSERT_TRUE(locket);
  std::string shown;
  for (const std::string& t : texts_on(*locket, locket->frame_of("a3")))
    for (char ch : t)
      if (ch >= '0' && ch <= '9') shown += ch;
  EXPECT_EQ(shown, code);
  const art::Symbol* wheel = symbol_at(game_pack(), "Level1Clip/Clip2/m14/m14_1/c1");
  ASSERT_TRUE(wheel);
  for (int f = 1; f <= lock.positions; ++f) {
    const auto digits = texts_on(*wheel, f);
    EXPECT_NE(std::find(digits.begin(), digits.end(), std::to_string(f)), digits.end()) << "wheel frame " << f;
  }
}

}  // namespace
}  // namespace vm::level1_art_test
