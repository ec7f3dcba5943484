#pragma once
// The driver-script test every level's test program runs: each script of
// the level's fixtures runs to its end with every check passing. A test
// program includes this once and instantiates LevelScripts with its cases.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/shared/script_run.hpp"

namespace vm::test {

struct ScriptCase {
  const char* file;   // under tests/fixtures ("level1/walkthrough.txt")
  const char* tally;  // the driver's last line ("105 passed, 0 failed")
};

inline void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class LevelScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(LevelScripts, RunsToTheEndWithEveryCheckPassing) {
  const ScriptOutcome r = run_fixture_script(GetParam().file);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find(GetParam().tally), std::string::npos) << r.out;
}

// The test's name: the script's file name without its folder and extension.
inline std::string script_name(const ::testing::TestParamInfo<ScriptCase>& info) {
  std::string name = info.param.file;
  name = name.substr(name.find('/') + 1);
  return name.substr(0, name.find('.'));
}

}  // namespace vm::test
