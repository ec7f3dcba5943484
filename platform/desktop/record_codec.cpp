#include "platform/desktop/record_codec.hpp"

#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace vm {

namespace {

using nlohmann::json;

DecodedRecord damaged(std::string fault) { return {std::nullopt, std::move(fault), json::object()}; }

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string without_exception_tag(std::string_view what) {
  if (!what.empty() && what.front() == '[') {
    auto end = what.find("] ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return std::string(what);
}

std::optional<json> parse(const std::string& bytes, std::string* fault) {
  try {
    return json::parse(bytes);
  } catch (const json::exception& e) {
    *fault = "not valid JSON: " + without_exception_tag(e.what());
    return std::nullopt;
  }
}

std::string check_envelope(const json& doc) {
  if (!doc.is_object())
    return std::string("the file holds a JSON ") + doc.type_name() + ", not an object";
  auto format = doc.find("format");
  if (format == doc.end()) return "the \"format\" number is missing";
  if (!format->is_number_integer())
    return "\"format\" is " + format->dump() + ", not a whole number such as " + std::to_string(kStoreFormat);
  if (*format != kStoreFormat)
    return "\"format\" is " + format->dump() + ", this version reads only " +
           std::to_string(kStoreFormat);
  auto data = doc.find("data");
  if (data == doc.end()) return "the \"data\" member is missing";
  if (!data->is_object())
    return std::string("\"data\" is a ") + data->type_name() + ", not an object";
  return {};
}

// Lists and objects nested deeper than this are no record of the game's
// (its deepest table is two lists inside "data"); the walks over a value
// below (and the library's copy and dump) recurse, so a hostile file must
// not get that far.
constexpr std::size_t kMaxNesting = 32;

// Without recursion: the file may nest far deeper than the stack allows.
bool nests_deeper_than(const json& root, std::size_t limit) {
  std::vector<std::pair<const json*, std::size_t>> todo{{&root, 0}};
  while (!todo.empty()) {
    auto [v, depth] = todo.back();
    todo.pop_back();
    if (!v->is_structured()) continue;
    if (depth >= limit) return true;
    for (const auto& child : *v) todo.push_back({&child, depth + 1});
  }
  return false;
}

// JSON text does not say whether a whole number was signed; the game sets
// signed ones, so that is what it gets back.
void as_signed(json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      v = static_cast<std::int64_t>(u);
    return;
  }
  if (v.is_structured())
    for (auto& child : v) as_signed(child);
}

json members_beside_data(json& doc) {
  json extra = json::object();
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "format" && it.key() != "data") extra[it.key()] = std::move(it.value());
  return extra;
}

}  // namespace

std::string encode_record(const json& data, const json& beside) {
  json doc = beside.is_object() ? beside : json::object();
  doc["format"] = kStoreFormat;
  doc["data"] = data;
  return doc.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

DecodedRecord decode_record(const std::string& bytes) {
  if (bytes.empty()) return damaged("the file is empty");
  std::string fault;
  auto doc = parse(bytes, &fault);
  if (!doc) return damaged(fault);
  if (nests_deeper_than(*doc, kMaxNesting))
    return damaged("lists or objects nest more than " + std::to_string(kMaxNesting) + " deep");
  fault = check_envelope(*doc);
  if (!fault.empty()) return damaged(fault);
  json data = std::move((*doc)["data"]);
  as_signed(data);
  return {std::move(data), {}, members_beside_data(*doc)};
}

}  // namespace vm
