// What Marsh Keep's art has of its own, beyond what every drawn level's art
// is checked for: the contract covers the winch and reports its broken pieces
// by path, no zoom shot of a room covers another (the winch among them), every
// dial face shows its number, a lock shows a window per dial, every clue
// shows what its lock wants, as the lock's table holds it, in the lock's own
// colour; every shut thing that opens a close-up wears the magnifier, an
// empty slot is a dark hollow, what a thing gives never shows over its front
// while that fades, the cupboard's Take tag stands clear of its disc, and the
// gate stays in view under the escape card.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "levels/level3/level3_content.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_tables.hpp"
#include "platform/art_loader.hpp"
#include "platform/stage.hpp"
#include "level1_art_support.hpp"

namespace vm::level1_art_test {
namespace {

const engine::LevelContent& content() { return levels::level3_content(); }


std::string zoom_path(int n) {
  return "Level3Clip/Clip" + std::to_string(engine::room_of(content(), n)) + "/m" + std::to_string(n);
}
std::string inner_path(int n) { return zoom_path(n) + "/m" + std::to_string(n) + "_1"; }

const art::Symbol& at(const std::string& path) {
  const art::Symbol* s = symbol_at(game_pack(), path);
  if (!s) {
    ADD_FAILURE() << "no symbol at " << path;
    std::abort();
  }
  return *s;
}

// The texts a symbol shows on `frame`, its own and those of its children's
// first frames, one level down.
std::vector<std::string> texts_on(const art::Symbol& s, int frame) {
  std::vector<std::string> out;
  for (const art::Shape& sh : s.shapes)
    if (sh.kind == art::ShapeKind::Text && frame >= sh.first_frame && frame <= sh.last_frame) out.push_back(sh.text);
  for (const art::Placement& p : s.children)
    if (frame >= p.first_frame && frame <= p.last_frame)
      if (const art::Symbol* child = game_pack().find(p.symbol))
        for (const art::Shape& sh : child->shapes)
          if (sh.kind == art::ShapeKind::Text) out.push_back(sh.text);
  return out;
}

// The numbers of a code, in order, among `texts`.
bool shows_code(const std::vector<std::string>& texts, const std::vector<int>& code) {
  std::vector<std::string> want;
  for (int v : code) want.push_back(std::to_string(v));
  return std::search(texts.begin(), texts.end(), want.begin(), want.end()) != texts.end();
}

// ---------------------------------------------------------------- contract

TEST(Level3ArtContract, TheGamePackMeetsItAndItCoversEveryZoneItemAndTheWinch) {
  const art::Contract c = levels::level3_art_contract();
  EXPECT_EQ(art::check_contract(game_pack(), c), std::vector<std::string>{});
  std::set<std::string> paths;
  for (const auto& r : c.requirements) paths.insert(r.symbol_path);
  for (int n = 1; n <= 26; ++n) {
    const std::string path = std::string(levels::kLevel3ClipPath) + "/Clip" +
                             std::to_string(engine::room_of(content(), n)) + "/m" + std::to_string(n);
    EXPECT_TRUE(paths.count(path)) << path;
  }
  for (const auto& r : c.requirements)
    if (r.symbol_path == std::string(levels::kLevel3ClipPath) + "/PAN_MC/CONT_MC") {
      EXPECT_EQ(std::count(r.children.begin(), r.children.end(), "md21"), 1);
    }
}

TEST(Level3ArtContract, ReportsEachMissingPieceByItsPath) {
  struct Breakage {
    std::string symbol_path, child;
    const char* reported;
  };
  const Breakage cases[] = {{"Level3Clip/Clip4/m26", "hitMc", "MainGameMc3/Clip4/m26"},
                            {"Level3Clip/Clip4/m21/m21_2", "door1", "MainGameMc3/Clip4/m21/m21_2"},
                            {"Level3Clip/Clip1/m7/m7_1", "c9", "MainGameMc3/Clip1/m7/m7_1"},
                            {"Level3Clip/Clip4/m25/m25_1", "obj21_0", "MainGameMc3/Clip4/m25/m25_1"},
                            {"Level3Clip/IN_WIN_PAN/in_1", "obj19_0", "MainGameMc3/IN_WIN_PAN/in_1"}};
  for (const Breakage& b : cases) {
    art::Pack pack = game_pack();
    art::Symbol& s = pack.symbols.at(symbol_at(pack, b.symbol_path)->name);
    for (auto& p : s.children)
      if (p.name == b.child) p.name = b.child + "_gone";
    const std::string all = joined(art::check_contract(pack, levels::level3_art_contract()));
    EXPECT_NE(all.find(b.reported), std::string::npos) << b.child << ":\n" << all;
    EXPECT_NE(all.find(b.child), std::string::npos) << b.child << ":\n" << all;
  }
}

// ---------------------------------------------------------------- layout

class Level3Layout : public ::testing::Test {
 protected:
  Level3Layout() : stage_(game_pack(), "Level3Clip"), level_(stage_.root()) {}

