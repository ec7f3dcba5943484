// Level 2 played by the automation driver on the whole game: from start-up
// through the level select page (with the unlock) to the final page, along
// the level's solving order and along another a player might take, and a
// game left with a zoom shot open in room a4 and resumed by Load in a new run.
#include "tests/shared/level_scripts.hpp"

namespace vm::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Level2, LevelScripts,
                         ::testing::Values(ScriptCase{"level2/walkthrough.txt", "279 passed, 0 failed"},
                                           ScriptCase{"level2/walkthrough_other_order.txt", "290 passed, 0 failed"},
                                           ScriptCase{"level2/save_load.txt", "127 passed, 0 failed"}),
                         script_name);

}  // namespace
}  // namespace vm::test
