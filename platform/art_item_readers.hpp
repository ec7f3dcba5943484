#pragma once
// Readers for the two kinds of display-list item, shared by the symbol reader.

#include <optional>
#include <string>
#include <utility>

#include "platform/art.hpp"
#include "platform/art_fields.hpp"
#include "platform/art_symbol_reader.hpp"

namespace vm::art::detail {

struct FrameSpan {
  int first = 1;
  int last = 1;
};

// "frames": [first, last] or a single frame; all frames of the symbol when absent.
// Reports a span that is malformed or outside 1..frames and falls back to all frames.
FrameSpan read_span(const Fields& fields, int frames);

// A shape item; `fields` wraps the item's object.
Shape read_shape(const Fields& fields, const std::string& kind, int frames, FileCheck& files);

// A child item.
Placement read_child(const Fields& fields, int frames);

// "rect", "text \"title\"", "clip \"Button\" as \"playBtn\"" ...
std::string item_label_from_json(const Json& item);

}  // namespace vm::art::detail
