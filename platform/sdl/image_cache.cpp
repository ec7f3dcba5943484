/*
 * Bitmaps are looked up by path; a miss loads the file and stores an entry whether or not that
 * worked, so one path is read from disk once.
 */
#include "platform/sdl/image_cache.hpp"

#include <SDL_image.h>

#include <utility>

namespace vm::sdl {

ImageCache::ImageCache(SDL_Renderer* r, std::string folder, Warnings& warnings)
    : renderer_(r), folder_(std::move(folder)), warnings_(warnings) {}

const ImageInfo* ImageCache::get(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) {
    const std::string file = folder_.empty() ? path : folder_ + '/' + path;
    Entry e;
    e.texture.reset(IMG_LoadTexture(renderer_, file.c_str()));
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
      e.info.texture = e.texture.get();
      e.info.serial = next_serial_++;
      SDL_QueryTexture(e.info.texture, nullptr, nullptr, &e.info.w, &e.info.h);
    } else {
      warnings_.once("image:" + file, "image " + file + ": cannot be loaded: " + IMG_GetError());
    }
    it = entries_.emplace(path, std::move(e)).first;
  }
  // A failed load leaves an entry with a null texture, answered here as null. Returned pointers
  // survive later loads, since unordered_map never moves its elements and none is erased.
  return it->second.info.texture ? &it->second.info : nullptr;
}

}  // namespace vm::sdl
