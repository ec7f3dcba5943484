// Level 2's tables as the engine takes them: sound as content, every item
// in play given once and leaving once, the puzzles' tables solvable.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/level_content.hpp"
#include "levels/level2/level2_content.hpp"
#include "levels/level2/level2_tables.hpp"
#include "levels/kit/null_kit.hpp"

namespace vm::test {
namespace {

namespace l2 = levels::level2;

TEST(Level2Tables, TheContentIsSoundAndItsStateStartsAsANewGame) {
  const engine::LevelContent& c = levels::level2_content();
  EXPECT_EQ(engine::check_content(c), std::vector<std::string>{});
  const engine::LevelState s = engine::fresh_state(c);
  EXPECT_EQ(s.HIT_ID_ARR.size(), 54u);
  EXPECT_EQ(s.OBJECTTAKE_ARR.size(), 28u);
  EXPECT_EQ(s.COMPLETE_ARR.size(), 37u);
  EXPECT_FALSE(s.button_shown(4, engine::kRightBtn)) << "room a3 starts without its way on";
  EXPECT_TRUE(s.button_shown(4, engine::kLeftBtn));
  EXPECT_EQ(c.GME_LBLARR[4][engine::kRightBtn], engine::kRoom4) << "the way it opens leads to room a4";
  EXPECT_TRUE(s.button_shown(3, engine::kRightBtn));
  EXPECT_EQ(c.store_name, "Vellmoor_02");
}

TEST(Level2Tables, EveryItemInPlayIsGivenOnceAndLeavesThePanelOnce) {
  std::map<int, int> given, leaves;
  for (const l2::ItemSource& s : l2::item_sources()) ++given[s.item];
  for (const l2::WindowFrame& w : l2::window_frames()) {
    if (w.pickup > 0) ++given[w.pickup];
    if (w.leaves_when_taken > 0) ++leaves[w.item];
  }
  ++given[l2::kRoomPickup.item];
  for (const l2::ItemUse& u : l2::item_uses()) ++leaves[u.item];
  for (const auto& d : l2::puzzles().dial_locks)
    if (d.success_hook_item > 0) ++leaves[d.success_hook_item];
  ++leaves[7];  // the two-stage lock's success takes the item of its clue
  for (int item = 1; item <= 25; ++item) {
    EXPECT_EQ(given[item], 1) << "item " << item;
    EXPECT_EQ(leaves[item], 1) << "item " << item;
  }
  EXPECT_EQ(given.count(26) + given.count(27), 0u) << "items 26 and 27 never appear";
}

TEST(Level2Tables, EachZoneOffersItsItemsOnTheLabelTheItemTableNames) {
  levels::kit::NullKit kit;
  const auto zones = levels::level2_content().zones(kit);
  ASSERT_EQ(zones.size(), 36u);
  for (const l2::ItemSource& s : l2::item_sources()) {
    const auto& z = zones[static_cast<std::size_t>(s.zoom - 1)];
    ASSERT_EQ(z.zoom, s.zoom);
    auto hook = std::find_if(z.inner.begin(), z.inner.end(), [&](const auto& h) { return h.label == s.label; });
    ASSERT_NE(hook, z.inner.end()) << "zoom shot " << s.zoom << " has no label " << s.label;
    EXPECT_NE(std::find(hook->pickups.begin(), hook->pickups.end(), s.item), hook->pickups.end())
        << "item " << s.item << " in zoom shot " << s.zoom;
  }
}

// Swaps along a connected set of partners reach every arrangement of its
// tiles' pictures, so a panel is solvable when each connected set holds the
// pictures its targets ask for.
TEST(Level2Tables, BothTilePanelsAreSolvableBySwapsOfPartners) {
  for (const auto& p : l2::puzzles().swap_tiles) {
    EXPECT_NE(p.start_frames, p.targets) << "zoom shot " << p.zoom << " starts solved";
    const std::size_t n = p.start_frames.size();
    std::vector<std::size_t> part(n);
    for (std::size_t k = 0; k < n; ++k) part[k] = k;
    const auto root = [&](std::size_t k) {
      while (part[k] != k) k = part[k];
      return k;
    };
    for (std::size_t k = 0; k < n; ++k)
      for (int j : p.neighbours[k]) part[root(k)] = root(static_cast<std::size_t>(j - 1));
    std::map<std::size_t, std::multiset<int>> have, want;
    for (std::size_t k = 0; k < n; ++k) {
      have[root(k)].insert(p.start_frames[k]);
      want[root(k)].insert(p.targets[k]);
    }
    EXPECT_EQ(have, want) << "zoom shot " << p.zoom;
  }
}

}  // namespace
}  // namespace vm::test
