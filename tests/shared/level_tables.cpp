/*
 * Finds hooks by zoom number and label across the zone tables, and uses that lookup to check that
 * the target of an item's use is a wait followed by a locking animation.
 */
#include "tests/shared/level_tables.hpp"

#include <gtest/gtest.h>

namespace vm::test {

const engine::InnerHook* zone_hook(const std::vector<engine::ZoneTable>& zones, int n, const std::string& label) {
  // The first match wins; the pointer goes into `zones` and lasts only while that vector is
  // unchanged.
  for (const auto& z : zones)
    if (z.zoom == n)
      for (const auto& h : z.inner)
        if (h.label == label) return &h;
  return nullptr;
}

void expect_every_use_lands_on_a_wait(const engine::LevelContent& content, const std::vector<engine::ZoneTable>& zones) {
  for (std::size_t item = 1; item < content.OBJECT_PROC_ARR.size(); ++item) {
    const engine::UseRecord& u = content.OBJECT_PROC_ARR[item];
    if (u.form == engine::UseForm::None || u.form == engine::UseForm::Window) continue;
    const engine::UseTarget& t = u.targets.at(0);
    const engine::InnerHook* wait = zone_hook(zones, t.place, t.label);
    ASSERT_NE(wait, nullptr) << "item " << item;
    EXPECT_FALSE(wait->plays_on) << "item " << item;
    EXPECT_EQ(wait->click, engine::Click::None) << "item " << item;
    // The label's second character is read as one digit: for a wait "a2", '2' - '0' + 1 is 3, so
    // the animation is "a3".
    const engine::InnerHook* anim = zone_hook(zones, t.place, "a" + std::to_string(t.label[1] - '0' + 1));
    ASSERT_NE(anim, nullptr) << "item " << item;
    EXPECT_TRUE(anim->plays_on) << "item " << item;
    EXPECT_EQ(anim->lock, engine::Lock::On) << "item " << item;
    ASSERT_FALSE(wait->skip.empty()) << "item " << item;
    EXPECT_EQ(wait->skip.front().first, engine::Ref::flag(t.flag)) << "item " << item;
  }
}

}  // namespace vm::test
