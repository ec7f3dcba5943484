#pragma once
// Checks every level's tables must pass, read as a whole.

#include <string>
#include <vector>

#include "engine/level_content.hpp"
#include "engine/zone_table.hpp"

namespace vm::test {

// The hook of `label` in zone n's table, or null.
const engine::InnerHook* zone_hook(const std::vector<engine::ZoneTable>& zones, int n, const std::string& label);

// An item fits where its zone waits for it (a wait, no spot), its use plays
// on into an animation that holds the input lock, and, reopened after the
// use, the zone skips past the wait on the use's flag.
void expect_every_use_lands_on_a_wait(const engine::LevelContent& content, const std::vector<engine::ZoneTable>& zones);

}  // namespace vm::test
