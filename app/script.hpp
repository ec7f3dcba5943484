#pragma once
// Automation scripts: one command per line, read whole before anything runs
// so that a misspelt command late in a long script is reported at once.
//
// A '#' at the start of a word begins a comment that runs to the end of the
// line; blank lines are skipped. See docs/driver.md for the language.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/input.hpp"

namespace vm::app {

struct Query {
  std::string name;               // "screen", "label", "store", ...
  std::vector<std::string> args;  // the words after the name
  std::string text;               // name and args as written, for messages
};

enum class Verb {
  Press, Tap, Down, Move, Up, Drag, Key,
  Wait, Ticks, AppBackground, AppForeground, Network, AdsFill, AdClose, Restart,
  Expect, Echo, Screenshot,
};

struct Command {
  int line = 0;        // from 1
  std::string source;  // the line as written, without surrounding blanks
  Verb verb = Verb::Echo;
  std::string path;            // press, drag (target)
  Point point;                 // tap, down, move, up
  std::int64_t number = 0;     // drag item, wait milliseconds, ticks
  DeviceKey key = DeviceKey::Back;
  bool on = false;             // network up, ads fill on
  Query query;                 // expect, echo
  bool expect_equal = true;    // expect: == (true) or != (false)
  std::string value;           // expect: the value compared with
  std::string file;            // screenshot
};

struct ScriptError {
  int line = 0;  // 0: not tied to a line (the file could not be read)
  std::string source;
  std::string message;
};

struct Script {
  std::vector<Command> commands;
  std::optional<ScriptError> error;  // the first line that could not be read
};

Script parse_script(const std::string& text);
Script load_script(const std::string& file);

// A path is one or more instance names separated by '/'; empty when fine,
// else what is wrong with it.
std::string check_path_syntax(const std::string& path);

// Longest waits a script may ask for: a day of virtual time.
constexpr std::int64_t kMaxWaitMs = 24LL * 3600 * 1000;
constexpr std::int64_t kMaxTicks = 24LL * 3600 * 30;

}  // namespace vm::app
