/*
 * write_png chains the other two functions: render_to_surface makes the picture and save_png
 * encodes it. The ordinary Renderer draws through an SDL software renderer whose pixels are the
 * surface itself, so neither a window nor a read-back is needed. A failure ends the chain at once
 * and comes back as null or false, with the reason in *error unless the caller passed null.
 */
#include "platform/sdl/headless.hpp"

#include <SDL_image.h>

#include "platform/sdl/renderer.hpp"

namespace vm::sdl {
namespace {

void set(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

constexpr int kMaxSide = 16384;

}  // namespace

SurfacePtr render_to_surface(const std::vector<const Clip*>& layers, const art::Pack& pack,
                             const std::string& font_path, const std::string& bold_font_path, int width, int height,
                             std::string* error, std::vector<std::string>* warnings) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    set(error, "picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range (1 to " +
                   std::to_string(kMaxSide) + ")");
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    set(error, std::string("cannot make a picture in memory: ") + SDL_GetError());
    return nullptr;
  }
  RendererPtr soft(SDL_CreateSoftwareRenderer(surface.get()));
  if (!soft) {
    set(error, std::string("cannot start the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  {
    // The inner block ends renderer before soft and surface go, as it keeps raw pointers to both
    // and holds textures made by soft.
    Renderer renderer(soft.get(), pack, font_path, bold_font_path);
    renderer.set_output_surface(surface.get());
    renderer.draw(layers);
    // SDL may still hold queued drawing commands; presenting flushes them into the surface.
    SDL_RenderPresent(soft.get());
    if (warnings)
      for (auto& w : renderer.take_warnings()) warnings->push_back(std::move(w));
  }
  return surface;
}

bool save_png(SDL_Surface* surface, const std::string& file, std::string* error) {
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    set(error, "cannot write " + file + ": " + IMG_GetError());
    return false;
  }
  return true;
}

bool write_png(const std::vector<const Clip*>& layers, const art::Pack& pack, const std::string& font_path,
               const std::string& bold_font_path, const std::string& file, std::string* error, int width,
               int height, std::vector<std::string>* warnings) {
  // The reason is caught here first so the file name can be put before it; save_png names the file
  // itself.
  std::string why;
  SurfacePtr surface = render_to_surface(layers, pack, font_path, bold_font_path, width, height, &why, warnings);
  if (!surface) {
    set(error, "cannot write " + file + ": " + why);
    return false;
  }
  return save_png(surface.get(), file, error);
}

}  // namespace vm::sdl
