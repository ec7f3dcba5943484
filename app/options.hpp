#pragma once
// The command line of the vellmoor program.
//
// Parsing never exits or prints: it returns the options, or a message that
// main prints with the usage text before leaving with exit code 2. Without
// --art it looks for the art pack in the data folders (app/data_dir.hpp).

#include <optional>
#include <string>
#include <vector>

namespace vm::app {

struct Options {
  std::string art_dir;      // art pack folder: --art, else the one found (app/data_dir.hpp)
  std::string art_how;      // how art_dir was chosen, for --help and messages
  bool art_found = true;    // false: no place holds the pack; art_looked_in lists them
  std::vector<std::string> art_looked_in;
  std::string config_file;  // empty: built-in configuration values
  std::string store_dir;    // empty: the per-user folder (window) or a fresh temporary one (headless)
  std::string font;         // empty: a system font found at run time
  std::string bold_font;
  bool headless = false;
  std::string script;      // headless: run this automation script
  bool trace = false;      // print hooks, handlers and timers as they run
  bool ads = true;         // false: the advertising service counts as not available
  std::string screenshot;  // PNG written at the end (window or headless)
  long ticks = -1;         // window: quit after this many ticks; headless: ticks before the screenshot
  bool check_art = false;
  int verify = 0;              // --verify N: search level N for dead ends (headless)
  std::string verify_out;      // where --verify writes its scripts; empty: the current folder
  long verify_limit = -1;      // most states --verify explores; -1: its default
  std::string verify_restore;  // "load" (default) or "replay": how --verify gets back to a state
  bool art_only = false;   // run the art without the game logic, to look at a pack
  bool fullscreen = false;  // window: start full screen (F11 or Alt+Enter toggle it)
  bool version = false;
  bool help = false;
};

// Art pack of the game used when --art is not given.
std::string default_art_dir();

struct OptionsResult {
  std::optional<Options> options;  // set exactly when error is empty
  std::string error;
};

// `args` holds the arguments after the program name.
OptionsResult parse_options(const std::vector<std::string>& args);

// The options, with the art pack these options would use.
std::string usage_text(const Options& options);
// The same for a run without options.
std::string usage_text();

}  // namespace vm::app
