/*
 * Names each script case by its file and checks that its run exits with 0 and prints the expected
 * tally.
 */
#include "tests/shared/level_scripts.hpp"

#include "tests/shared/script_run.hpp"

namespace vm::test {

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

std::string script_case_name(const ::testing::TestParamInfo<ScriptCase>& info) {
  const std::string name = info.param.file;
  // Without a dot, find gives npos and the whole name is kept.
  return name.substr(0, name.find('.'));
}

void LevelScripts::expect_runs_to_the_end(const std::string& folder) const {
  const ScriptOutcome r = run_fixture_script(folder + "/" + GetParam().file);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(GetParam().tally), std::string::npos) << r.out;
}

}  // namespace vm::test
