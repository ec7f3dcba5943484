/*
 * Reads values out of art JSON and turns whatever is wrong with them into messages that artists
 * can act on. A Fields reader looks up a key, converts the value with a helper such as as_number
 * or parse_color, and passes any reason for refusal to its Scope. The Scope puts the place in
 * front and hands the text to the shared Messages, which limits how many lines one file may
 * produce. Bad values come back as empty results or fallbacks, so reading can go on.
 */
#include "platform/art_fields.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vm::art::detail {

// With 25 messages for one file, the first 20 are listed and the 21st opens an entry in dropped_,
// which ends at 5. Because dropped_ is a vector, finish names the files in the order in which they
// first went over the limit.
void Messages::add(const std::string& file, const std::string& text) {
  int& shown = shown_[file];
  if (shown < kPerFile) {
    ++shown;
    out_.push_back(file + ": " + text);
    return;
  }
  auto it = std::find_if(dropped_.begin(), dropped_.end(),
                         [&](const auto& d) { return d.first == file; });
  if (it == dropped_.end())
    dropped_.emplace_back(file, 1);
  else
    ++it->second;
}

// Writes straight to out_, since going through add would count the summary line as one more
// dropped message. Clearing dropped_ keeps a second call from repeating the totals.
void Messages::finish() {
  for (const auto& [file, count] : dropped_)
    out_.push_back(file + ": " + std::to_string(count) + " more problem(s) not listed");
  dropped_.clear();
}

void Scope::error(const std::string& what) const {
  messages_->add(*file_, where_.empty() ? what : where_ + ": " + what);
}

// The copy shares the collector and the file label by pointer, so both must outlive every scope
// derived from them. Only the place grows: "stage" under an empty scope stays "stage", and a
// further part is joined with a space.
Scope Scope::sub(const std::string& more) const {
  Scope s = *this;
  s.where_ = where_.empty() ? more : where_ + " " + more;
  return s;
}

std::string json_type_phrase(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    default: return "an unreadable value";
  }
}

std::string in_quotes(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  out += s;
  out += '"';
  return out;
}

std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// `why` may be null when the caller does not need the reason. The limit itself is accepted: 100000
// passes and 100001 is refused. The finiteness test is needed separately because a NaN compares
// false with any limit.
std::optional<float> as_number(const Json& j, std::string* why) {
  if (!j.is_number()) {
    if (why) *why = "must be a number, not " + json_type_phrase(j);
    return std::nullopt;
  }
  const double d = j.get<double>();
  // Beyond this a number is no position or size of a stage-sized picture,
  // and drawing it would overflow the renderer's whole-pixel arithmetic.
  if (!std::isfinite(d) || std::fabs(d) > kMaxArtNumber) {
    if (why) *why = "is " + number_text(d) + ", out of range (-" + number_text(kMaxArtNumber) + " to " +
                    number_text(kMaxArtNumber) + ")";
    return std::nullopt;
  }
  return static_cast<float>(d);
}

std::optional<int> as_integer(const Json& j, std::string* why) {
  if (!j.is_number()) {
    if (why) *why = "must be a whole number, not " + json_type_phrase(j);
    return std::nullopt;
  }
  const double d = j.get<double>();
  // A NaN differs from itself and so is refused here, while an infinity equals its own floor and
  // is caught by the size test below.
  if (d != std::floor(d)) {
    if (why) *why = "must be a whole number, not " + j.dump();
    return std::nullopt;
  }
  // This bound is below the largest 32-bit int, so the cast at the end cannot overflow.
  if (std::fabs(d) > 1e9) {
    if (why) *why = "is too large";
    return std::nullopt;
  }
  return static_cast<int>(d);
}

// The pointer leads into the JSON document and is good only while that document lives unchanged. A
// key that is present with the value null gives a non-null pointer, so the typed readers treat it
// as a wrong type and not as absent.
const Json* Fields::get(const char* key) const {
  auto it = obj_.find(key);
  return it == obj_.end() ? nullptr : &*it;
}

// An empty result means either an absent key, which is silent, or a refused value, which has been
// reported. A caller that must tell these apart also asks has().
std::optional<float> Fields::number(const char* key) const {
  const Json* j = get(key);
  if (!j) return std::nullopt;
  std::string why;
  auto v = as_number(*j, &why);
  if (!v) scope_.error(in_quotes(key) + " " + why);
  return v;
}

