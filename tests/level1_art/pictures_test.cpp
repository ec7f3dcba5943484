// What the pictures tell the player: every item and every dial position looks
// different, the ball board's grooves run the way its arrows move the ball,
// the tiles stand in their chain of neighbours and spell the carved word when
// solved, and the locket shows the number lock's code; the mill's dial locks
// show a window per dial, no item it uses looks like one of its clue cards,
// and its spots for a closer look wear the magnifier.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "level1_art_support.hpp"
#include "levels/kit/null_kit.hpp"
#include "levels/level1/level1_tables.hpp"
#include "levels/level2/level2_tables.hpp"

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

class LevelPictures : public ::testing::TestWithParam<LevelArt> {};

TEST_P(LevelPictures, EveryItemHasItsOwnPictureInThePanelAndTheProxy) {
  const int items = GetParam().content->GME_TOTAL;
  const art::Symbol* content = symbol_at(game_pack(), GetParam().clip + "/PAN_MC/CONT_MC");
  const art::Symbol* proxy = symbol_at(game_pack(), GetParam().clip + "/called");
  ASSERT_TRUE(content && proxy);
  std::set<std::string> pictures;
  for (int i = 1; i <= items; ++i) {
    const art::Placement* md = placement(*content, "md" + std::to_string(i));
    ASSERT_TRUE(md) << i;
    pictures.insert(drawing(*game_pack().find(md->symbol), 1));
    bool proxy_shows_it = false;
    for (const art::Placement& p : proxy->children)
      proxy_shows_it = proxy_shows_it || (p.symbol == md->symbol && p.first_frame == i && p.last_frame == i);
    EXPECT_TRUE(proxy_shows_it) << "the drag proxy's frame " << i << " does not show md" << i << "'s picture";
  }
  EXPECT_EQ(pictures.size(), static_cast<std::size_t>(items)) << "two items look alike";
}

INSTANTIATE_TEST_SUITE_P(DrawnLevels, LevelPictures, ::testing::ValuesIn(drawn_levels()),
                         [](const auto& param_info) { return "Level" + std::to_string(param_info.param.level); });

// Fenwick Mill's dials step through their own frames: each must reach its
// target, and every frame must look different.
TEST(Level2Pictures, EveryDialReachesItsTargetAndEveryPositionLooksDifferent) {
  const LevelArt& mill = drawn_levels()[1];
  for (const auto& lock : levels::level2::puzzles().dial_locks) {
    const art::Symbol& inner = inner_symbol(mill, lock.zoom);
    for (int k = 1; k <= lock.dials; ++k) {
      const art::Placement* c = placement(inner, "c" + std::to_string(k));
      ASSERT_TRUE(c) << "zoom shot " << lock.zoom << " c" << k;
      const art::Symbol& dial = *game_pack().find(c->symbol);
      EXPECT_GE(dial.frames, lock.solution[static_cast<std::size_t>(k - 1)]) << "zoom shot " << lock.zoom << " c" << k;
      std::set<std::string> looks;
      for (int f = 1; f <= dial.frames; ++f) looks.insert(drawing(dial, f));
      EXPECT_EQ(static_cast<int>(looks.size()), dial.frames) << "zoom shot " << lock.zoom << " c" << k;
    }
  }
}

// The numbers on the clue cards, in the order they are drawn, on the last
// frame of the close-up or window content whose task sets the lock's gate.
std::vector<std::string> clue_numbers(const art::Symbol& s) {
  std::vector<std::string> out;
  for (const std::string& t : texts_on(s, s.frames))
    if (t.size() == 1 && t[0] >= '1' && t[0] <= '9') out.push_back(t);
  return out;
}

std::vector<std::string> as_text(const std::vector<int>& v) {
  std::vector<std::string> out;
  for (int n : v) out.push_back(std::to_string(n));
  return out;
}

