#include "app/config.hpp"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/bounded_file.hpp"
#include "platform/services/browser.hpp"

namespace vm::app {
namespace {

// A configuration is a few hundred bytes of addresses.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;

using nlohmann::json;

bool has_control_chars(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

// Addresses end up in the device's browser: a file that names one it would
// refuse is wrong now, not at the moment a player presses the hint button.
std::string check_url(const std::string& v) {
  std::string why;
  return openable_url(v, &why) ? std::string() : "is refused: " + why;
}

std::string check_unit_id(const std::string& v) {
  if (v.empty()) return "is empty";
  if (has_control_chars(v)) return "contains control characters";
  return {};
}

// Reads one string value; returns a message on failure.
std::string read_string(const json& v, const std::function<std::string(const std::string&)>& check,
                        std::string& out) {
  if (!v.is_string()) return std::string("must be a text, not ") + v.type_name();
  std::string s = v.get<std::string>();
  if (std::string err = check(s); !err.empty()) return err;
  out = std::move(s);
  return {};
}

std::string read_walkthroughs(const json& v, Config& c) {
  if (!v.is_array() || v.size() != c.walkthrough_urls.size())
    return "must be a list of 3 addresses (levels 1 to 3)";
  for (std::size_t i = 0; i < c.walkthrough_urls.size(); ++i) {
    if (std::string err = read_string(v[i], check_url, c.walkthrough_urls[i]); !err.empty())
      return "entry " + std::to_string(i + 1) + " " + err;
  }
  return {};
}

using KeyReader = std::function<std::string(const json&, Config&)>;

KeyReader string_key(std::string Config::*field,
                     std::function<std::string(const std::string&)> check) {
  return [field, check](const json& v, Config& c) { return read_string(v, check, c.*field); };
}

const std::map<std::string, KeyReader>& key_table() {
  static const std::map<std::string, KeyReader> table = {
      {"bannerUnitId", string_key(&Config::banner_unit_id, check_unit_id)},
      {"interstitialUnitId", string_key(&Config::interstitial_unit_id, check_unit_id)},
      {"rewardedUnitId", string_key(&Config::rewarded_unit_id, check_unit_id)},
      {"privacyPolicyUrl", string_key(&Config::privacy_policy_url, check_url)},
      {"walkthroughUrls", read_walkthroughs},
  };
  return table;
}

// "[json.exception.parse_error.101] parse error at line 2, ..." -> "parse error at line 2, ..."
std::string without_exception_tag(const std::string& what) {
  if (!what.empty() && what[0] == '[') {
    if (auto end = what.find("] "); end != std::string::npos) return what.substr(end + 2);
  }
  return what;
}

ConfigResult fail(const std::string& label, const std::string& msg) { return {std::nullopt, label + ": " + msg}; }

}  // namespace

std::string Config::walkthrough_url(int level) const {
  if (level < 1 || level > static_cast<int>(walkthrough_urls.size())) return {};
  return walkthrough_urls[static_cast<std::size_t>(level - 1)];
}

Config default_config() {
  Config c;
  // The advertising network's public test units: safe to ship in a build
  // that has not been given real ones.
  c.banner_unit_id = "ca-app-pub-3940256099942544/6300978111";
  c.interstitial_unit_id = "ca-app-pub-3940256099942544/1033173712";
  c.rewarded_unit_id = "ca-app-pub-3940256099942544/5224354917";
  c.privacy_policy_url = "https://example.com/vellmoor/privacy";
  c.walkthrough_urls = {"https://example.com/vellmoor/walkthrough/level1",
                        "https://example.com/vellmoor/walkthrough/level2",
                        "https://example.com/vellmoor/walkthrough/level3"};
  return c;
}

ConfigResult parse_config(const std::string& json_text, const std::string& label) {
  json doc;
  try {
    doc = json::parse(json_text);
  } catch (const json::exception& e) {
    // Not only syntax: a number too large for a double is the library's
    // out_of_range, which must not end the program either.
    return fail(label, "not valid JSON: " + without_exception_tag(e.what()));
  }
  if (!doc.is_object()) return fail(label, "must hold a JSON object");
  Config c = default_config();
  const auto& table = key_table();
  for (const auto& [key, value] : doc.items()) {
    auto it = table.find(key);
    if (it == table.end()) return fail(label, "unknown key \"" + key + "\"");
    std::string err;
    try {
      err = it->second(value, c);
    } catch (const json::exception& e) {
      err = "cannot be read: " + without_exception_tag(e.what());
    }
    if (!err.empty()) return fail(label, "key \"" + key + "\" " + err);
  }
  return {c, {}};
}

ConfigResult load_config(const std::string& file) {
  BoundedRead read = read_bounded_file(file, kMaxConfigBytes);
  if (read.status == BoundedStatus::Missing) return fail(file, "cannot be read: no such file");
  if (read.status == BoundedStatus::Failed) return fail(file, read.error);
  return parse_config(read.bytes, file);
}

}  // namespace vm::app
