/*
 * Builds one shell command from the binary, the fixture path and an optional art pack, runs it
 * through popen, and returns the exit code with the merged output.
 */
#include "tests/shared/level_script.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace vm::test {

ScriptOutcome run_level_script(int level, const std::string& script) {
  const std::string folder = "level" + std::to_string(level);
  std::string cmd = std::string(VM_BINARY) + " --headless --script '" + VM_TEST_FIXTURES + "/" + folder + "/" + script + "'";
  const std::string art_variable = "VM_LEVEL" + std::to_string(level) + "_ART";
  if (const char* art = std::getenv(art_variable.c_str()); art && *art) cmd += std::string(" --art '") + art + "'";
  cmd += " 2>&1";
  ScriptOutcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int status = pclose(p);
  // A child ended by a signal has no exit status and gives -1, like a failed popen.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace vm::test
