// Level 3's tables read as a whole: the engine accepts them, zoom shot 25
// starts shut, every item is found once and leaves the panel once, every
// use lands on a waiting state, and flags 1 to 33 each have a setter.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/level_content.hpp"
#include "levels/level3/level3_content.hpp"
#include "levels/level3/level3_tables.hpp"
#include "levels/kit/null_kit.hpp"
#include "tests/shared/level_tables.hpp"
#include "levels/level3/level3_puzzles.hpp"

namespace vm::test {
namespace {

namespace l3 = levels::level3;
namespace kit = levels::kit;
using engine::Ref;

class Level3Tables : public ::testing::Test {
 protected:
  const engine::LevelContent& content = levels::level3_content();
  levels::kit::NullKit kit;
  std::vector<engine::ZoneTable> zones = content.zones(kit);
  std::vector<engine::WindowTable> windows = content.windows(kit);

  // Every place an item is offered, as "zone/label" or "window k/label".
  std::multimap<int, std::string> offers() const {
    std::multimap<int, std::string> out;
    for (const auto& z : zones)
      for (const auto& h : z.inner)
        for (int item : h.pickups) out.insert({item, "zone " + std::to_string(z.zoom) + "/" + h.label});
    for (const auto& w : windows)
      for (const auto& h : w.content)
        for (int item : h.pickups) out.insert({item, "window " + std::to_string(w.frame) + "/" + h.label});
    out.insert({kit::by_zoom(l3::puzzles().doors, 21)->pickup_item, "door1"});
    return out;
  }
};

TEST_F(Level3Tables, ContentIsSoundForTheEngine) {
  EXPECT_EQ(engine::check_content(content), std::vector<std::string>{});
  EXPECT_EQ(content.level, 3);
  EXPECT_EQ(content.store_name, "Vellmoor_03");
  EXPECT_EQ(content.GME_TOTAL, 21);
  EXPECT_EQ(content.flag_count, 40);
  EXPECT_EQ(content.zoom_count, 25);
  EXPECT_EQ(content.exit_flag, 10);
  EXPECT_EQ(zones.size(), 26u) << "25 zoom shots and the room target";
  EXPECT_EQ(engine::room_zones(content, 4), (std::vector<int>{19, 20, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(engine::room_of(content, 13), 2);
  EXPECT_EQ(engine::room_of(content, 14), 3);
}

// Right leads on, left back; the last room has no way right, the first none left.
TEST_F(Level3Tables, RoomsStandInARow) {
  EXPECT_EQ(content.GME_LBLARR[2], (std::vector<std::string>{"", engine::kRoom2, "", "", ""}));
  EXPECT_EQ(content.GME_LBLARR[4], (std::vector<std::string>{"", engine::kRoom4, engine::kRoom2, "", ""}));
  EXPECT_EQ(content.GME_LBLARR[5], (std::vector<std::string>{"", "", engine::kRoom3, "", ""}));
  EXPECT_EQ(content.GME_BTNARR[2], (engine::Row{0, 1, 0, 0, 0}));
  EXPECT_EQ(content.GME_BTNARR[3], (engine::Row{0, 1, 1, 0, 0}));
  EXPECT_EQ(content.GME_BTNARR[5], (engine::Row{0, 0, 1, 0, 0}));
  EXPECT_EQ(content.GME_BTNARR.size(), 6u);
}

TEST_F(Level3Tables, ANewGameStartsWithZoomShot25Shut) {
  engine::LevelState s = engine::fresh_state(content);
  engine::Row want(26, 0);
  want[25] = 1;
  EXPECT_EQ(s.COMPLETE_ARR, want);
  EXPECT_EQ(s.HIT_ID_ARR, engine::Row(41, 0));
  EXPECT_EQ(s.OBJECTTAKE_ARR.size(), 22u);
  // A game that opened it does not leave it open for the next one.
  s.set_complete(25, false);
  EXPECT_TRUE(engine::fresh_state(content).complete(25));
}

TEST_F(Level3Tables, EveryItemIsFoundInOnePlace) {
  const auto all = offers();
  for (int item = 1; item <= 21; ++item) EXPECT_EQ(all.count(item), 1u) << "item " << item;
  EXPECT_EQ(all.size(), 21u);
  EXPECT_EQ(all.find(19)->second, "window 1/a3");
  EXPECT_EQ(all.find(21)->second, "zone 25/a1");
}

// Examined items leave by a lock (10, 21) or by what is taken out of them
// (1); every other item is used up on its one target.
TEST_F(Level3Tables, EveryItemLeavesThePanelOnce) {
  std::map<int, int> spliced;
  for (const auto& z : zones)
    for (const auto& h : z.inner)
      if (h.splice_item) ++spliced[h.splice_item];
  EXPECT_EQ(spliced, (std::map<int, int>{{10, 1}, {21, 1}}));
  EXPECT_EQ(content.GME_IN_WIN_ARR, (std::vector<int>{0, 1, 10, 21}));
  EXPECT_EQ(content.GME_IN_WIN_OBJ_ARR[1], (engine::CollectRule{{0}, {19}}));
  for (int item = 1; item <= 21; ++item) {
    const engine::UseRecord& u = content.OBJECT_PROC_ARR[static_cast<std::size_t>(item)];
    const bool examined = std::count(content.GME_IN_WIN_ARR.begin(), content.GME_IN_WIN_ARR.end(), item) == 1;
    EXPECT_EQ(u.form == engine::UseForm::None, examined) << "item " << item;
    if (!examined) {
      EXPECT_EQ(u.targets.size(), 1u) << "item " << item;
    }
  }
  EXPECT_EQ(content.OBJECT_PROC_ARR[3].form, engine::UseForm::Room);
}

// An item fits where its zone waits for it, and its use plays on into an
// animation that holds the input lock; reopened, the zone skips past the wait.
TEST_F(Level3Tables, EveryUseLandsOnAWaitBeforeAnAnimation) { expect_every_use_lands_on_a_wait(content, zones); }

// Flags 1 to 33 each have a setter; 34 to 40 are never set. Flag 30 is set
// by the room target's last step, which the tables cannot show.
TEST_F(Level3Tables, EveryFlagHasASetter) {
  std::set<int> set{30};
  for (const auto& z : zones)
    for (const auto& h : z.inner) set.insert({h.set_flag, h.click_flag});
  for (const auto& w : windows)
    for (const auto& h : w.content) set.insert({h.set_flag, h.click_flag});
  for (const auto& u : content.OBJECT_PROC_ARR)
    for (const auto& t : u.targets) set.insert(t.flag);
  const levels::kit::LevelPuzzles& p = l3::puzzles();
  for (const auto& t : p.dial_locks) set.insert(t.solved_flag);
  for (const auto& t : p.ordered_press_locks) set.insert(t.solved_flag);
  for (const auto& d : p.doors) set.insert(d.done_flag);
  for (const auto& c : p.self_closing) set.insert(c.one_shot_flag);
  set.erase(0);
  std::set<int> want;
  for (int f = 1; f <= 33; ++f) want.insert(f);
  EXPECT_EQ(set, want);
}

}  // namespace
}  // namespace vm::test
