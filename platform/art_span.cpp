/*
 * Reads an item's "frames" entry into a first and last frame, and builds the short name by which
 * messages call an item. A span must hold whole numbers, in order and within the symbol's frames;
 * one that fails is reported and replaced by the full range, so the caller gets a usable span
 * either way. The naming helper works on raw JSON and puts up with absent or mistyped keys.
 */
#include "platform/art_item_readers.hpp"

namespace vm::art::detail {
namespace {

std::optional<FrameSpan> span_from_json(const Json& j, std::string& why) {
  std::string inner;
  if (j.is_number()) {
    auto f = as_integer(j, &inner);
    if (!f) {
      why = inner;
      return std::nullopt;
    }
    // A single number is a span of one frame: 5 gives 5..5.
    return FrameSpan{*f, *f};
  }
  if (!j.is_array() || j.size() != 2) {
    why = "must be [first, last] or a single frame number";
    return std::nullopt;
  }
  auto first = as_integer(j[0], &inner);
  auto last = first ? as_integer(j[1], &inner) : std::nullopt;
  if (!first || !last) {
    why = "must hold two whole numbers";
    return std::nullopt;
  }
  return FrameSpan{*first, *last};
}

}  // namespace

FrameSpan read_span(const Fields& fields, int frames) {
  const FrameSpan all{1, frames};
  const Json* j = fields.get("frames");
  if (!j) return all;
  std::string why;
  auto span = span_from_json(*j, why);
  if (!span) {
    fields.scope().error("\"frames\" " + why);
    return all;
  }
  if (span->first > span->last) {
    fields.scope().error("\"frames\" " + j->dump() + " ends before it starts");
    return all;
  }
  // A span that sticks out is refused, not trimmed: with 10 frames, [3, 12] is reported and
  // becomes 1..10.
  if (span->first < 1 || span->last > frames) {
    fields.scope().error("\"frames\" " + j->dump() + " is outside the symbol's frames 1.." +
                         std::to_string(frames));
    return all;
  }
  return *span;
}

std::string item_label_from_json(const Json& item) {
  if (!item.is_object()) return {};
  auto str = [&](const char* key) -> std::string {
    auto it = item.find(key);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  // "clip" is looked at first, so an item with both keys is named as a clip. One with neither key
  // nor a name gives an empty string, and read_item then leaves out the brackets.
  if (item.contains("clip")) {
    std::string s = "clip " + in_quotes(str("clip"));
    const std::string name = str("name");
    return name.empty() ? s : s + " as " + in_quotes(name);
  }
  std::string s = str("shape");
  const std::string name = str("name");
  return name.empty() ? s : s + " " + in_quotes(name);
}

}  // namespace vm::art::detail