TEST(Level2Pictures, TheNumberCluesShowEachLocksCodeWhereItsGateIsSet) {
  namespace l2 = levels::level2;
  const LevelArt& mill = drawn_levels()[1];
  const auto& p = l2::puzzles();
  // Gate flag -> the symbol that shows its clue, and the numbers it must show.
  std::vector<std::pair<int, std::vector<int>>> codes;
  for (const auto& d : p.dial_locks)
    if (*std::max_element(d.solution.begin(), d.solution.end()) > 2) codes.push_back({d.gate_flag, d.solution});
  for (const auto& t : p.two_stage_locks) codes.push_back({t.gate_flag, {t.first_target, t.second_target}});
  for (const auto& o : p.ordered_press_locks)
    if (o.buttons > 1) codes.push_back({o.gate_flag, o.order});
  ASSERT_GE(codes.size(), 10u);
  for (const auto& [gate, code] : codes) {
    const art::Symbol* where = nullptr;
    for (const l2::WindowFrame& w : l2::window_frames())
      if (w.flag == gate) where = symbol_at(game_pack(), "Level2Clip/IN_WIN_PAN/in_" + std::to_string(w.frame));
    for (const l2::ItemUse& u : l2::item_uses())
      if (u.flag == gate && u.form == engine::UseForm::Zoom) where = &inner_symbol(mill, u.place);
    levels::kit::NullKit kit;
    for (const engine::ZoneTable& z : mill.content->zones(kit))
      for (const engine::InnerHook& h : z.inner)
        if (h.set_flag == gate) where = &inner_symbol(mill, z.zoom);
    ASSERT_TRUE(where) << "no task sets gate flag " << gate;
    EXPECT_EQ(clue_numbers(*where), as_text(code)) << "the clue of gate flag " << gate;
  }
}

// The windows of a dial plate a symbol draws on `frame`, its own and those
// of the children placed on it, all the way down: for digit dials,
// bone-white boxes with a thin dark rim; for lamp dials, round iron lamps,
// unlit.
int dial_windows(const art::Symbol& s, int frame, bool lamps) {
  const art::Color bone{0xef, 0xe6, 0xcf, 255}, iron{0x3b, 0x4a, 0x52, 255};
  int n = 0;
  for (const art::Shape& sh : s.shapes) {
    if (frame < sh.first_frame || frame > sh.last_frame || !sh.stroke) continue;
    n += lamps ? sh.kind == art::ShapeKind::Ellipse && sh.fill == iron && sh.stroke_width == 2
               : sh.kind == art::ShapeKind::Rect && sh.fill == bone && sh.stroke_width == 1.5f;
  }
  for (const art::Placement& p : s.children)
    if (frame >= p.first_frame && frame <= p.last_frame)
      if (const art::Symbol* child = game_pack().find(p.symbol)) n += dial_windows(*child, 1, lamps);
  return n;
}

std::string mill_zoom_path(int n) {
  return "Level2Clip/Clip" + std::to_string(engine::room_of(*drawn_levels()[1].content, n)) + "/m" + std::to_string(n);
}

bool lock_looked_at_closer(int zoom) {
  levels::kit::NullKit kit;
  const auto zones = drawn_levels()[1].content->zones(kit);
  const auto& inner = zones[static_cast<std::size_t>(zoom - 1)].inner;
  return std::any_of(inner.begin(), inner.end(), [](const engine::InnerHook& h) { return h.click == engine::Click::SubZoom; });
}

// The outline of each shape a symbol draws on `frame`, its colours left out.
std::set<std::string> outlines(const art::Symbol& s, int frame) {
  std::set<std::string> out;
  for (const art::Shape& sh : s.shapes) {
    if (frame < sh.first_frame || frame > sh.last_frame || sh.kind == art::ShapeKind::Text) continue;
    std::string o = std::to_string(static_cast<int>(sh.kind)) + ":" + std::to_string(sh.x) + "," + std::to_string(sh.y) +
                    "," + std::to_string(sh.w) + "," + std::to_string(sh.h) + ",";
    for (const Point& q : sh.points) o += std::to_string(q.x) + " " + std::to_string(q.y) + " ";
    out.insert(o);
  }
  return out;
}

