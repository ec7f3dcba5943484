// Level 1 played by the automation driver on the whole game: from the level
// select page to the final page along one solving order, and a game left in
// the middle and resumed by Load in a new run.
#include "tests/shared/level_scripts.hpp"

namespace vm::test {
namespace {

INSTANTIATE_TEST_SUITE_P(Level1, LevelScripts,
                         ::testing::Values(ScriptCase{"level1/walkthrough.txt", "106 passed, 0 failed"},
                                           ScriptCase{"level1/save_load.txt", "37 passed, 0 failed"},
                                           ScriptCase{"level1/background_save.txt", "8 passed, 0 failed"}),
                         script_name);

}  // namespace
}  // namespace vm::test
