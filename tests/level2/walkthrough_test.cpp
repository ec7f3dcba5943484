// Level 2 played by the automation driver on the whole game: from start-up
// through the level select page (with the unlock) to the final page, along
// the level's solving order and along another a player might take, and a
// game left with a zoom shot open in room a4 and resumed by Load in a new run.
#include "tests/shared/level_scripts.hpp"

namespace vm::test {
namespace {

class Level2Scripts : public LevelScripts {};

TEST_P(Level2Scripts, RunsToTheEndWithEveryCheckPassing) { expect_runs_to_the_end("level2"); }

INSTANTIATE_TEST_SUITE_P(Level2, Level2Scripts,
                         ::testing::Values(ScriptCase{"walkthrough.txt", "276 passed, 0 failed"},
                                           ScriptCase{"walkthrough_other_order.txt", "288 passed, 0 failed"},
                                           ScriptCase{"save_load.txt", "125 passed, 0 failed"}),
                         script_case_name);

}  // namespace
}  // namespace vm::test