// The mill's clue cards are the items whose examine window shows a lock's
// code. An item the player uses somewhere is no clue: its panel picture
// shares no outline (card, lines, sign) with any clue card, so it is never
// taken for the card of a lock that bears the same sign.
TEST(Level2Pictures, NoItemThatIsUsedLooksLikeAClueCard) {
  namespace l2 = levels::level2;
  const art::Symbol* panel = symbol_at(game_pack(), "Level2Clip/PAN_MC/CONT_MC");
  ASSERT_TRUE(panel);
  auto picture = [&](int item) -> const art::Symbol& {
    const art::Placement* md = placement(*panel, "md" + std::to_string(item));
    EXPECT_TRUE(md) << item;
    return *game_pack().find(md->symbol);
  };
  std::set<int> gates;
  const auto& p = l2::puzzles();
  for (const auto& d : p.dial_locks) gates.insert(d.gate_flag);
  for (const auto& t : p.two_stage_locks) gates.insert(t.gate_flag);
  for (const auto& o : p.ordered_press_locks) gates.insert(o.gate_flag);
  std::set<int> cards;
  for (const l2::WindowFrame& w : l2::window_frames())
    if (gates.count(w.flag)) cards.insert(w.item);
  ASSERT_GE(cards.size(), 2u);
  // The look of a clue card: what two of them draw alike (the paper, its
  // lines), and not the slot every item stands in.
  std::map<std::string, int> seen;
  for (int card : cards)
    for (const std::string& o : outlines(picture(card), 1)) ++seen[o];
  std::set<std::string> card_look;
  for (const auto& [o, n] : seen)
    if (n >= 2) card_look.insert(o);
  std::set<std::string> every_item = outlines(picture(1), 1);
  for (int i = 2; i <= drawn_levels()[1].content->GME_TOTAL; ++i) {
    std::set<std::string> kept;
    const std::set<std::string> all = outlines(picture(i), 1);
    std::set_intersection(every_item.begin(), every_item.end(), all.begin(), all.end(), std::inserter(kept, kept.end()));
    every_item = kept;
  }
  for (const std::string& o : every_item) card_look.erase(o);
  ASSERT_FALSE(card_look.empty()) << "the clue cards share no look";
  int used = 0;
  for (const l2::ItemUse& u : l2::item_uses()) {
    ASSERT_FALSE(cards.count(u.item)) << "item " << u.item << " is both used and a clue card";
    for (const std::string& o : outlines(picture(u.item), 1))
      EXPECT_FALSE(card_look.count(o)) << "item " << u.item << " is drawn as a clue card: " << o;
    ++used;
  }
  EXPECT_GE(used, 10);
}

// A dial lock shows one window per dial, shut in the room, of the kind its
// close-up turns (a lamp for each lamp dial, a box for each digit dial, and
// none of the other kind); one looked at closer shows them on the cover of
// its close-up too (the mill door among them, which is no box).
TEST(Level2Pictures, EachDialLockShowsAWindowPerDial) {
  for (const auto& lock : levels::level2::puzzles().dial_locks) {
    const bool lamps = std::all_of(lock.solution.begin(), lock.solution.end(), [](int v) { return v <= 2; });
    const art::Symbol* room = symbol_at(game_pack(), mill_zoom_path(lock.zoom));
    ASSERT_TRUE(room) << "zoom shot " << lock.zoom;
    EXPECT_EQ(dial_windows(*room, 1, lamps), lock.dials) << "zoom shot " << lock.zoom << " in the room";
    EXPECT_EQ(dial_windows(*room, 1, !lamps), 0) << "zoom shot " << lock.zoom << " in the room";
    if (!lock_looked_at_closer(lock.zoom)) continue;
    const art::Symbol* cover = game_pack().find("L2Cover" + std::to_string(lock.zoom));
    ASSERT_TRUE(cover) << "zoom shot " << lock.zoom << " has no cover";
    EXPECT_EQ(dial_windows(*cover, 1, lamps), lock.dials) << "zoom shot " << lock.zoom << "'s cover on its close-up";
    EXPECT_EQ(dial_windows(*cover, 1, !lamps), 0) << "zoom shot " << lock.zoom << "'s cover on its close-up";
  }
}

// A spot that opens a closer look wears the magnifier, and nothing on its
// frame looks like a socket to drop an item in: the socket is in the
// closer look.
TEST(Level2Pictures, ASpotThatOpensACloserLookLooksLikeOneNotLikeASocket) {
  const LevelArt& mill = drawn_levels()[1];
  levels::kit::NullKit kit;
  int spots = 0;
  for (const engine::ZoneTable& z : mill.content->zones(kit)) {
    const art::Symbol& in = inner_symbol(mill, z.zoom);
    for (const engine::InnerHook& h : z.inner) {
      if (h.click != engine::Click::SubZoom) continue;
      const int f = in.frame_of(h.label);
      ASSERT_GT(f, 0) << "zoom shot " << z.zoom << " has no label " << h.label;
      bool closer = false, socket = false;
      for (const art::Placement& p : in.children) {
        if (f < p.first_frame || f > p.last_frame) continue;
        if (p.name == "clickmc") closer = p.symbol.find("CloserSpot") != std::string::npos;
        socket = socket || p.symbol.rfind("L2Socket", 0) == 0;
      }
      EXPECT_TRUE(closer) << "zoom shot " << z.zoom << "'s spot on " << h.label << " wears no magnifier";
      EXPECT_FALSE(socket) << "zoom shot " << z.zoom << " shows a socket on " << h.label << ", before its closer look";
      ++spots;
    }
  }
  EXPECT_GE(spots, 2);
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
