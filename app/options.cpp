/*
 * Turns the command line into Options through a table that maps each option name to a rule:
 * whether it takes a value, and a setter that checks and stores it. parse_options walks the
 * arguments through that table, then picks the art pack, then refuses combinations that contradict
 * each other. The first error ends the parse and is returned as text. Later checks tell a given
 * option from an absent one by its default, so setters must refuse values that equal a "not given"
 * default.
 */
#include "app/options.hpp"

#include <charconv>
#include <functional>
#include <map>
#include <optional>

#include "app/data_dir.hpp"
#include "app/game_registry.hpp"

namespace vm::app {
namespace {

using Setter = std::function<std::string(Options&, const std::string&)>;

// A setter returns an error message, or an empty string once the value is stored.
struct OptionRule {
  bool takes_value = false;
  Setter set;
};

// At least one character must stand before the ending: ".png" has four and is refused, "a.PNG" has
// five and passes, since ASCII capitals are lowered before the comparison.
bool ends_with_png(const std::string& file) {
  if (file.size() < 5) return false;
  std::string tail = file.substr(file.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".png";
}

// The whole text as a number of at least `least`.
std::optional<long> whole_number(const std::string& v, long least) {
  // from_chars stops at the first character that is no digit, so "12x" leaves ptr short of the end
  // and is refused. Empty text, a leading space or plus sign, and a number too big for long are
  // reported through ec.
  long n = 0;
  const char* end = v.data() + v.size();
  auto [ptr, ec] = std::from_chars(v.data(), end, n);
  if (ec != std::errc() || ptr != end || n < least) return std::nullopt;
  return n;
}

std::string set_ticks(Options& o, const std::string& v) {
  // Zero is a real request here; -1 in the field means that no tick count was given.
  const auto n = whole_number(v, 0);
  if (!n) return "--ticks wants a whole number of ticks, 0 or more, not '" + v + "'";
  o.ticks = *n;
  return {};
}

std::string set_verify(Options& o, const std::string& v) {
  // The upper bound also keeps the cast to int in range. Zero is refused because verify == 0
  // stands for "no search asked for".
  const auto n = whole_number(v, 1);
  if (!n || *n > 99) return "--verify wants a level number (1, 2 ...), not '" + v + "'";
  o.verify = static_cast<int>(*n);
  return {};
}

std::string set_verify_limit(Options& o, const std::string& v) {
  const auto n = whole_number(v, 1);
  if (!n) return "--verify-limit wants a number of states, 1 or more, not '" + v + "'";
  o.verify_limit = *n;
  return {};
}

std::string set_verify_restore(Options& o, const std::string& v) {
  if (v != "load" && v != "replay") return "--verify-restore wants load or replay, not '" + v + "'";
  o.verify_restore = v;
  return {};
}

std::string set_ads(Options& o, const std::string& v) {
  if (v != "on" && v != "off") return "--ads wants on or off, not '" + v + "'";
  o.ads = v == "on";
  return {};
}

std::string set_screenshot(Options& o, const std::string& v) {
  if (!ends_with_png(v)) return "--screenshot wants a file name ending in .png, not '" + v + "'";
  o.screenshot = v;
  return {};
}

// The pointer to member lets one setter serve every plain text option; the parser has already
// refused an empty value.
Setter store_into(std::string Options::*field) {
  return [field](Options& o, const std::string& v) {
    o.*field = v;
    return std::string();
  };
}

// The text argument is ignored: the parser passes an empty one for options that take no value.
Setter flag(bool Options::*field) {
  return [field](Options& o, const std::string&) {
    o.*field = true;
    return std::string();
  };
}

const std::map<std::string, OptionRule>& option_table() {
  static const std::map<std::string, OptionRule> table = {
      {"--art", {true, store_into(&Options::art_dir)}},
      {"--config", {true, store_into(&Options::config_file)}},
      {"--store-dir", {true, store_into(&Options::store_dir)}},
      {"--font", {true, store_into(&Options::font)}},
      {"--bold-font", {true, store_into(&Options::bold_font)}},
      {"--script", {true, store_into(&Options::script)}},
      {"--ads", {true, set_ads}},
      {"--verify", {true, set_verify}},
      {"--verify-out", {true, store_into(&Options::verify_out)}},
      {"--verify-limit", {true, set_verify_limit}},
      {"--verify-restore", {true, set_verify_restore}},
      {"--screenshot", {true, set_screenshot}},
      {"--ticks", {true, set_ticks}},
      {"--fullscreen", {false, flag(&Options::fullscreen)}},
      {"--headless", {false, flag(&Options::headless)}},
      {"--trace", {false, flag(&Options::trace)}},
      {"--check-art", {false, flag(&Options::check_art)}},
      {"--art-only", {false, flag(&Options::art_only)}},
      {"--version", {false, flag(&Options::version)}},
      {"-V", {false, flag(&Options::version)}},
      {"--help", {false, flag(&Options::help)}},
      {"-h", {false, flag(&Options::help)}},
  };
  return table;
}

// Combinations that cannot mean anything are refused rather than ignored,
// so a mistyped command line does not silently do something else.
std::string check_combination(const Options& o) {
  // The limit counts as given from 0 up, because its default is -1; the two texts count as given
  // when not empty.
  if (o.verify == 0 && (!o.verify_out.empty() || o.verify_limit >= 0 || !o.verify_restore.empty()))
    return "--verify-out, --verify-limit and --verify-restore go with --verify N";
  if (o.verify > 0 && (o.headless || !o.script.empty() || !o.screenshot.empty() || o.check_art || o.art_only ||
                       o.ticks >= 0 || o.trace || !o.store_dir.empty() || !o.ads))
    return "--verify runs on its own, headless, on its own stores and the pretend device: without --headless, "
           "--script, --screenshot, --ticks, --trace, --store-dir, --ads, --check-art or --art-only";
  if (!o.script.empty() && !o.headless) return "--script runs only with --headless";
  if (o.fullscreen && o.headless) return "--fullscreen needs a window, not --headless";
  // A headless run needs something to produce. The art check counts, since it ends the program
  // before any mode starts.
  if (o.headless && o.script.empty() && o.screenshot.empty() && !o.check_art)
    return "--headless needs --script FILE or --screenshot FILE.png";
  if (!o.script.empty() && o.ticks >= 0) return "--ticks does not apply to a script (use 'ticks N' in it)";
  return {};
}

// Must run after the options are read: art_only decides which registration supplies the default
// pack, and art_dir holds the --art value, or nothing, until it is overwritten here with the
// chosen folder.
void choose_art(Options& o) {
  const PackChoice choice = choose_pack(o.art_dir, registration_for(o).default_pack, program_data_places());
  o.art_dir = choice.folder;
  o.art_how = choice.how;
  o.art_found = choice.found;
  o.art_looked_in = choice.looked_in;
}

}  // namespace

std::string default_art_dir() {
  Options o;
  choose_art(o);
  return o.art_dir;
}

OptionsResult parse_options(const std::vector<std::string>& args) {
  Options o;
  o.art_dir.clear();
  const auto& table = option_table();
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inline_value = false;
    // Splits at the first equals sign: "--art=a=b" gives the name "--art" and the value "a=b".
    // Only names starting with two dashes are split, so "-V=1" is looked up whole and is unknown.
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inline_value = true;
    }
    auto it = table.find(name);
    if (it == table.end()) return {std::nullopt, "unknown option '" + args[i] + "'"};
    const OptionRule& rule = it->second;
    if (!rule.takes_value && inline_value) return {std::nullopt, name + " takes no value"};
    if (rule.takes_value && !inline_value) {
      if (i + 1 >= args.size()) return {std::nullopt, name + " needs a value"};
      // The next argument is taken as it stands, even when it starts with a dash, and the loop
      // index moves past it.
      value = args[++i];
    }
    // An empty text in Options means "not given", so storing one would hide that the option was
    // used.
    if (rule.takes_value && value.empty()) return {std::nullopt, name + " needs a non-empty value"};
    // Setters overwrite, so the last of several wins: "--ticks 3 --ticks 5" leaves 5.
    if (std::string err = rule.set(o, value); !err.empty()) return {std::nullopt, err};
  }
  // Comes before the help return because the usage text names the pack in use.
  choose_art(o);
  // Help and version skip the combination check, so "--headless --help" still prints the help
  // instead of an error.
  if (o.help || o.version) return {o, {}};
  if (std::string err = check_combination(o); !err.empty()) return {std::nullopt, err};
  return {o, {}};
}

