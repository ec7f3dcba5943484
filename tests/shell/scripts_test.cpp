// The shell walked through by the automation driver, on the real binary.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int code = -1;
  std::string out;
};

// If popen fails, the code stays -1 and the output empty, so a caller expecting 0 fails.
Outcome run(const std::string& args) {
  Outcome r;
  const std::string cmd = std::string(VM_BINARY) + " --headless " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(ShellScripts, WalkThroughEveryScreenAndOutThroughTheExitDialog) {
  // The literals around VM_TEST_FIXTURES are joined at compile time, so the macro has to be a
  // string literal.
  const Outcome r = run("--script " VM_TEST_FIXTURES "/scripts/shell_walk.txt");
  EXPECT_EQ(r.code, 0) << r.out;
  // The exact tally also catches a script that exits with 0 but ran fewer checks.
  EXPECT_NE(r.out.find("23 passed, 0 failed"), std::string::npos) << r.out;
}

TEST(ShellScripts, WithoutTheAdvertisingService) {
  const Outcome r = run("--ads off --script " VM_TEST_FIXTURES "/scripts/shell_no_ads.txt");
  EXPECT_EQ(r.code, 0) << r.out;
}

}  // namespace
