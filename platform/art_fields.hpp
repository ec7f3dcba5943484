#pragma once
// Building blocks for reading art pack JSON: a message collector that keeps
// each file's list short, a scope that prefixes every message with where it
// was found, and typed access to an object's fields that reports wrong types
// and unknown keys instead of throwing.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art.hpp"

namespace vm::art::detail {

using Json = nlohmann::json;

// Gathers messages in the order found. After `kPerFile` messages for one file
// the rest are counted, and `finish` adds one line saying how many were left out:
// a pack broken by a search-and-replace would otherwise bury the first cause.
class Messages {
 public:
  static constexpr int kPerFile = 20;
  explicit Messages(std::vector<std::string>& out) : out_(out) {}
  void add(const std::string& file, const std::string& text);
  bool any() const { return !out_.empty(); }
  void finish();

 private:
  std::vector<std::string>& out_;
  std::unordered_map<std::string, int> shown_;
  std::vector<std::pair<std::string, int>> dropped_;
};

// Where a message comes from: a file and a place inside it ("symbol \"Root\" items[2]").
class Scope {
 public:
  Scope(Messages& messages, const std::string& file, std::string where = {})
      : messages_(&messages), file_(&file), where_(std::move(where)) {}
  void error(const std::string& what) const;
  Scope sub(const std::string& more) const;
  const std::string& file() const { return *file_; }

 private:
  Messages* messages_;
  const std::string* file_;
  std::string where_;
};

// "a string", "an array" ... for messages about wrong types.
std::string json_type_phrase(const Json& j);
// The text with quotes, as it reads in a message.
std::string in_quotes(std::string_view s);
// A number as an artist wrote it: 12, 0.5, -3.25.
std::string number_text(double v);

// Typed reads of one JSON object's fields. Each reader reports a wrong type
// once and returns nothing, so the caller carries on with a default.
class Fields {
 public:
  Fields(const Json& object, Scope scope) : obj_(object), scope_(std::move(scope)) {}
  const Scope& scope() const { return scope_; }
  const Json* get(const char* key) const;
  bool has(const char* key) const { return get(key) != nullptr; }

  std::optional<float> number(const char* key) const;
  float number_or(const char* key, float fallback) const;
  std::optional<float> required_number(const char* key) const;
  // Whole numbers; 3.0 counts as 3.
  std::optional<int> integer(const char* key) const;
  bool boolean_or(const char* key, bool fallback) const;
  std::optional<std::string> string(const char* key) const;
  const Json* array(const char* key) const;
  const Json* object(const char* key) const;
  std::optional<Color> color(const char* key) const;

  // Reports every key that is not listed: a typo in the art then shows up
  // instead of silently falling back to a default.
  void allow_only(std::initializer_list<std::string_view> keys) const;

 private:
  const Json& obj_;
  Scope scope_;
};

// Every number of the art (coordinates, sizes, scales, angles) lies within
// plus or minus this; the stage itself is a few hundred units across.
inline constexpr double kMaxArtNumber = 100000;
// Scales multiply down the clip tree, so they get a tighter bound.
inline constexpr float kMaxArtScale = 100;
// The largest logical stage a pack may ask for, in either direction.
inline constexpr float kMaxStageSide = 8192;

// A JSON value as a float or int, with the reason when it is none; numbers
// beyond kMaxArtNumber are refused.
std::optional<float> as_number(const Json& j, std::string* why);
std::optional<int> as_integer(const Json& j, std::string* why);

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> parse_color(std::string_view text);

// Why a path from the art may not be used, or nothing when it is a plain
// relative path that stays inside the pack folder.
std::optional<std::string> path_problem(const std::string& relative);

}  // namespace vm::art::detail
