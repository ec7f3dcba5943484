/*
 * Runs the game binary on one fixture script through the shell and collects its exit code and
 * merged output.
 */
#include "tests/shared/script_run.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace vm::test {

ScriptOutcome run_fixture_script(const std::string& script) {
  std::string cmd = std::string(VM_BINARY) + " --headless --script '" + VM_TEST_FIXTURES + "/" + script + "'";
  // A variable set to an empty string counts as unset, so no --art is passed.
  if (const char* art = std::getenv("VM_LEVEL1_ART"); art && *art) cmd += std::string(" --art '") + art + "'";
  cmd += " 2>&1";
  ScriptOutcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace vm::test
