#pragma once
// Text rendered by SDL2_ttf at the pixel size it is shown at, so it stays
// sharp in a large window. Glyphs are rendered white and tinted when drawn;
// textures not used for a while are dropped, so a counting score does not
// pile up textures.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/art.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/warnings.hpp"

namespace vm::sdl {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;  // pixels
  std::uint64_t serial = 0;  // names this picture; never reused by another
};

class TextCache {
 public:
  TextCache(SDL_Renderer* r, std::string regular_font, std::string bold_font, Warnings& warnings);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Null when the text cannot be drawn (no font, empty text); the reason is warned once.
  const TextImage* get(const std::string& text, int pixel_size, bool bold, art::Align align);
  // Counts `image` (from get) as used in this frame, as get does.
  void keep(const TextImage& image);
  // Drops textures unused for a few seconds.
  void end_frame();
  std::size_t size() const { return entries_.size(); }

 private:
  // get hands out an entry as its image; keep finds the entry from it.
  struct Entry : TextImage {
    TexturePtr owned;
    mutable std::int64_t last_used = 0;
  };
  TTF_Font* font(bool bold, int pixel_size);
  TexturePtr render(TTF_Font* f, const std::string& text, art::Align align, int* w, int* h);

  SDL_Renderer* renderer_;
  std::string regular_, bold_;
  Warnings& warnings_;
  bool ttf_ready_ = false;
  std::int64_t frame_ = 0;
  std::uint64_t next_serial_ = 1;
  std::map<std::pair<bool, int>, FontPtr> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::string key_;  // scratch for lookups
};

}  // namespace vm::sdl
