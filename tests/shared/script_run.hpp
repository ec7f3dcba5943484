#pragma once
// Runs a driver script of tests/fixtures on the game binary, headless.

#include <string>

namespace vm::test {

struct ScriptOutcome {
  int code = -1;
  std::string out;  // standard output and error together
};

// `script` is a path under tests/fixtures ("level1/walkthrough.txt");
// VM_LEVEL1_ART, when set, names the art pack to play on instead of the game's own.
ScriptOutcome run_fixture_script(const std::string& script);

}  // namespace vm::test
