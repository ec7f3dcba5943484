/*
 * Turns script text into a list of commands, with their syntax and ranges checked before one of
 * them runs. Each line loses its comment, is split into words and goes to the parser that
 * command_table holds for its first word, which fills in the Command. Parsers answer with an empty
 * string or a message, and the first message ends the parse. Queries named in query_table have
 * their arguments checked as well; other names pass unchecked.
 */
#include "app/script.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/bounded_file.hpp"

namespace vm::app {
namespace {

// The longest scripts (a whole level played) are a few kilobytes.
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

// The offsets let a query or a value be cut out of the line with its inner spacing intact, which
// joining the words again would lose.
struct Word {
  std::string text;
  std::size_t begin = 0;  // offset in the line
  std::size_t end = 0;
};
using Words = std::vector<Word>;

// No newline here, since getline has already taken it off. The '\r' makes lines that end in CRLF
// read like the others.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && is_blank(s[b])) ++b;
  while (e > b && is_blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// A '#' opens a comment only at the start of a word, so values such as
// "a#b" survive.
std::string strip_comment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || is_blank(line[i - 1]))) return line.substr(0, i);
  return line;
}

Words split_words(const std::string& s) {
  Words out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_blank(s[i])) ++i;
    if (i >= s.size()) break;
    std::size_t b = i;
    while (i < s.size() && !is_blank(s[i])) ++i;
    out.push_back({s.substr(b, i - b), b, i});
  }
  return out;
}

