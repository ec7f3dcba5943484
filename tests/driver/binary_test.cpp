// The real program, started as a user would start it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/version.hpp"
#include "flow/level_record.hpp"
#include "levels/level1/level1_content.hpp"
#include "platform/desktop/record_codec.hpp"

namespace {

namespace fs = std::filesystem;

struct Result {
  // Stays -1 when the shell could not be started or the program did not exit normally. The tests
  // expect 0, 1 or 2, so such a run fails its exit code check.
  int code = -1;
  std::string out;
  std::string err;
};

// Wraps a word in single quotes for the shell, where nothing but the quote itself is special. A
// quote inside closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'. JSON, spaces and paths therefore arrive unchanged.
std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison in the test and not as an exception.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test a folder of its own, named after the process and the test, so that tests running
// side by side do not touch each other's files.
class Binary : public ::testing::Test {
 protected:
  Binary() {
    dir = fs::temp_directory_path() / ("vellmoor-binary-test-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process numbers come round again, so a folder left by a run that died could bear the same
    // name; its files must not leak into this test.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Binary() override { fs::remove_all(dir); }

  Result vellmoor(const std::vector<std::string>& args) { return run(VM_BINARY, args); }
  // Runs the program through the shell and blocks until it ends. Standard output comes through the
  // pipe while standard error goes to a file: with one pipe to drain, neither side can wait on the
  // other because a second one is full.
  Result run(const std::string& program, const std::vector<std::string>& args) {
    std::string cmd = quoted(program);
    for (const auto& a : args) cmd += " " + quoted(a);
    const fs::path err_file = dir / "stderr.txt";
    // The redirection empties the file at each run, so a second run in the same test does not see
    // the messages of the first.
    cmd += " 2>" + quoted(err_file.string());
    Result r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // pclose waits for the child and returns a wait status, not an exit code, hence the macros on
    // the next line. It must come before the error file is read, which is complete only once the
    // program has ended.
    const int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = read_file(err_file);
    return r;
  }
  // Creates the parent folders too, so a name such as saves/Vellmoor_01.json works. The temporary
  // stream is closed at the end of its statement, so the text is on disk before the path is handed
  // out.
  std::string write(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  // Plays a script on the fixture art without the game logic. The extra options go after the fixed
  // ones, and s.txt is overwritten by each call.
  Result script(const std::string& text, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--art-only", "--art", fixture_art, "--script", write("s.txt", text)};
    args.insert(args.end(), extra.begin(), extra.end());
    return vellmoor(args);
  }

  fs::path dir;
  // VM_TEST_FIXTURES has to be a string literal, since the compiler joins it to the one that
  // follows.
  const std::string fixture_art = VM_TEST_FIXTURES "/driver";
};

TEST_F(Binary, VersionAndHelpInBothSpellings) {
  for (const char* option : {"--version", "-V"}) {
    Result v = vellmoor({option});
    EXPECT_EQ(v.code, 0) << option;
    EXPECT_EQ(v.out, std::string("vellmoor ") + vm::app::version() + "\n") << option;
  }
  for (const char* option : {"--help", "-h"}) {
    Result h = vellmoor({option});
    EXPECT_EQ(h.code, 0) << option;
    EXPECT_NE(h.out.find("--script FILE"), std::string::npos) << option;
    // The source tree is the last place searched, so this expects no pack beside the built
    // program, in its install tree or in the installed data folder.
    EXPECT_NE(h.out.find("(in use: " VELLMOOR_ASSET_DIR "/game, in the source tree)"), std::string::npos) << h.out;
  }
}

// A copy of the program in an install tree of its own finds that tree's
// data, wherever it lies and whatever folder it is started from.
TEST_F(Binary, AMovedInstallFindsItsOwnData) {
  // The program goes in root/games and its data in root/share/games/vellmoor, which is
  // ../share/games/vellmoor seen from the program's folder.
  fs::create_directories(dir / "root/games");
  fs::create_directories(dir / "root/share/games/vellmoor");
  fs::create_directory_symlink(VELLMOOR_ASSET_DIR "/game", dir / "root/share/games/vellmoor/game");
  const fs::path program = dir / "root/games/vellmoor";
  std::error_code ec;
  // A hard link gives the program a second real path without copying it. It cannot cross file
  // systems, so when the temporary folder lies on another one the error code leads to a copy
  // instead.
  fs::create_hard_link(VM_BINARY, program, ec);
  if (ec) fs::copy_file(VM_BINARY, program);
  const std::string data = (dir / "root/share/games/vellmoor/game").string();

  Result h = run(program.string(), {"--help"});
  EXPECT_NE(h.out.find("(in use: " + data + ", in the install the program belongs to)"), std::string::npos)
      << h.out;
  // No --art is given, so the check has to run on the pack found through the moved program's own
  // path.
  Result check = run(program.string(), {"--check-art"});
  EXPECT_EQ(check.code, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "art OK\n");

  // Data beside the program comes first.
  fs::create_directories(dir / "root/games/assets");
  // Both places hold a pack from here on, so the changed answer proves the order of the search and
  // not merely that the new place is known.
  fs::create_directory_symlink(VELLMOOR_ASSET_DIR "/game", dir / "root/games/assets/game");
  h = run(program.string(), {"--help"});
  EXPECT_NE(h.out.find("(in use: " + (dir / "root/games/assets/game").string() + ", beside the program)"),
            std::string::npos)
      << h.out;
}

TEST_F(Binary, BadInputExitsTwoWithAMessageNamingTheCulprit) {
  // The key is a known one and the JSON is well formed; the number where a text belongs is what
  // has to be refused.
  const std::string bad_config = write("bad.json", R"({"privacyPolicyUrl": 7})");
  const std::string missing_art = (dir / "no-such-pack").string();
  struct Case {
    std::vector<std::string> args;
    // Matched as a part of standard error, so the wording around it may change; a message printed
    // on standard output would not count.
    std::string fragment;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "vellmoor: unknown option '--frobnicate'"},
      {{"--ads", "sometimes"}, "--ads wants on or off"},
      {{"--config", bad_config, "--headless", "--screenshot", "x.png"}, bad_config + ": key \"privacyPolicyUrl\""},
      {{"--config", (dir / "absent.json").string(), "--check-art"}, "absent.json: cannot be read"},
      {{"--art", missing_art, "--headless", "--screenshot", "x.png"}, "the art pack in " + missing_art},
      {{"--headless", "--art-only", "--art", fixture_art, "--script", (dir / "absent.txt").string()},
       "cannot read script file"},
      // A pack that loads but lacks what the game drives is refused at start-up.
      {{"--headless", "--art", fixture_art, "--screenshot", "x.png"}, "lacks what the game needs"},
  };
  for (const Case& c : cases) {
    Result r = vellmoor(c.args);
    EXPECT_EQ(r.code, 2) << c.args[0] << "\n" << r.err;
    EXPECT_NE(r.err.find(c.fragment), std::string::npos) << c.args[0] << " -> " << r.err;
  }
  // An unknown option also brings up the usage text, on standard error along with the message.
  EXPECT_NE(vellmoor({"--frobnicate"}).err.find("usage: vellmoor"), std::string::npos);
}

// What stands where a file is expected may be no file at all: a FIFO would
// block the open for ever, /dev/zero never ends, a folder reads as nothing.
// Each is refused at once with exit 2 and a message naming it.
TEST_F(Binary, HostileFilesForConfigAndScriptAreRefusedAtOnce) {
  const std::string fifo = (dir / "fifo").string();
  // Without the FIFO its cases would test a missing file and fail with a misleading message, so
  // the test stops here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string zero = (dir / "zero").string();
  // The device is reached through a link in the test's folder. The message must name the link, the
  // path the user gave, but describe what it leads to.
  fs::create_symlink("/dev/zero", zero);
  const std::string folder = (dir / "folder").string();
  fs::create_directories(folder);
  // 1e400 follows the JSON grammar but exceeds the largest double, about 1.8e308, so the parser
  // has to report it as an error.
  const std::string huge_number = write("huge.json", R"({"privacyPolicyUrl": 1e400})");
  // 102,400 spaces between two braces make 102,402 bytes, above the limit of 65,536. The content
  // is otherwise an empty JSON object, so its size is the one reason to refuse it.
  const std::string big_config = write("big.json", "{" + std::string(100 * 1024, ' ') + "}");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string fragment;
  };
  // Builds a command line around one option and its file. With --script the script is the run's
  // work; the other options get a screenshot to take, so the run does not lack a task.
  const auto headless = [&](const std::string& option, const std::string& file) {
    std::vector<std::string> args = {"--headless", "--art-only", "--art", fixture_art, option, file};
    if (option != "--script") args.insert(args.end(), {"--screenshot", (dir / "x.png").string()});
    return args;
  };
  const Case cases[] = {
      {"config FIFO", headless("--config", fifo), fifo + ": is a FIFO, not a regular file"},
      {"config /dev/zero", headless("--config", zero), zero + ": is a character device, not a regular file"},
      {"config folder", headless("--config", folder), folder + ": is a folder"},
      {"config too large", headless("--config", big_config), big_config + ": is larger than 64 KB"},
      {"config number beyond a double", headless("--config", huge_number), huge_number + ": not valid JSON"},
      {"script FIFO", headless("--script", fifo), "'" + fifo + "': is a FIFO, not a regular file"},
      {"script /dev/zero", headless("--script", zero), "'" + zero + "': is a character device"},
      {"script folder", headless("--script", folder), "'" + folder + "': is a folder"},
      {"store folder a file", headless("--store-dir", big_config), "--store-dir " + big_config + ": not a folder"},
  };
  for (const Case& c : cases) {
    Result r = vellmoor(c.args);
    EXPECT_EQ(r.code, 2) << c.what << "\n" << r.err;
    EXPECT_NE(r.err.find(c.fragment), std::string::npos) << c.what << " -> " << r.err;
  }
}

TEST_F(Binary, CheckArtSaysOkOrListsTheProblems) {
  Result good = vellmoor({"--check-art"});  // the game's own art
  EXPECT_EQ(good.code, 0) << good.out << good.err;
  EXPECT_EQ(good.out, "art OK\n");
  Result bad = vellmoor({"--check-art", "--art", VM_TEST_FIXTURES "/art/missing_include"});
  // Problems in the art give 1 and are listed on standard output as the result of the check; 2 is
  // kept for a command line or input that cannot be used.
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.out.find("pack.json"), std::string::npos) << bad.out;
}

TEST_F(Binary, ScriptExitCodesAndReports) {
  // The summary counts the expect lines alone: three lines run, echo prints its answer, and two
  // are reported as passed.
  Result pass = script("expect screen == a1\nexpect exists door/hitMc == true\necho pos board\n");
  EXPECT_EQ(pass.code, 0) << pass.err;
  EXPECT_EQ(pass.out, "pos board: 400,20.5\n2 passed, 0 failed\n");

  // A failed expectation gives 1 and reports its line, counted from 1, with the expected and the
  // actual value.
  Result fail = script("expect screen == a1\nexpect label door == open\n");
  EXPECT_EQ(fail.code, 1);
  EXPECT_EQ(fail.out, "line 2: expect label door == open\n  expected: open\n  actual:   shut\n1 passed, 1 failed\n");

  // A command that cannot be carried out gives 2, so a script that went wrong can be told from a
  // game that behaved wrongly.
  Result error = script("wait 10\npress hitMc\n");
  EXPECT_EQ(error.code, 2);
  EXPECT_NE(error.err.find("script error at line 2: press hitMc"), std::string::npos) << error.err;

  // The whole script is parsed before its first line is run. The bad second line therefore keeps
  // the first expectation from being counted, and no summary appears.
  Result parse = script("expect screen == a1\ntwirl\n");
  EXPECT_EQ(parse.code, 2);
  EXPECT_EQ(parse.out, "");  // nothing ran
  EXPECT_NE(parse.err.find("script error at line 2: twirl\n  unknown command 'twirl'"), std::string::npos);
}

TEST_F(Binary, GameQueriesNeedTheGame) {
  Result r = script("expect level == 1\n");  // the art alone keeps no level
  // A query nobody can answer is an error of the script, code 2, and not a failed expectation,
  // code 1.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("query 'level' needs the game logic"), std::string::npos) << r.err;
}

TEST_F(Binary, TracePrintsEachLine) {
  Result r = script("ticks 2\nexpect screen == a1\n", {"--trace"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The trace shares standard output with the summary, and ticks is traced but not counted as
  // passed.
  EXPECT_EQ(r.out, "-- line 1: ticks 2\n-- line 2: expect screen == a1\n1 passed, 0 failed\n");
}

TEST_F(Binary, StoreDirHoldsTheLevelStores) {
  // The file is named after the store, and the record sits under data beside a format number.
  write("saves/Vellmoor_01.json", R"({"format": 1, "data": {"LEVEL": 1, "GME_ARRAY": [3, 1]}})");
  // The three forms ask whether a store holds a record, what one key holds, and whether a store
  // without a file counts as empty. Values compare as compact JSON, so [3, 1] in the file matches
  // [3,1] here.
  Result r = script("expect store Vellmoor_01 == record\nexpect store Vellmoor_01 GME_ARRAY == [3,1]\n"
                 "expect store Vellmoor_03 == empty\n",
                 {"--store-dir", (dir / "saves").string()});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.out, "3 passed, 0 failed\n");
  // Without --store-dir the run sees a fresh, empty folder.
  EXPECT_EQ(script("expect store Vellmoor_01 == empty\n").code, 0);
}

TEST_F(Binary, ScreenshotsArePngFiles) {
  const std::string shot = (dir / "script.png").string();
  Result r = script("press playBtn\nscreenshot " + shot + "\n", {"--ads", "off"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The first eight bytes are the PNG signature. It has no zero byte, so comparing with a plain
  // literal covers all eight; a missing file reads as empty and fails the comparison.
  EXPECT_EQ(read_file(shot).substr(0, 8), "\x89PNG\r\n\x1a\n");

  const std::string still = (dir / "still.png").string();
  // Without a script, --ticks sets how long the run lasts before the picture is taken.
  Result h = vellmoor({"--headless", "--art-only", "--art", fixture_art, "--ticks", "3", "--screenshot", still});
  EXPECT_EQ(h.code, 0) << h.err;
  EXPECT_EQ(read_file(still).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(Binary, WindowRunsForTicksAndWritesItsLastFrame) {
  // This run leaves out --headless and opens a real window, so it is skipped, not failed, where
  // DISPLAY is not set.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  const std::string shot = (dir / "window.png").string();
  // --ticks ends the run without anyone closing the window, and --store-dir keeps its store inside
  // the test's folder.
  Result r = vellmoor({"--art-only", "--art", fixture_art, "--ticks", "5", "--screenshot", shot, "--store-dir",
                       (dir / "saves").string()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(read_file(shot).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(Binary, VerifyReportsAndExitsZeroWithoutADeadEndAndTwoOnAUsageError) {
  // The limit of 20 states cuts the search short to keep the test quick. Code 0 thus means that no
  // dead end turned up among those 20, not that the level has none.
  Result r = vellmoor({"--verify", "1", "--verify-limit", "20", "--verify-out", dir.string()});
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("level 1: 20 states explored"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("dead ends: 0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the search stopped at its bound of 20 states"), std::string::npos) << r.out;

  // A level number without content and a word that is no number are both usage errors with code 2,
  // told apart by their messages.
  Result none = vellmoor({"--verify", "9"});
  EXPECT_EQ(none.code, 2);
  EXPECT_NE(none.err.find("level 9 has no content to verify"), std::string::npos) << none.err;
  Result bad = vellmoor({"--verify", "x"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--verify wants a level number"), std::string::npos) << bad.err;
}

TEST_F(Binary, DocumentedExampleRunsAgainstTheDemoArt) {
  Result r = vellmoor({"--headless", "--art-only", "--script", VM_TEST_FIXTURES "/../../docs/driver-example.txt"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The comet's position is the demo art's business; its form is ours.
  EXPECT_EQ(r.out.rfind("pos flight/comet: ", 0), 0u) << r.out;
  // The prefix "pos flight/comet: " is 18 characters long, so the search for the comma between x
  // and y starts right behind it.
  EXPECT_NE(r.out.find(",", 18), std::string::npos) << r.out;
  // Everything after the first line must be the summary and nothing else. With no line break at
  // all, npos + 1 wraps to 0 and the whole output is compared, which fails.
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), "6 passed, 0 failed\n");
}

}  // namespace

namespace two_copies {

// A copy of the game started in the background; killed or waited for.
struct Running {
  // Above 0 while a child has yet to be waited for. The test matters before signalling, since kill
  // with -1 addresses all processes the user may signal.
  pid_t pid = -1;
  std::string err_file;
  int wait() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Once waited for, the number may be given to another process; resetting it keeps the
    // destructor from killing a stranger.
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // SIGKILL cannot be caught, so the game gets no chance to finish a save. The wait afterwards
  // collects the child, which is gone when this returns.
  void kill() {
    ::kill(pid, SIGKILL);
    wait();
  }
  // An ASSERT that leaves the test early must not leave a copy of the game running.
  ~Running() {
    if (pid > 0) kill();
  }
};

// Spawns the program directly, without a shell, so that the stored pid is the game's own and a
// kill hits it. ASSERT works only in functions returning void, so the child comes back through r.
void start(Running& r, const std::vector<std::string>& args, const std::string& err_file) {
  std::vector<char*> argv;
  std::string binary = VM_BINARY;
  argv.push_back(binary.data());
  // argv wants writable char pointers, so the arguments are copied. The copy must keep its size
  // and stay alive until posix_spawn has returned, as argv points into its strings.
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  r.err_file = err_file;
  ASSERT_EQ(posix_spawn(&r.pid, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace two_copies

// Two copies of the game started on one store folder: the second is told
// the folder is in use instead of writing over the first one's saves, and
// every read of the store file, while the first saves again and again,
// after it is killed in the middle, and while the second then saves in its
// place, finds one whole record of Level 1.
TEST_F(Binary, TwoCopiesOnOneStoreFolderNeverLeaveATornSave) {
  using two_copies::Running;
  const std::string store_dir = (dir / "saves").string();
  const std::string store_file = store_dir + "/Vellmoor_01.json";
  std::string saving = "wait 4500\npress play_btn\npress next_btns\nwait 300\npress L1\nwait 2000\npress Play_level\n"
                       "press RightBtn\n";
  // Each round sends the game to the background and back, which makes it save. The 400 rounds keep
  // the first copy writing while the test reads.
  for (int i = 0; i < 400; ++i) saving += "app background\napp foreground\nwait 1000\n";
  const std::string script = write("saving.txt", saving);
  const std::vector<std::string> args = {"--headless", "--script", script, "--store-dir", store_dir};
  // The level's own content sets what a record has to fit, so a file that is valid JSON but does
  // not suit Level 1 is not counted as whole.
  const vm::flow::LevelFit fit = vm::flow::fit_of(vm::levels::level1_content());
  // reads counts the times the file could be opened, whole those in which it decoded completely;
  // the test ends by comparing the two.
  int reads = 0, whole = 0;
  std::string first_torn;
  const auto read_store = [&] {
    // Starting a level anew clears its record (the file goes) before the
    // next save writes one: a file that is gone is not a torn save.
    std::ifstream in(store_file, std::ios::binary);
    if (!in) return;
    ++reads;
    std::ostringstream buf;
    buf << in.rdbuf();
    const std::string text = buf.str();
    // Two stages have to succeed: the text must decode to a record, and that record must decode to
    // a game of Level 1. The first text that fails is kept for the final message.
    vm::DecodedRecord rec = vm::decode_record(text);
    if (rec.data && vm::flow::decode_level_record(*rec.data, fit).game)
      ++whole;
    else if (first_torn.empty())
      first_torn = "read " + std::to_string(reads) + ": '" + text + "'";
  };
  // Bounded by time, not by a number of reads: on a loaded machine a read
  // takes longer and a copy takes longer to play its script.
  const auto read_until = [&](const std::function<bool()>& done) {
    // Running out of time only ends the loop; the expectations that follow decide whether enough
    // was read.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done() && std::chrono::steady_clock::now() < give_up) read_store();
  };

  Running first, second;
  two_copies::start(first, args, (dir / "first.txt").string());
  // The first copy must hold the folder before the second starts, and its first save shows that it
  // does. Otherwise either one could be refused.
  read_until([&] { return fs::exists(store_file); });
  two_copies::start(second, args, (dir / "second.txt").string());
  // Waiting also resets the pid, so second can be used again for the later start.
  EXPECT_EQ(second.wait(), 2);
  EXPECT_NE(read_file(dir / "second.txt").find("--store-dir " + store_dir + ": in use by another running copy"),
            std::string::npos)
      << read_file(dir / "second.txt");
  const int before_kill = reads;
  // Reads that find no file are not counted, so this goes on until 300 real reads have fallen in
  // the time the first copy was saving.
  read_until([&] { return reads >= before_kill + 300; });
  first.kill();  // in the middle of its saves
  // Nobody writes now, so these reads see what the kill left behind.
  for (int i = 0; i < 50; ++i) read_store();

  // The lock went with the killed copy: a new copy takes the folder.
  two_copies::start(second, args, (dir / "second.txt").string());
  bool ended = false;
  read_until([&] {
    int status = 0;
    // WNOHANG returns 0 while the child runs and its pid once it has ended, so the store is read
    // between the polls and not just after the end.
    ended = ::waitpid(second.pid, &status, WNOHANG) == second.pid;
    if (ended) second.pid = -1;
    return ended;
  });
  ASSERT_TRUE(ended);
  read_store();
  // At least 300 reads before the kill, 50 after it and the last one make 351 if the file was
  // there each time. The bound keeps the next check from passing on 0 of 0.
  EXPECT_GT(reads, 350);
  EXPECT_EQ(whole, reads) << first_torn;
}