  Stage stage_;
  ClipPtr level_;
};

TEST_F(Level3Layout, ZoomShotsOfARoomDoNotCoverOneAnother) {
  for (int room = 1; room <= 4; ++room) {
    level_->goto_and_stop(room + 1);
    std::vector<std::pair<int, Rect>> shown;
    for (int n : engine::room_zones(content(), room)) {
      ClipPtr room_clip = level_->child("Clip" + std::to_string(room));
      ClipPtr zoom = room_clip ? room_clip->child("m" + std::to_string(n)) : nullptr;
      ASSERT_TRUE(zoom) << n;
      for (const auto& [other, r] : shown)
        EXPECT_FALSE(zoom->bounds().overlaps(r)) << "zoom shots " << other << " and " << n << " overlap";
      shown.emplace_back(n, zoom->bounds());
    }
  }
}

// Before the winch turns, the cage hangs out of reach; the picture the winch
// shows when it has lowered it (obj21_0) hides the raised cage wholly, so
// the cage is seen in one place at a time.
TEST_F(Level3Layout, TheLoweredCageHidesTheRaisedOne) {
  level_->goto_and_stop(5);
  ClipPtr cage = level_->child("Clip4")->child("m" + std::to_string(levels::level3::kLateZoom));
  ASSERT_TRUE(cage);
  cage->goto_and_stop("a1");
  ClipPtr lowered = cage->child("obj21_0");
  ASSERT_TRUE(lowered);
  const Rect down = lowered->bounds();
  lowered->set_visible(false);
  const Rect up = cage->bounds();
  EXPECT_LT(up.bottom(), down.bottom() - 100) << "the cage hangs well above where it comes down";
  EXPECT_TRUE(up.x >= down.x && up.y >= down.y && up.right() <= down.right() && up.bottom() <= down.bottom())
      << "the raised cage shows beside the lowered one";
}

// The escape card comes to rest over the room once the gate has opened; the
// gate, open, stays in view beside it.
TEST_F(Level3Layout, TheOpenGateStandsClearOfTheEscapeCard) {
  Stage shell(game_pack(), "LevelCompleteShow");
  shell.root()->goto_and_stop(shell.root()->symbol().frames);
  ClipPtr card = shell.root()->child("card");
  ASSERT_TRUE(card);
  level_->goto_and_stop(2);
  ClipPtr gate = level_->child("Clip1")->child("m7");
  ASSERT_TRUE(gate);
  ClipPtr picture = gate->child("m7_2");
  ASSERT_TRUE(picture);
  picture->goto_and_stop("a2");
  EXPECT_FALSE(gate->bounds().overlaps(card->bounds()))
      << "gate (" << gate->bounds().x << ", " << gate->bounds().y << ", " << gate->bounds().w << " x "
      << gate->bounds().h << ") under the card (" << card->bounds().x << ", " << card->bounds().y << ", "
      << card->bounds().w << " x " << card->bounds().h << ")";
}

// ---------------------------------------------------------------- pictures and clues

TEST(Level3Pictures, EveryDialFaceShowsItsNumber) {
  for (const puzzles::DialLockTable& lock : levels::level3::puzzles().dial_locks) {
    for (int k = 1; k <= lock.dials; ++k) {
      const art::Symbol& dial = at(inner_path(lock.zoom) + "/c" + std::to_string(k));
      EXPECT_GE(dial.frames, lock.solution[static_cast<std::size_t>(k - 1)]) << "zoom shot " << lock.zoom;
      for (int f = 1; f <= dial.frames; ++f)
        EXPECT_EQ(texts_on(dial, f), std::vector<std::string>{std::to_string(f)}) << "frame " << f;
    }
  }
}

// Where each lock's code is found: the close-up that shows it once its clue
// has been found, or the window content.
const std::map<int, std::string> clue_of = {{4, "Level3Clip/IN_WIN_PAN/in_2"},
                                            {12, "Level3Clip/IN_WIN_PAN/in_3"},
                                            {13, inner_path(6)},
                                            {18, inner_path(9)},
                                            {22, inner_path(16)}};

TEST(Level3Pictures, EveryLockSCodeStandsWhereItsClueIsFound) {
  for (const puzzles::DialLockTable& lock : levels::level3::puzzles().dial_locks) {
    ASSERT_TRUE(clue_of.count(lock.zoom)) << lock.zoom;
    const art::Symbol& s = at(clue_of.at(lock.zoom));
    EXPECT_TRUE(shows_code(texts_on(s, s.frames), lock.solution)) << "zoom shot " << lock.zoom << "'s code";
  }
}

// Calls `visit` with each shape a symbol shows on `frame`: its own, and its
// children's (on their first frame), one level down.
template <typename Visit>
void for_each_shape_on(const art::Symbol& s, int frame, Visit visit) {
  const auto add = [&](const art::Symbol& from, int f) {
    for (const art::Shape& sh : from.shapes)
      if (f >= sh.first_frame && f <= sh.last_frame) visit(sh);
  };
  add(s, frame);
  for (const art::Placement& p : s.children)
    if (frame >= p.first_frame && frame <= p.last_frame)
      if (const art::Symbol* child = game_pack().find(p.symbol)) add(*child, 1);
}

// The colours of a symbol's outlined rounded panels on `frame`.
std::vector<art::Color> panel_edges(const art::Symbol& s, int frame) {
  std::vector<art::Color> out;
  for_each_shape_on(s, frame, [&](const art::Shape& sh) {
    if (sh.kind == art::ShapeKind::RoundRect && sh.stroke) out.push_back(*sh.stroke);
  });
  return out;
}

// Each dial lock looks its own: its dials are edged in a colour no other
// lock's dials have, and the clue to its code shows its tiles in that colour.
TEST(Level3Pictures, EachDialLockHasItsOwnColourAndItsClueShowsIt) {
  std::map<int, art::Color> colour_of;
  for (const puzzles::DialLockTable& lock : levels::level3::puzzles().dial_locks) {
    const std::vector<art::Color> dial = panel_edges(at(inner_path(lock.zoom) + "/c1"), 1);
    ASSERT_FALSE(dial.empty()) << "zoom shot " << lock.zoom;
    const art::Color mine = dial.back();
    for (const auto& [other, c] : colour_of) EXPECT_FALSE(c == mine) << "zoom shots " << other << " and " << lock.zoom;
    colour_of[lock.zoom] = mine;
    const art::Symbol& clue = at(clue_of.at(lock.zoom));
    const std::vector<art::Color> tiles = panel_edges(clue, clue.frames);
    EXPECT_GE(std::count(tiles.begin(), tiles.end(), mine), static_cast<long>(lock.dials))
        << "zoom shot " << lock.zoom << "'s clue shows a tile of its colour per dial";
  }
}

// The windows of a lock's dial plate on `frame`: plain bone-white boxes.
int dial_windows(const art::Symbol& s, int frame) {
  const art::Color bone{0xec, 0xe3, 0xcc, 255};
  int n = 0;
  for_each_shape_on(s, frame, [&](const art::Shape& sh) {
    n += sh.kind == art::ShapeKind::Rect && sh.fill == bone && !sh.stroke;
  });
  return n;
}

// A dial lock shows as many windows as it has dials, shut in the room and on
// its close-up, whatever its table says the count is.
TEST(Level3Pictures, EachDialLockShowsAWindowPerDial) {
  for (const puzzles::DialLockTable& lock : levels::level3::puzzles().dial_locks) {
    EXPECT_EQ(dial_windows(at(zoom_path(lock.zoom)), 1), lock.dials) << "zoom shot " << lock.zoom << " in the room";
    EXPECT_EQ(dial_windows(at(inner_path(lock.zoom)), 1), lock.dials) << "zoom shot " << lock.zoom << "'s close-up";
  }
}

// Whether a symbol on `frame`, or a child shown then (on the child's first
// frame, all the way down), draws the magnifier: a navy lens ringed in amber.
bool wears_magnifier(const art::Symbol& s, int frame) {
  const art::Color navy{0x14, 0x22, 0x31, 255}, amber{0xe9, 0xc4, 0x6a, 255};
  for (const art::Shape& sh : s.shapes)
    if (sh.kind == art::ShapeKind::Ellipse && sh.fill == navy && sh.stroke == amber && frame >= sh.first_frame &&
        frame <= sh.last_frame)
      return true;
  for (const art::Placement& p : s.children)
    if (frame >= p.first_frame && frame <= p.last_frame)
      if (const art::Symbol* child = game_pack().find(p.symbol); child && wears_magnifier(*child, 1)) return true;
  return false;
}

// Every zoom shot shut in the room wears the magnifier, since a press there
// opens its close-up; the cage wears it on the picture of it lowered, the
// one that shows once it can be opened, and not hanging out of reach.
TEST(Level3Pictures, EveryShutZoomShotWearsTheMagnifier) {
  for (int n = 1; n <= levels::level3::kRoomTarget - 1; ++n)
    EXPECT_TRUE(wears_magnifier(at(zoom_path(n)), 1)) << "zoom shot " << n;
  const art::Symbol& cage = at(zoom_path(levels::level3::kLateZoom));
  const art::Placement* lowered = placement(cage, "obj21_0");
  ASSERT_TRUE(lowered);
  EXPECT_TRUE(wears_magnifier(*game_pack().find(lowered->symbol), 1)) << "the lowered cage";
  EXPECT_FALSE(lowered->visible) << "the lowered cage shows only once the winch has turned";
}

// A slot shows the item that fits as a dark hollow of its shape, edged in its
// colours: nothing in it is filled bright, or it reads as the item lying
// there to be taken.
TEST(Level3Pictures, AnEmptySlotIsADarkHollowNotTheItem) {
  int slots = 0;
  for (const auto& [name, symbol] : game_pack().symbols) {
    if (name.rfind("L3Slot", 0) != 0) continue;
    ++slots;
    for (const art::Shape& sh : symbol.shapes) {
      if (!sh.fill) continue;
      const float light = (0.299f * sh.fill->r + 0.587f * sh.fill->g + 0.114f * sh.fill->b) * sh.fill->a / 255;
      EXPECT_LT(light, 30) << name << " has a bright part";
      EXPECT_TRUE(sh.stroke) << name << " has a part without an edge";
    }
  }
  EXPECT_GE(slots, 10);
}

// The alpha a placement draws its child with on `frame` (0 off its frames).
float alpha_on(const art::Placement& p, int frame) {
  if (frame < p.first_frame || frame > p.last_frame) return 0;
  for (std::size_t i = p.keys.size(); i-- > 0;) {
    const art::Keyframe& k = p.keys[i];
    if (k.frame > frame) continue;
    if (!k.tween || i + 1 == p.keys.size()) return k.alpha;
    const art::Keyframe& next = p.keys[i + 1];
    return k.alpha + (next.alpha - k.alpha) * static_cast<float>(frame - k.frame) / static_cast<float>(next.frame - k.frame);
  }
  return 0;
}

// While a thing's open look fades in over its shut front (a dial plate, a
// lid), nothing it gives is drawn over the two half-seen pictures; it shows
// once the open look stands whole.
TEST(Level3Pictures, NothingShowsOverAFrontWhileItFades) {
  for (int n = 1; n < levels::level3::kRoomTarget; ++n) {
    const art::Symbol* inner = symbol_at(game_pack(), inner_path(n));
    ASSERT_TRUE(inner) << n;
    for (const art::Placement& look : inner->children) {
      if (look.symbol.rfind("L3Open", 0) != 0) continue;
      for (const art::Placement& item : inner->children) {
        if (item.symbol.rfind("L3Pick", 0) != 0) continue;
        for (int f = look.first_frame; f <= look.last_frame; ++f) {
          const float a = alpha_on(look, f);
          if (a > 0.01f && a < 0.99f) {
            EXPECT_EQ(alpha_on(item, f), 0) << "zoom shot " << n << ": " << item.symbol << " on frame " << f
                                            << " over " << look.symbol << " at alpha " << a;
          }
        }
      }
    }
  }
}

// Once the cupboard's disc can be taken in the room it wears a ring and a
// "Take" tag; the tag stands below the disc and its ring, so both read.
TEST(Level3Pictures, TheTakeTagStandsBelowTheDiscItNames) {
  Stage stage(game_pack(), "L3CupboardTake");
  std::optional<Rect> tag;
  std::vector<Rect> disc;
  for (const art::Shape& sh : stage.root()->symbol().shapes) {
    const float edge = sh.stroke ? sh.stroke_width / 2 : 0;
    const Rect box{sh.x - edge, sh.y - edge, sh.w + 2 * edge, sh.h + 2 * edge};
    if (sh.kind == art::ShapeKind::Text && sh.text == "Take") tag = box;
    if (sh.kind == art::ShapeKind::Ellipse) disc.push_back(box);
  }
  for (const ClipPtr& child : stage.root()->children()) disc.push_back(child->bounds());
  ASSERT_TRUE(tag);
  ASSERT_GE(disc.size(), 2u) << "the ring and the disc";
  for (const Rect& r : disc) EXPECT_FALSE(tag->overlaps(r)) << "the tag lies across the disc or its ring";
}

// The gate's tally fills a dot per press while the try is right; once a
// wrong press has spoilt it, the tally stops counting: presses that follow
// (the game still counts them) add no dots.
TEST(Level3Pictures, TheStudTallyStopsFillingOnceTheTryIsSpoilt) {
  const int k = static_cast<int>(levels::level3::puzzles().ordered_press_locks.front().order.size());
  const art::Symbol* tally = game_pack().find("L3Tally");
  ASSERT_TRUE(tally);
  const auto filled_dots = [&](int frame) {
    int n = 0;
    for (const art::Shape& sh : tally->shapes)
      n += sh.kind == art::ShapeKind::Ellipse && sh.fill && sh.fill->a > 0 && frame >= sh.first_frame &&
           frame <= sh.last_frame;
    return n;
  };
  for (int n = 0; n <= k; ++n) {
    EXPECT_EQ(filled_dots(1 + n), n) << n << " presses, the try still right";
    EXPECT_EQ(filled_dots(1 + n + k + 1), 0) << n << " presses, the try spoilt";
  }
}

TEST(Level3Pictures, TheChalkBoardMarksTheGateStudsInTheirOrder) {
  const puzzles::OrderedPressTable& lock = levels::level3::puzzles().ordered_press_locks.front();
  const art::Symbol& board = at(inner_path(19));
  const art::Symbol& studs = at(inner_path(7));
  for (std::size_t i = 0; i < lock.order.size(); ++i) {
    const art::Placement* stud = placement(studs, "c" + std::to_string(lock.order[i]));
    ASSERT_TRUE(stud);
    const Point p = placed_at(*stud);
    bool marked = false;
    for (const art::Shape& sh : board.shapes)
      marked = marked || (sh.kind == art::ShapeKind::Text && sh.text == std::to_string(i + 1) &&
                          p.x >= sh.x && p.x <= sh.x + sh.w && p.y >= sh.y && p.y <= sh.y + sh.h);
    EXPECT_TRUE(marked) << "press " << i + 1 << " (stud c" << lock.order[i] << ") is not marked where the stud stands";
  }
}

}  // namespace
}  // namespace vm::level1_art_test