// The whole word must be a number that fits: "12x", an empty word and a value past 64 bits all
// give nullopt. from_chars takes a leading '-' but no '+', so "+5" is refused too.
std::optional<std::int64_t> parse_int(const std::string& s) {
  std::int64_t v = 0;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::optional<float> parse_coord(const std::string& s) {
  // strtod would stop at once at the end of an empty word, and the test below would then take it
  // for 0.
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The range is checked while the value is still a double, before it is narrowed. strtod also
  // reads "inf" and "nan", which isfinite turns away.
  if (end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 1e6) return std::nullopt;
  return static_cast<float>(v);
}

// Every parser returns "" on success or the message for a script error.
using Parser = std::function<std::string(Command&, const Words&, const std::string& line)>;

// Here n counts the words after the command, so w holds n + 1 of them when the form is right.
std::string want_count(const Words& w, std::size_t n, const std::string& form) {
  return w.size() == n + 1 ? std::string() : "'" + w[0].text + "' wants: " + form;
}

std::string parse_path_arg(Command& c, const Words& w, std::size_t index, const std::string& form) {
  if (w.size() != index + 1) return "'" + w[0].text + "' wants: " + form;
  if (std::string err = check_path_syntax(w[index].text); !err.empty()) return err;
  c.path = w[index].text;
  return {};
}

// Makes one parser for each verb that takes a point; the verb is captured by value, so the parser
// can stay in the static table after this call returns.
Parser point_command(Verb v) {
  return [v](Command& c, const Words& w, const std::string&) -> std::string {
    const std::string form = w[0].text + " X Y";
    if (std::string err = want_count(w, 2, form); !err.empty()) return err;
    auto x = parse_coord(w[1].text), y = parse_coord(w[2].text);
    if (!x || !y) return "'" + w[0].text + "' wants two numbers in stage units: " + form;
    c.verb = v;
    c.point = {*x, *y};
    return {};
  };
}

// Both bounds are allowed values: with kMaxTicks at 24 * 3600 * 30 = 2592000, "ticks 2592000"
// passes and "ticks 2592001" is refused.
std::string parse_bounded(Command& c, const Words& w, std::int64_t lo, std::int64_t hi, const std::string& form) {
  if (std::string err = want_count(w, 1, form); !err.empty()) return err;
  auto n = parse_int(w[1].text);
  if (!n || *n < lo || *n > hi)
    return "'" + w[0].text + "' wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
           ": " + form;
  c.number = *n;
  return {};
}

// Picks one of a few fixed words; `choices` maps word -> meaning.
std::string parse_choice(const Words& w, std::size_t index, const std::map<std::string, int>& choices,
                         const std::string& form, int& out) {
  // The choice must be the last word, so a missing word and a surplus one get the same message,
  // and w[index] below is sure to exist.
  if (w.size() != index + 1) return "'" + w[0].text + "' wants: " + form;
  auto it = choices.find(w[index].text);
  if (it == choices.end()) return "'" + w[index].text + "' is not one of: " + form;
  out = it->second;
  return {};
}

std::string parse_press(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Press;
  return parse_path_arg(c, w, 1, "press PATH");
}

std::string parse_drag(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Drag;
  if (w.size() != 3) return "'drag' wants: drag K PATH";
  auto k = parse_int(w[1].text);
  // K is checked before the path, so a line with both wrong reports K.
  if (!k || *k < 1 || *k > 9999) return "'drag' wants an item number K of 1 or more: drag K PATH";
  c.number = *k;
  return parse_path_arg(c, w, 2, "drag K PATH");
}

std::string parse_key(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Key;
  int k = 0;
  std::string err = parse_choice(w, 1,
                                 {{"back", static_cast<int>(DeviceKey::Back)},
                                  {"menu", static_cast<int>(DeviceKey::Menu)},
                                  {"search", static_cast<int>(DeviceKey::Search)}},
                                 "key back|menu|search", k);
  // After a failed choice k is still 0. The key set from it goes nowhere, because parse_script
  // drops the command when a message comes back.
  c.key = static_cast<DeviceKey>(k);
  return err;
}

std::string parse_wait(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Wait;
  return parse_bounded(c, w, 0, kMaxWaitMs, "wait MS");
}

std::string parse_ticks(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Ticks;
  return parse_bounded(c, w, 0, kMaxTicks, "ticks N");
}

std::string parse_app(Command& c, const Words& w, const std::string&) {
  int fg = 0;
  std::string err = parse_choice(w, 1, {{"background", 0}, {"foreground", 1}}, "app background|foreground", fg);
  c.verb = fg ? Verb::AppForeground : Verb::AppBackground;
  return err;
}

std::string parse_network(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Network;
  int up = 0;
  std::string err = parse_choice(w, 1, {{"up", 1}, {"down", 0}}, "network up|down", up);
  c.on = up != 0;
  return err;
}

std::string parse_ads(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::AdsFill;
  // The size test must come first, as "ads" alone has no w[1] to look at. The on or off word is
  // then the third, index 2.
  if (w.size() < 2 || w[1].text != "fill") return "'ads' wants: ads fill on|off";
  int on = 0;
  std::string err = parse_choice(w, 2, {{"on", 1}, {"off", 0}}, "ads fill on|off", on);
  c.on = on != 0;
  return err;
}

std::string parse_ad(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::AdClose;
  if (w.size() != 2 || w[1].text != "close") return "'ad' wants: ad close";
  return {};
}

std::string parse_restart(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Restart;
  return want_count(w, 0, "restart");
}

// How many words each known query takes after its name.
enum class Args { None, Path, Number, Store };

// How many arguments a known query takes, checked while the script is read so that a bad one is
// reported before the run. The table is built on first use and shared by later calls.
const std::map<std::string, Args>& query_table() {
  static const std::map<std::string, Args> table = {
      {"screen", Args::None},   {"lock", Args::None},      {"level", Args::None},
      {"panel", Args::None},    {"topcount", Args::None},  {"score", Args::None},
      {"countdown", Args::None}, {"browser", Args::None},  {"exited", Args::None},
      {"banner", Args::None},   {"advert", Args::None},    {"sounds", Args::None},
      {"label", Args::Path},    {"frame", Args::Path},     {"visible", Args::Path},
      {"exists", Args::Path},   {"text", Args::Path},      {"pressable", Args::Path},
      {"pos", Args::Path},      {"centre", Args::Path},    {"flag", Args::Number},    {"held", Args::Number},
      {"complete", Args::Number}, {"store", Args::Store},
  };
  return table;
}

std::string check_query_args(const Query& q) {
  auto it = query_table().find(q.name);
  if (it == query_table().end()) return {};  // left to the game, which may know it
  const std::size_t n = q.args.size();
  switch (it->second) {
    case Args::None:
      return n == 0 ? "" : "query '" + q.name + "' takes nothing after it";
    case Args::Path:
      return n == 1 ? check_path_syntax(q.args[0]) : "query '" + q.name + "' wants: " + q.name + " PATH";
    case Args::Number: {
      // Any count but one becomes nullopt, so the single test below covers a missing number,
      // surplus words, text and a negative value.
      auto v = n == 1 ? parse_int(q.args[0]) : std::nullopt;
      return v && *v >= 0 ? "" : "query '" + q.name + "' wants: " + q.name + " N (a whole number)";
    }
    case Args::Store:
      return n == 1 || n == 2 ? "" : "query 'store' wants: store NAME or store NAME KEY";
  }
  return {};
}

// Builds the query from the words from up to but not including to. An empty range is an error, as
// in "expect == 5", where the operator is word 1 and leaves no name before it.
std::string make_query(const Words& w, std::size_t from, std::size_t to, const std::string& line, Query& q) {
  if (from >= to) return "'" + w[0].text + "' wants a query";
  q.name = w[from].text;
  q.args.clear();
  for (std::size_t i = from + 1; i < to; ++i) q.args.push_back(w[i].text);
  // Cut from the line, not joined from the words, so "echo label  a/b" gives "label  a/b" with
  // both spaces. The offsets hold only if line is the very string that was split.
  q.text = line.substr(w[from].begin, w[to - 1].end - w[from].begin);
  return check_query_args(q);
}

std::string parse_expect(Command& c, const Words& w, const std::string& line) {
  c.verb = Verb::Expect;
  std::size_t op = 0;
  // Index 0 is the command itself, so op == 0 can stand for not found. The first operator wins and
  // later ones belong to the value: "expect label a == x == y" compares label a with "x == y".
  for (std::size_t i = 1; i < w.size() && op == 0; ++i)
    if (w[i].text == "==" || w[i].text == "!=") op = i;
  if (op == 0) return "'expect' wants: expect QUERY == VALUE or expect QUERY != VALUE";
  c.expect_equal = w[op].text == "==";
  // The value is the rest of the line with its inner blanks kept. Nothing after the operator is
  // allowed and means an empty value; substr accepts an offset equal to the line's length.
  c.value = trim(line.substr(w[op].end));
  return make_query(w, 1, op, line, c.query);
}

std::string parse_echo(Command& c, const Words& w, const std::string& line) {
  c.verb = Verb::Echo;
  return make_query(w, 1, w.size(), line, c.query);
}

std::string parse_screenshot(Command& c, const Words& w, const std::string&) {
  c.verb = Verb::Screenshot;
  if (std::string err = want_count(w, 1, "screenshot FILE.png"); !err.empty()) return err;
  const std::string& f = w[1].text;
  // At least one character must stand before the ending, so ".png" alone is refused. The
  // comparison is case-sensitive, and "A.PNG" fails.
  if (f.size() < 5 || f.compare(f.size() - 4, 4, ".png") != 0) return "'screenshot' wants a file name ending in .png";
  c.file = f;
  return {};
}

// The first word of a line picks its parser here. A new command needs an entry in this table, or
// its lines end the parse as unknown.
const std::map<std::string, Parser>& command_table() {
  static const std::map<std::string, Parser> table = {
      {"press", parse_press},
      {"tap", point_command(Verb::Tap)},
      {"down", point_command(Verb::Down)},
      {"move", point_command(Verb::Move)},
      {"up", point_command(Verb::Up)},
      {"drag", parse_drag},
      {"key", parse_key},
      {"wait", parse_wait},
      {"ticks", parse_ticks},
      {"app", parse_app},
      {"network", parse_network},
      {"ads", parse_ads},
      {"ad", parse_ad},
      {"restart", parse_restart},
      {"expect", parse_expect},
      {"echo", parse_echo},
      {"screenshot", parse_screenshot},
  };
  return table;
}

// Needs a line with at least one word, as w[0] is read unchecked. parse_script ensures this by
// skipping lines that are empty after trimming, and trim and split_words agree on what is blank.
std::string parse_line(const std::string& line, Command& c) {
  Words w = split_words(line);
  auto it = command_table().find(w[0].text);
  if (it == command_table().end()) return "unknown command '" + w[0].text + "'";
  return it->second(c, w, line);
}

}  // namespace