float Fields::number_or(const char* key, float fallback) const {
  return number(key).value_or(fallback);
}

// Only absence is reported here; number reports a bad value, so either way there is a single
// message.
std::optional<float> Fields::required_number(const char* key) const {
  if (!has(key)) {
    scope_.error("missing " + in_quotes(key));
    return std::nullopt;
  }
  return number(key);
}

std::optional<int> Fields::integer(const char* key) const {
  const Json* j = get(key);
  if (!j) return std::nullopt;
  std::string why;
  auto v = as_integer(*j, &why);
  if (!v) scope_.error(in_quotes(key) + " " + why);
  return v;
}

bool Fields::boolean_or(const char* key, bool fallback) const {
  const Json* j = get(key);
  if (!j) return fallback;
  if (!j->is_boolean()) {
    scope_.error(in_quotes(key) + " must be true or false, not " + json_type_phrase(*j));
    return fallback;
  }
  return j->get<bool>();
}

std::optional<std::string> Fields::string(const char* key) const {
  const Json* j = get(key);
  if (!j) return std::nullopt;
  if (!j->is_string()) {
    scope_.error(in_quotes(key) + " must be a string, not " + json_type_phrase(*j));
    return std::nullopt;
  }
  return j->get<std::string>();
}

// Null covers both an absent key and a wrong type. An empty array is still returned as a valid
// pointer.
const Json* Fields::array(const char* key) const {
  const Json* j = get(key);
  if (j && !j->is_array()) {
    scope_.error(in_quotes(key) + " must be an array, not " + json_type_phrase(*j));
    return nullptr;
  }
  return j;
}

const Json* Fields::object(const char* key) const {
  const Json* j = get(key);
  if (j && !j->is_object()) {
    scope_.error(in_quotes(key) + " must be an object, not " + json_type_phrase(*j));
    return nullptr;
  }
  return j;
}

// A value that is not a string has already been reported by string(), so only text that fails to
// parse is reported here.
std::optional<Color> Fields::color(const char* key) const {
  auto text = string(key);
  if (!text) return std::nullopt;
  auto c = parse_color(*text);
  if (!c) scope_.error(in_quotes(key) + " " + in_quotes(*text) + " is not a colour (use #rrggbb or #rrggbbaa)");
  return c;
}

void Fields::allow_only(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : obj_.items()) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    std::string list;
    for (auto k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
    scope_.error("unknown key " + in_quotes(key) + " (expected one of: " + list + ")");
  }
}

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs exactly two characters, which parse_color's length check guarantees. "7f" gives 7 * 16 +
// 15 = 127.
std::optional<std::uint8_t> hex_byte(std::string_view two) {
  const int hi = hex_digit(two[0]), lo = hex_digit(two[1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return static_cast<std::uint8_t>(hi * 16 + lo);
}

}  // namespace

std::optional<Color> parse_color(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 255, so the short form is opaque: "#ff8000" becomes 255, 128, 0, 255.
  std::uint8_t parts[4] = {0, 0, 0, 255};
  // A length of 7 gives three rounds and 9 gives four, so `parts` is never overrun and each pair
  // is complete.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    auto b = hex_byte(text.substr(1 + i * 2, 2));
    if (!b) return std::nullopt;
    parts[i] = *b;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

// Judges the text alone, without looking at the disk. Both slash styles count as separators on
// every platform, so a pack is judged the same way wherever it is loaded.
std::optional<std::string> path_problem(const std::string& relative) {
  if (relative.empty()) return "is empty";
  const bool drive = relative.size() >= 2 && relative[1] == ':';
  if (relative[0] == '/' || relative[0] == '\\' || drive)
    return "is absolute; give a path relative to the pack folder";
  std::size_t start = 0;
  // `start` may equal the size after a trailing separator; that last empty step is compared
  // harmlessly and the next round ends the loop.
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string::npos) end = relative.size();
    // Only a whole step of two dots is refused, so "a/../b" fails while a name such as "a..b"
    // passes.
    if (relative.compare(start, end - start, "..") == 0 && end - start == 2)
      return "leaves the pack folder ('..' is not allowed)";
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace vm::art::detail
