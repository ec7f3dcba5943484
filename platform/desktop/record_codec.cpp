/*
 * Wraps a store's keys in a versioned envelope as text and takes them out again. Decoding goes
 * through parsing, the envelope check and sign conversion in that order. The first fault ends it
 * with a message and no data, so a caller gets either the whole record or none of it.
 */
#include "platform/desktop/record_codec.hpp"

#include <cstdint>
#include <limits>
#include <string_view>

namespace vm {

namespace {

using nlohmann::json;

DecodedRecord damaged(std::string fault) { return {std::nullopt, std::move(fault)}; }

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
  // Signed and unsigned whole numbers both pass; 1.0 is a float to the library and is reported as
  // missing.
  if (format == doc.end() || !format->is_number_integer())
    return "the \"format\" number is missing";
  if (*format != kStoreFormat)
    return "\"format\" is " + format->dump() + ", this version reads only " +
           std::to_string(kStoreFormat);
  auto data = doc.find("data");
  if (data == doc.end()) return "the \"data\" member is missing";
  if (!data->is_object())
    return std::string("\"data\" is a ") + data->type_name() + ", not an object";
  return {};
}

// JSON text does not say whether a whole number was signed; the game sets
// signed ones, so that is what it gets back.
void as_signed(json& v) {
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    // Above 9223372036854775807 the cast would change the number, so such a value stays unsigned;
    // a parsed 5 becomes a signed 5.
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      v = static_cast<std::int64_t>(u);
    return;
  }
  if (v.is_structured())
    for (auto& child : v) as_signed(child);
}

}  // namespace

std::string encode_record(const json& data) {
  json doc = {{"format", kStoreFormat}, {"data", data}};
  // The library's default handler throws on invalid UTF-8; with replace, one bad text does not
  // stop the whole record from being written.
  return doc.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

DecodedRecord decode_record(const std::string& bytes) {
  if (bytes.empty()) return damaged("the file is empty");
  std::string fault;
  auto doc = parse(bytes, &fault);
  if (!doc) return damaged(fault);
  fault = check_envelope(*doc);
  if (!fault.empty()) return damaged(fault);
  // The envelope check has proved that this member exists, so the non-const lookup cannot insert a
  // null.
  json data = std::move((*doc)["data"]);
  as_signed(data);
  return {std::move(data), {}};
}

}  // namespace vm
