#pragma once
// Pictures of the stage for the driver and the headless mode: finds the
// fonts, then renders the layers at the stage's size.

#include <functional>
#include <string>
#include <vector>

#include "platform/art.hpp"

namespace vm {
class Clip;
}

namespace vm::app {

// False with *error set when no font is found or the file cannot be
// written; drawing problems that still leave a picture go to `warn`.
bool write_stage_png(const std::vector<const Clip*>& layers, const art::Pack& pack, const std::string& font,
                     const std::string& bold_font, const std::string& file, std::string* error,
                     const std::function<void(const std::string&)>& warn);

}  // namespace vm::app
