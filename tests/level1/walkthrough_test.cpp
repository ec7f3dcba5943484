// Level 1 played by the automation driver on the whole game: from the level
// select page to the final page along one solving order, and a game left in
// the middle and resumed by Load in a new run.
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

class Level1Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Level1Scripts, RunsToTheEndWithEveryCheckPassing) {
  const ScriptOutcome r = run_fixture_script(std::string("level1/") + GetParam().file);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(GetParam().tally), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Level1, Level1Scripts,
                         ::testing::Values(ScriptCase{"walkthrough.txt", "105 passed, 0 failed"},
                                           ScriptCase{"save_load.txt", "37 passed, 0 failed"},
                                           ScriptCase{"background_save.txt", "8 passed, 0 failed"}),
                         [](const auto& param_info) {
                           std::string name = param_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace vm::test
