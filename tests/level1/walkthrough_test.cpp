// Level 1 played by the automation driver on the whole game: from the level
// select page to the final page along one solving order, and a game left in
// the middle and resumed by Load in a new run.
#include "tests/shared/level_scripts.hpp"

namespace vm::test {
namespace {

class Level1Scripts : public LevelScripts {};

TEST_P(Level1Scripts, RunsToTheEndWithEveryCheckPassing) { expect_runs_to_the_end("level1"); }

INSTANTIATE_TEST_SUITE_P(Level1, Level1Scripts,
                         ::testing::Values(ScriptCase{"walkthrough.txt", "105 passed, 0 failed"},
                                           ScriptCase{"save_load.txt", "37 passed, 0 failed"},
                                           ScriptCase{"background_save.txt", "8 passed, 0 failed"}),
                         script_case_name);

}  // namespace
}  // namespace vm::test
