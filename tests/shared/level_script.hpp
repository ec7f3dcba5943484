#pragma once
// Runs a driver script of a level's fixtures (tests/fixtures/level<n>) on the
// game binary, headless.

#include <string>

namespace vm::test {

struct ScriptOutcome {
  int code = -1;
  std::string out;  // standard output and error together
};

// VM_LEVEL<n>_ART, when set, names the art pack to play on instead of the game's own.
ScriptOutcome run_level_script(int level, const std::string& script);

}  // namespace vm::test
