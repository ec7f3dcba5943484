// Level 2 played by the automation driver on the whole game: from start-up
// through the level select page (with the unlock) to the final page, along
// the level's solving order and along another a player might take, and a
// game left with a zoom shot open in room a4 and resumed by Load in a new run.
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

class Level2Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Level2Scripts, RunsToTheEndWithEveryCheckPassing) {
  const ScriptOutcome r = run_fixture_script(std::string("level2/") + GetParam().file);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(GetParam().tally), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Level2, Level2Scripts,
                         ::testing::Values(ScriptCase{"walkthrough.txt", "276 passed, 0 failed"},
                                           ScriptCase{"walkthrough_other_order.txt", "288 passed, 0 failed"},
                                           ScriptCase{"save_load.txt", "125 passed, 0 failed"}),
                         [](const auto& param_info) {
                           std::string name = param_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace vm::test
