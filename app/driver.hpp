#pragma once
// The automation driver: runs a script (script.hpp) against the game on a
// pretend device, with the virtual clock, and reports the checks.
//
// Output: `echo` lines and, with tracing, every script line, hook, handler,
// timer and debug-log line with the virtual time go to `out`; a failed
// `expect` prints its line number, the line, the expected and the actual
// value; the last line is "N passed, M failed". Script errors go to `err`.
// The language is described in docs/driver.md.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/answer.hpp"
#include "app/config.hpp"
#include "app/fake_run.hpp"
#include "app/game.hpp"
#include "app/script.hpp"

namespace vm::app {

enum ExitCode { kExitPassed = 0, kExitExpectFailed = 1, kExitScriptError = 2 };

struct DriverSettings {
  bool trace = false;
  bool ads_available = true;    // --ads off makes it false for every run
  std::string font, bold_font;  // configured fonts for screenshots; empty: found at run time
  // Runs after every tick of the run under way (tests that watch each frame).
  std::function<void(FakeRun&)> after_tick;
};

class Driver {
 public:
  Driver(const art::Pack& pack, const Config& config, StoreProvider& stores, GameFactory factory,
         DriverSettings settings, std::ostream& out, std::ostream& err);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Starts a run of the app and plays the script on it: kExitPassed,
  // kExitExpectFailed or kExitScriptError.
  int run(const Script& script);

  // The run under way, for tests.
  FakeRun& current() { return *run_; }

 private:
  struct Step;
  Step execute(const Command& c);
  Step input(const Command& c);
  Step platform(const Command& c);
  Step check(const Command& c);
  Step screenshot(const Command& c);
  Answer answer(const Query& q);
  bool locate(const std::string& path, Point* centre, std::string* error);
  void start_run();
  void tick();
  void wait_ms(std::int64_t ms);
  bool app_running();
  int report_error(const Command& c, const std::string& message);
  int report_failure(const Command& c, const std::string& actual);

  const art::Pack& pack_;
  const Config& config_;
  StoreProvider& stores_;
  GameFactory factory_;
  DriverSettings settings_;
  std::ostream& out_;
  std::ostream& err_;
  FakeDevice device_;
  std::unique_ptr<FakeRun> run_;
  int passed_ = 0;
};

}  // namespace vm::app
