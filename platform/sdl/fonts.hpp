#pragma once
// Finding the TrueType fonts text is drawn with.

#include <string>
#include <vector>

namespace vm::sdl {

// The configured path when non-empty (an error when it cannot be read), else
// the system's DejaVu Sans (or its nearest sans-serif face) as fontconfig
// finds it; where there is no fontconfig, the first well-known font under
// system_font_roots(). A bold font that is missing falls back to the regular
// one, so bold text still shows. Returns "" and sets *error when nothing is
// found.
std::string find_font(const std::string& configured, bool bold, std::string* error);

// The search of well-known font files under the given folders (systems
// without fontconfig, tests).
std::string find_font_in(const std::string& configured, bool bold,
                         const std::vector<std::string>& roots, std::string* error);

// Folders searched by find_font, most likely first.
const std::vector<std::string>& system_font_roots();

}  // namespace vm::sdl
