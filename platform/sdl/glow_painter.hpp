#pragma once
// Draws glows on the GPU side: renders a glowing clip's picture into an
// offscreen target, reads its coverage back, builds the glow (glow.hpp) and
// keeps it as a texture until the clip's picture changes. Moving a clip by
// whole pixels reuses the texture.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/glow.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/warnings.hpp"

namespace vm::sdl {

class GlowPainter {
 public:
  GlowPainter(SDL_Renderer* r, Warnings& warnings) : renderer_(r), warnings_(warnings) {}

  // Appends to `out` the clip's `content` (in output pixels, full opacity)
  // with its glow beneath (outer) or above (inner), all faded by `alpha`.
  // `key` names the clip across frames; `target` is the renderer's target to
  // return to; `output` the drawable area in pixels.
  void paint(const void* key, const DrawList& content, const GlowParams& g, float alpha, DrawList& out,
             SDL_Texture* target, Rect output);
  // Forgets glows not painted since the last call.
  void end_frame();
  std::size_t cached() const { return cache_.size(); }
  int rebuilt_last_frame() const { return rebuilt_; }

 private:
  struct Entry {
    std::uint64_t fingerprint = 0;
    TexturePtr texture;
    int w = 0, h = 0;
    bool used = false;
  };
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
  };
  static Region region_for(const DrawList& content, const GlowParams& g, Rect output);
  bool capture(const DrawList& content, Region reg, SDL_Texture* target, std::vector<std::uint8_t>& coverage);
  bool ensure_scratch(int w, int h);
  TexturePtr build(const DrawList& content, Region reg, const GlowParams& g, SDL_Texture* target);

  SDL_Renderer* renderer_;
  Warnings& warnings_;
  TexturePtr scratch_;
  int scratch_w_ = 0, scratch_h_ = 0;
  std::unordered_map<const void*, Entry> cache_;
  int rebuilt_ = 0, rebuilding_ = 0;
};

}  // namespace vm::sdl
