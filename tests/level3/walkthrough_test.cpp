// Level 3 played by the automation driver on the whole game, from start-up
// through the unlock of level 3 to the final page: along the chain of items,
// along the order of a player who tries things before their clues, and a
// game left with the winch turned and zoom shot 25 open, resumed by Load in
// a new run.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/shared/script_run.hpp"

namespace vm::test {
namespace {

struct ScriptCase {
  const char* file;
  const char* tally;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class Level3Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Level3Scripts, RunsToTheEndWithEveryCheckPassing) {
  const ScriptOutcome r = run_fixture_script(std::string("level3/") + GetParam().file);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(GetParam().tally), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Level3, Level3Scripts,
                         ::testing::Values(ScriptCase{"walkthrough.txt", "119 passed, 0 failed"},
                                           ScriptCase{"second_order.txt", "135 passed, 0 failed"},
                                           ScriptCase{"save_load.txt", "143 passed, 0 failed"}),
                         [](const auto& param_info) {
                           std::string name = param_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace vm::test
