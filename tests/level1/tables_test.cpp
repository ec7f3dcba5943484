// Level 1's tables read as a whole: every item is found once and leaves
// the panel once, every flag has one setter, every zoom shot stops opening
// for the right reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/level_content.hpp"
#include "levels/level1/level1_content.hpp"
#include "levels/level1/level1_tables.hpp"
#include "levels/kit/null_kit.hpp"
#include "tests/shared/level_tables.hpp"

namespace vm::test {
namespace {

namespace l1 = levels::level1;
using engine::Ref;

// Each test gets its own kit, zones and windows, while `content` refers to the one shared Level 1
// content.
class Level1Tables : public ::testing::Test {
 protected:
  const engine::LevelContent& content = levels::level1_content();
  levels::kit::NullKit kit;
  // Members are initialised in the order they are declared, so `zones` and `windows` must stay
  // below `content` and `kit`, which their initialisers use.
  std::vector<engine::ZoneTable> zones = content.zones(kit);
  std::vector<engine::WindowTable> windows = content.windows(kit);

  // Searches by the table's own zoom number, not its position in the vector. The pointer leads
  // into `zones`, and a number without a table gives nullptr, which the soundness test relies on
  // to report a gap.
  const engine::ZoneTable* zone(int n) const {
    for (const auto& z : zones)
      if (z.zoom == n) return &z;
    return nullptr;
  }
  // Gives nullptr for an unknown zone as well as for an unknown label, so a caller that isn't sure
  // of both must check before using the result.
  const engine::InnerHook* hook(int n, const std::string& label) const {
    const engine::ZoneTable* z = zone(n);
    if (!z) return nullptr;
    for (const auto& h : z->inner)
      if (h.label == label) return &h;
    return nullptr;
  }
  // Every place an item is offered: (zone, label).
  std::multimap<int, std::pair<int, std::string>> offers() const {
    // The key is the item number. A multimap keeps repeated keys, so an item offered in two places
    // gives a count of 2 instead of one offer hiding the other.
    std::multimap<int, std::pair<int, std::string>> out;
    for (const auto& z : zones)
      for (const auto& h : z.inner)
        for (int item : h.pickups) out.insert({item, {z.zoom, h.label}});
    return out;
  }
};

TEST_F(Level1Tables, ContentIsSoundForTheEngine) {
  EXPECT_EQ(engine::check_content(content), std::vector<std::string>{});
  EXPECT_EQ(content.store_name, "Vellmoor_01");
  EXPECT_EQ(content.GME_TOTAL, 20);
  EXPECT_EQ(content.flag_count, 40);
  EXPECT_EQ(content.zoom_count, 25);
  EXPECT_EQ(content.exit_flag, 11);
  EXPECT_EQ(zones.size(), 25u);
  for (int n = 1; n <= 25; ++n) EXPECT_NE(zone(n), nullptr) << "zone " << n;
  const engine::LevelState s = engine::fresh_state(content);
  EXPECT_EQ(s.GME_FRAME, 2);
  // These sizes are one above the counts checked earlier, 41 against 40 and 26 against 25, which
  // leaves slot 0 spare for numbers that start at 1.
  EXPECT_EQ(s.HIT_ID_ARR.size(), 41u);
  EXPECT_EQ(s.COMPLETE_ARR, engine::Row(26, 0));
  EXPECT_TRUE(s.GME_ARRAY.empty());
}

TEST_F(Level1Tables, RoomsFormARowOfFour) {
  struct Case {
    int frame;
    const char* right;
    const char* left;
  };
  // Rooms 1 to 4 are frames 2 to 5, and an empty label means there is no neighbour on that side:
  // frame 2 has nothing to the left, frame 5 nothing to the right.
  for (const Case& c : {Case{2, engine::kRoom2, ""}, Case{3, engine::kRoom3, engine::kRoom1}, Case{4, engine::kRoom4, engine::kRoom2},
                        Case{5, "", engine::kRoom3}}) {
    const auto f = static_cast<std::size_t>(c.frame);
    EXPECT_EQ(content.GME_LBLARR[f][engine::kRightBtn], c.right) << "frame " << c.frame;
    EXPECT_EQ(content.GME_LBLARR[f][engine::kLeftBtn], c.left) << "frame " << c.frame;
    // `*c.right` reads the label's first character, which is the zero terminator for an empty
    // string. The button is therefore expected on exactly when its label names a room.
    EXPECT_EQ(content.GME_BTNARR[f][engine::kRightBtn], *c.right ? 1 : 0);
    EXPECT_EQ(content.GME_BTNARR[f][engine::kLeftBtn], *c.left ? 1 : 0);
    EXPECT_EQ(content.GME_BTNARR[f][engine::kUpBtn], 0);
  }
  EXPECT_EQ(engine::room_zones(content, 1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(engine::room_of(content, 14), 2);
  EXPECT_EQ(engine::room_of(content, 20), 3);
  EXPECT_EQ(engine::room_of(content, 21), 4);
}

// Where each item is found.
struct Given {
  int item, zone;
  const char* label;
};
// Written out by hand, so that moving an item in the level's tables fails here until this list is
// changed too. For example {7, 25, "a6"} says that item 7 is offered in zoom shot 25 at label a6.
constexpr Given kGiven[] = {{1, 8, "a3"},   {2, 1, "a3"},   {3, 2, "a4"},   {4, 13, "a4"},  {5, 3, "a3"},
                            {6, 4, "a4"},   {7, 25, "a6"},  {8, 5, "a3"},   {9, 6, "a6"},   {10, 20, "a4"},
                            {11, 16, "a3"}, {12, 18, "a3"}, {13, 24, "a3"}, {14, 10, "a4"}, {15, 9, "a5"},
                            {16, 11, "a3"}, {17, 19, "a3"}, {18, 14, "a4"}, {19, 22, "a4"}, {20, 23, "a3"}};

TEST_F(Level1Tables, EveryItemIsFoundInOnePlace) {
  const auto all = offers();
  for (const Given& g : kGiven) {
    // This has to stop the test on a mismatch, because the next line dereferences the result of
    // `find`, which is the end iterator for an item that is not offered.
    ASSERT_EQ(all.count(g.item), 1u) << "item " << g.item;
    const auto& [zoom, label] = all.find(g.item)->second;
    EXPECT_EQ(zoom, g.zone) << "item " << g.item;
    EXPECT_EQ(label, g.label) << "item " << g.item;
    const engine::InnerHook* h = hook(zoom, label);
    EXPECT_FALSE(h->plays_on) << "item " << g.item << " is offered where the close-up rests";
    EXPECT_EQ(h->lock, engine::Lock::Off) << "item " << g.item << " is offered with input locked";
  }
  // The loop has shown one offer for each of the 20 listed items, so a total of 20 rules out an
  // offer of any other number.
  EXPECT_EQ(all.size(), 20u);
}

TEST_F(Level1Tables, EveryItemLeavesThePanelOnce) {
  // Reading an absent key through `[]` inserts it with 0, so the lookups below work for items no
  // puzzle uses up.
  std::map<int, int> used_up;  // by the puzzle that opens
  // An `item_used_up` of 0 marks a dial lock that takes no item, and it must not be counted.
  for (const auto& t : l1::dial_lock_tables())
    if (t.item_used_up) ++used_up[t.item_used_up];
  ++used_up[l1::button_lock_table().item_used_up];
  for (int item = 1; item <= 20; ++item) {
    const engine::UseRecord& u = content.OBJECT_PROC_ARR[static_cast<std::size_t>(item)];
    // The items split in two. One listed for the examine window has no use by dragging and leaves
    // when its puzzle opens; each other item has exactly one drag target and no puzzle that uses
    // it up.
    const bool examined = std::count(content.GME_IN_WIN_ARR.begin(), content.GME_IN_WIN_ARR.end(), item) == 1;
    if (examined) {
      EXPECT_EQ(u.form, engine::UseForm::None) << "item " << item;
      EXPECT_EQ(used_up[item], 1) << "item " << item;
    } else {
      EXPECT_EQ(u.form, engine::UseForm::Zoom) << "item " << item;
      EXPECT_EQ(u.targets.size(), 1u) << "item " << item;
      EXPECT_EQ(used_up[item], 0) << "item " << item;
    }
  }
  // The index is the window frame and slot 0 is unused: item 14 opens frame 1, item 8 frame 2 and
  // item 5 frame 3.
  EXPECT_EQ(content.GME_IN_WIN_ARR, (std::vector<int>{0, 14, 8, 5}));
}

// An item fits where its zone waits for it, and its use plays on into an
// animation that holds the input lock.
TEST_F(Level1Tables, EveryUseLandsOnAWaitBeforeAnAnimation) { expect_every_use_lands_on_a_wait(content, zones); }

// A zoom shot that offers an item stops opening once it is taken; one that
// only shows a clue (or holds the last puzzle) stays open until its lock opens.
TEST_F(Level1Tables, ZoomShotsCloseForGoodForTheRightReason) {
  // Maps a zoom shot to the flag that ends it. For example, 21 shows the clue for zoom shot 13, so
  // it completes on flag 17, which solving 13 sets, and not on the flag set by seeing the clue.
  const std::map<int, int> clue_of_lock = {{7, 8}, {12, 4}, {15, 14}, {17, 2}, {21, 17}};
  const auto all = offers();
  for (int n = 1; n <= 25; ++n) {
    const auto& refs = content.completion[static_cast<std::size_t>(n)];
    ASSERT_EQ(refs.size(), 1u) << "zoom shot " << n;
    if (auto it = clue_of_lock.find(n); it != clue_of_lock.end()) {
      EXPECT_EQ(refs[0], Ref::flag(it->second)) << "zoom shot " << n;
      continue;
    }
    ASSERT_EQ(refs[0].kind, Ref::Kind::Item) << "zoom shot " << n;
    ASSERT_EQ(all.count(refs[0].number), 1u);
    // It is not enough that the zoom shot completes on some item: that item must be the one
    // offered in this same zoom shot, or it could close with its own item still inside.
    EXPECT_EQ(all.find(refs[0].number)->second.first, n) << "zoom shot " << n;
  }
}

// Flags 1 to 34 each have a setter; 35 to 40 are never set.
TEST_F(Level1Tables, EveryFlagHasASetter) {
  // Gathers flags from zone hooks, window hooks, item uses and the puzzle tables. A new kind of
  // table that sets flags has to be added here. Being a set, it shows that a flag has a setter,
  // not how many.
  std::set<int> set;
  for (const auto& z : zones)
    for (const auto& h : z.inner) set.insert(h.set_flag);
  for (const auto& w : windows)
    for (const auto& h : w.content) set.insert(h.set_flag);
  for (const auto& u : content.OBJECT_PROC_ARR)
    for (const auto& t : u.targets) set.insert(t.flag);
  for (const auto& t : l1::dial_lock_tables()) set.insert(t.solved_flag);
  set.insert(l1::button_lock_table().solved_flag);
  set.insert(l1::tiles_table().solved_flag_on_solve);
  set.insert(l1::board_table().solved_flag);
  set.insert(l1::exit_door_table().done_flag);
  set.insert(l1::board_closing_table().one_shot_flag);
  // Hooks and targets that set no flag carry 0, which is not a flag number.
  set.erase(0);
  std::set<int> want;
  for (int f = 1; f <= 34; ++f) want.insert(f);
  // Equality works in both directions: a missing setter among 1 to 34 fails, and so does a setter
  // for a number outside that range.
  EXPECT_EQ(set, want);
}

TEST_F(Level1Tables, WindowFramesOpenByPressOrBySight) {
  ASSERT_EQ(windows.size(), 3u);
  struct Case {
    int frame, flag;
    bool pressed;
  };
  for (const Case& c : {Case{1, 31, true}, Case{2, 32, true}, Case{3, 33, false}}) {
    // The windows are expected in frame order, so frame 1 sits at index 0.
    const engine::WindowTable& w = windows[static_cast<std::size_t>(c.frame - 1)];
    EXPECT_EQ(w.frame, c.frame);
    if (!c.pressed) {
      ASSERT_EQ(w.content.size(), 1u);
      EXPECT_EQ(w.content[0].set_flag, c.flag);
      continue;
    }
    // A pressed window has three steps in a fixed order: wait for the press, set the flag as the
    // opening plays, then release the input lock at rest.
    ASSERT_EQ(w.content.size(), 3u);
    EXPECT_EQ(w.click_name, "Z_IN_WIN_CLIP_in_" + std::to_string(c.frame) + "_CLICK");
    EXPECT_EQ(w.content[0].click, engine::Click::PlayOn);
    EXPECT_EQ(w.content[1].set_flag, c.flag);
    EXPECT_EQ(w.content[2].lock, engine::Lock::Off);
  }
  for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(content.GME_IN_WIN_OBJ_ARR[k], (engine::CollectRule{{1}, {0}}));
}

// The ball's shortest way home from spot 1 is d3, d2, d1, d2, d1.
TEST_F(Level1Tables, TheBoardLeadsFromSpotOneToSix) {
  const auto& arr = l1::puzzle_tables().Arr;
  int spot = 1;
  for (int arrow : {3, 2, 1, 2, 1}) {
    // The table is indexed by arrow and then by spot, both from 0, while arrows and spots are
    // numbered from 1: arrow d3 from spot 1 reads `arr[2][0]`.
    const auto& moves = arr[static_cast<std::size_t>(arrow - 1)][static_cast<std::size_t>(spot - 1)];
    // Exactly one destination is required, which also guarantees that `moves[0]` exists.
    ASSERT_EQ(moves.size(), 1u) << "arrow d" << arrow << " from spot " << spot;
    spot = moves[0];
  }
  EXPECT_EQ(spot, l1::puzzle_tables().CrtArr);
}

}  // namespace
}  // namespace vm::test
