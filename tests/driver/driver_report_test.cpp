/*
 * Pins down what a script run reports: its exit code, its output text and its error text. Code 0
 * means that the script ran through, 1 that an expect failed and 2 that a line couldn't be
 * understood or carried out. Most comparisons are on exact text, so a change to the report's
 * wording or spacing has to be made here too.
 */
#include <gtest/gtest.h>

#include "tests/driver/driver_support.hpp"

namespace vm::test {
namespace {

TEST(DriverReport, FailedExpectStopsWithLineExpectedAndActual) {
  MemoryStoreProvider stores;
  struct Case {
    std::string script;
    std::string report;
  };
  const Case cases[] = {
      {"expect screen == a1\n\n# note\nexpect screen == a3\necho screen\n",
       "line 4: expect screen == a3\n  expected: a3\n  actual:   a1\n1 passed, 1 failed\n"},
      {"expect screen != a1  # must differ\nexpect screen == a1\n",
       "line 1: expect screen != a1  # must differ\n  expected: not a1\n  actual:   a1\n0 passed, 1 failed\n"},
      {"press playBtn\nexpect sounds == 2\n", "line 2: expect sounds == 2\n  expected: 2\n  actual:   1\n0 passed, 1 failed\n"},
  };
  for (const Case& c : cases) {
    Outcome o = run_script_text(c.script, stores);
    EXPECT_EQ(o.code, 1) << c.script;
    EXPECT_EQ(o.out, c.report) << c.script;
    EXPECT_EQ(o.err, "");
  }
}

// Some of these lines are refused by the parser, such as the unknown command, while others fail
// when they meet the stage, such as a clip that isn't there. Both kinds must look the same from
// outside: code 2, the line quoted on the error stream and no summary.
TEST(DriverReport, ScriptErrorsExitTwoWithTheLine) {
  MemoryStoreProvider stores;
  struct Case {
    std::string bad_line;
    std::string message;
  };
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"press nothing", "no visible clip named 'nothing'"},
      {"press okBtn", "no visible clip named 'okBtn'; hidden ones: popUp/okBtn"},
      {"press hitMc", "'hitMc' names 2 visible clips: door/hitMc, shelf/hitMc"},
      {"press door/knob", "door has no child 'knob'; its children: hitMc"},
      {"drag 3 door", "no visible clip named 'md3'"},
      {"drag 1 nowhere", "no visible clip named 'nowhere'"},
      {"expect score == 0", "query 'score' needs the game logic, which this build does not have yet"},
      {"echo bogus 1", "unknown query 'bogus'"},
      {"echo text door", "door shows no text field on frame 1"},
      {"expect store bad.name == empty", "'bad.name' is not a store name"},
      {"screenshot /nonexistent-folder/x.png", "/nonexistent-folder/x.png"},
  };
  for (const Case& c : cases) {
    // The bad line sits between a passing expect and one that would fail. If the run carried on
    // past the error, the last line would end it with code 1 instead of 2.
    Outcome o = run_script_text("expect screen == a1\n" + c.bad_line + "\nexpect screen == a9\n", stores);
    EXPECT_EQ(o.code, 2) << c.bad_line;
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
    EXPECT_EQ(o.err.rfind("script error at line 2: " + c.bad_line + "\n  ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.bad_line << " -> " << o.err;
    EXPECT_EQ(o.out.find("passed"), std::string::npos) << o.out;
  }
}

TEST(DriverReport, EmptyScriptPassesWithNothingChecked) {
  MemoryStoreProvider stores;
  Outcome o = run_script_text("# nothing to do\n", stores);
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, "0 passed, 0 failed\n");
}

TEST(DriverReport, TraceShowsLinesHooksHandlersAndTimersWithTheVirtualTime) {
  MemoryStoreProvider stores;
  app::DriverSettings settings;
  settings.trace = true;
  Outcome o = run_script_text("press playBtn\npress door/hitMc\nwait 1000\nads fill off\npress shelf/hitMc\nwait 200\n",
                              stores, settings);
  ASSERT_EQ(o.code, 0) << o.err;
  // Tick n ends at n/30 s: the presses run in ticks 1 and 2, the delay
  // 1000 ms after the second falls due in tick 32.
  const char* expected_in_order[] = {
      "-- line 1: press playBtn\n",   "[33 ms] press PLAY_FUN\n", "[33 ms] hook SCREEN_2_FUN\n",
      "-- line 2: press door/hitMc\n", "[66 ms] press DOOR_FUN\n", "-- line 3: wait 1000\n",
      "[1066 ms] delay DOOR_DELAY_FUN\n", "-- line 5: press shelf/hitMc\n", "[1100 ms] press AD_FUN\n",
      "log interstitial failed",
  };
  std::size_t at = 0;
  // The search resumes from the last match, which checks the order of the pieces while allowing
  // other trace lines between them. After a miss the offset stays where it was, so the remaining
  // pieces are still looked for.
  for (const char* piece : expected_in_order) {
    std::size_t found = o.out.find(piece, at);
    EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << piece << "\n" << o.out;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(last_line(o.out), "0 passed, 0 failed");
}

TEST(DriverReport, WithoutTraceOnlyChecksAreReported) {
  MemoryStoreProvider stores;
  Outcome o = run_script_text("press playBtn\npress door/hitMc\nwait 1000\nexpect screen == a2\n", stores);
  // The whole output is compared, so a stray trace line from the presses or the door's delay would
  // fail this.
  EXPECT_EQ(o.out, "1 passed, 0 failed\n");
}

}  // namespace
}  // namespace vm::test
