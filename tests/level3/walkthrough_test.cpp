// Level 3 played by the automation driver on the whole game, from start-up
// through the unlock of level 3 to the final page: along the chain of items,
// along the order of a player who tries things before their clues, and a
// game left with the winch turned and zoom shot 25 open, resumed by Load in
// a new run.
#include "tests/shared/level_scripts.hpp"

namespace vm::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Level3, LevelScripts,
                         ::testing::Values(ScriptCase{"level3/walkthrough.txt", "120 passed, 0 failed"},
                                           ScriptCase{"level3/second_order.txt", "137 passed, 0 failed"},
                                           ScriptCase{"level3/save_load.txt", "143 passed, 0 failed"}),
                         script_name);

}  // namespace
}  // namespace vm::test
