/*
 * Looks up both font files, then draws the layers into a PNG. The fonts come first, so a missing
 * one ends the call before drawing starts.
 */
#include "app/screenshot.hpp"

#include <cmath>

#include "platform/sdl/fonts.hpp"
#include "platform/sdl/headless.hpp"

namespace vm::app {

bool write_stage_png(const std::vector<const Clip*>& layers, const art::Pack& pack, const std::string& font,
                     const std::string& bold_font, const std::string& file, std::string* error,
                     const std::function<void(const std::string&)>& warn) {
  const std::string regular = sdl::find_font(font, false, error);
  if (regular.empty()) return false;
  const std::string bold = sdl::find_font(bold_font, true, error);
  if (bold.empty()) return false;
  std::vector<std::string> warnings;
  // Rounded to the nearest pixel: 549.6 gives 550, where a plain cast would give 549.
  const int w = static_cast<int>(std::lround(pack.stage_width));
  const int h = static_cast<int>(std::lround(pack.stage_height));
  const bool ok = sdl::write_png(layers, pack, regular, bold, file, error, w, h, &warnings);
  // Warnings are passed on even when the write failed; an empty warn drops them.
  if (warn)
    for (const std::string& line : warnings) warn(line);
  return ok;
}

}  // namespace vm::app
