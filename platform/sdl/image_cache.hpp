#pragma once
// Bitmaps of an art pack, loaded through SDL2_image the first time they are
// drawn and kept. A file that fails to load is reported once and then drawn
// as nothing.

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/warnings.hpp"

namespace vm::sdl {

struct ImageInfo {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

class ImageCache {
 public:
  ImageCache(SDL_Renderer* r, std::string folder, Warnings& warnings);
  // `path` is relative to the pack's folder. Null when it cannot be loaded.
  const ImageInfo* get(const std::string& path);

 private:
  struct Entry {
    TexturePtr texture;
    ImageInfo info;
  };
  SDL_Renderer* renderer_;
  std::string folder_;
  Warnings& warnings_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace vm::sdl
