#pragma once
// Pictures of the stage without a display: the same drawing code on SDL's
// software renderer, written out as PNG.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace vm::sdl {

// Renders the layers at width x height and writes a PNG. Returns false and
// sets *error (naming the file) when it cannot. Drawing problems that still
// leave a picture (a missing image) go to *warnings when given.
bool write_png(const std::vector<const Clip*>& layers, const art::Pack& pack, const std::string& font_path,
               const std::string& bold_font_path, const std::string& file, std::string* error, int width = 800,
               int height = 480, std::vector<std::string>* warnings = nullptr);

// The rendered picture itself (ARGB8888), or null with *error set.
SurfacePtr render_to_surface(const std::vector<const Clip*>& layers, const art::Pack& pack,
                             const std::string& font_path, const std::string& bold_font_path, int width, int height,
                             std::string* error, std::vector<std::string>* warnings = nullptr);

// Writes a surface as PNG; false and *error naming the file on failure.
bool save_png(SDL_Surface* surface, const std::string& file, std::string* error);

}  // namespace vm::sdl
