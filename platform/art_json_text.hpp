#pragma once
// Parsing the text of one art file. Besides syntax errors (with line and
// column) it reports keys given twice in one object: a plain JSON parse keeps
// the last one silently, and a label or symbol defined twice is almost always
// a copy-and-paste slip in the art.

#include <optional>
#include <string>

#include "platform/art_fields.hpp"

namespace vm::art::detail {

// The parsed document, or nothing after reporting why to `messages` under `file`.
// Duplicate keys are reported but do not stop the parse.
std::optional<Json> parse_art_json(const std::string& text, const std::string& file,
                                   Messages& messages);

// The whole content of a file, or nothing with the reason in `why`.
std::optional<std::string> read_text_file(const std::string& path, std::string& why);

}  // namespace vm::art::detail
