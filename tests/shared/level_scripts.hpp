#pragma once
// A level's driver scripts as one parameterised test: each script of
// tests/fixtures/<folder> runs on the game binary to its end, with its tally
// of checks passing.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vm::test {

struct ScriptCase {
  const char* file;
  const char* tally;  // "117 passed, 0 failed"
};

void PrintTo(const ScriptCase& c, std::ostream* os);
// The test's name: the script's file name without its extension.
std::string script_case_name(const ::testing::TestParamInfo<ScriptCase>& info);

class LevelScripts : public ::testing::TestWithParam<ScriptCase> {
 protected:
  void expect_runs_to_the_end(const std::string& folder) const;
};

}  // namespace vm::test
