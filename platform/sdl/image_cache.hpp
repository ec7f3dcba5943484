#pragma once
// Bitmaps of an art pack, loaded through SDL2_image the first time they are
// drawn and kept. A file that fails to load is reported once and then drawn
// as nothing.

#include <SDL.h>

#include <cstdint>

#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/warnings.hpp"

namespace vm::sdl {

struct ImageInfo {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::uint64_t serial = 0;  // names this picture; never reused by another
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
  std::uint64_t next_serial_ = 1;
};

}  // namespace vm::sdl
