#pragma once
// Finding the TrueType fonts text is drawn with.

#include <string>
#include <vector>

namespace vm::sdl {

// The configured path when non-empty (an error when it cannot be read), else
// the first well-known system font found (DejaVu Sans, then a few common
// families). A bold font that is missing falls back to the regular one, so
// bold text still shows. Returns "" and sets *error when nothing is found.
std::string find_font(const std::string& configured, bool bold, std::string* error);

// The same search under the given folders only (tests, unusual systems).
std::string find_font_in(const std::string& configured, bool bold,
                         const std::vector<std::string>& roots, std::string* error);

// Folders searched by find_font, most likely first.
const std::vector<std::string>& system_font_roots();

}  // namespace vm::sdl