// Serves the case where parsing failed and there are no options to show: it reports the pack a
// plain run would use.
std::string usage_text() {
  Options o;
  choose_art(o);
  return usage_text(o);
}

std::string usage_text(const Options& o) {
  const std::string in_use = o.art_found ? o.art_dir + ", " + o.art_how : "none found";
  return "usage: vellmoor [options]\n"
         "  --art DIR            art pack folder\n"
         "                       (in use: " + in_use + ")\n"
         "  --config FILE        configuration file (JSON); built-in values otherwise\n"
         "  --store-dir DIR      folder of the level stores\n"
         "  --font FILE          TrueType font for text (default: DejaVu Sans, found by fontconfig)\n"
         "  --bold-font FILE     TrueType font for bold text\n"
         "  --fullscreen         start full screen (F11 or Alt+Enter switches)\n"
         "  --headless           run without a window\n"
         "  --script FILE        with --headless: run an automation script\n"
         "  --trace              print every hook, handler and timer as it runs\n"
         "  --ads on|off         whether the advertising service is available (default on)\n"
         "  --screenshot FILE.png  write a picture of the stage at the end\n"
         "  --ticks N            window: quit after N ticks; headless: ticks before the screenshot\n"
         "  --check-art          check the art pack against what the game needs, then exit\n"
         "  --verify N           search level N for states from which its final page cannot be reached\n"
         "  --verify-out DIR     with --verify: folder for the dead ends' scripts (default: the current one)\n"
         "  --verify-limit N     with --verify: explore at most N states (default 100000)\n"
         "  --verify-restore load|replay  with --verify: how a state is reached again (default load)\n"
         "  --art-only           run the art pack without the game logic (to look at a pack)\n"
         "  -V, --version        print the version\n"
         "  -h, --help           print this text\n";
}

}  // namespace vm::app
