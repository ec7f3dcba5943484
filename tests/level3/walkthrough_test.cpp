// Level 3 played by the automation driver on the whole game, from start-up
// through the unlock of level 3 to the final page: along the chain of items,
// along the order of a player who tries things before their clues, and a
// game left with the winch turned and zoom shot 25 open, resumed by Load in
// a new run.
#include "tests/shared/level_scripts.hpp"

namespace vm::test {
namespace {

class Level3Scripts : public LevelScripts {};

TEST_P(Level3Scripts, RunsToTheEndWithEveryCheckPassing) { expect_runs_to_the_end("level3"); }

INSTANTIATE_TEST_SUITE_P(Level3, Level3Scripts,
                         ::testing::Values(ScriptCase{"walkthrough.txt", "119 passed, 0 failed"},
                                           ScriptCase{"second_order.txt", "135 passed, 0 failed"},
                                           ScriptCase{"save_load.txt", "143 passed, 0 failed"}),
                         script_case_name);

}  // namespace
}  // namespace vm::test