// Steps from one '/' to the next and refuses a name of no length, which catches "/a", "a//b" and
// "a/". In "a/" the slash at 0-based index 1 moves start to 2, the size of the path, so end ==
// start.
std::string check_path_syntax(const std::string& path) {
  if (path.empty()) return "empty path";
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    std::size_t end = slash == std::string::npos ? path.size() : slash;
    if (end == start) return "path '" + path + "' has an empty name (check the '/')";
    if (slash == std::string::npos) return {};
    start = slash + 1;
  }
}

// Stops at the first bad line. The commands before it stay in the script, so a caller must look at
// error before running them.
Script parse_script(const std::string& text) {
  Script script;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number matches the line in the file.
    ++number;
    std::string code = trim(strip_comment(raw));
    if (code.empty()) continue;
    Command c;
    c.line = number;
    // Taken from the raw line, so a message shows the comment as well.
    c.source = trim(raw);
    if (std::string err = parse_line(code, c); !err.empty()) {
      script.error = ScriptError{number, c.source, err};
      return script;
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}

Script load_script(const std::string& file) {
  BoundedRead read = read_bounded_file(file, kMaxScriptBytes);
  if (read.status != BoundedStatus::Read) {
    Script script;
    const std::string why = read.status == BoundedStatus::Missing ? "no such file" : read.error;
    script.error = ScriptError{0, {}, "cannot read script file '" + file + "': " + why};
    return script;
  }
  return parse_script(read.bytes);
}

}  // namespace vm::app
