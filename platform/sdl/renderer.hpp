#pragma once
// Draws clip trees with SDL2's renderer.
//
// The stage (the pack's stage size, 800 x 480) is stretched over the whole
// output in both directions; everything is drawn in output pixels, so a large
// window stays sharp. Shapes become triangles (cached per shape) sent in as
// few SDL_RenderGeometry calls as textures allow; text comes from SDL2_ttf at
// the size it is shown; images from SDL2_image. See docs/rendering.md.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"

namespace vm::sdl {

struct RenderStats {
  std::size_t batches = 0;    // SDL_RenderGeometry calls
  std::size_t triangles = 0;
  std::size_t rects = 0;      // filled rectangles (shapes on SDL's software renderer)
  int covers_built = 0;       // shapes whose rectangles were worked out anew
  int glows = 0;              // glowing clips drawn
  int glows_rebuilt = 0;      // of those, glows worked out anew
};

class Renderer {
 public:
  // The renderer and the pack must outlive this object.
  Renderer(SDL_Renderer* r, const art::Pack& pack, std::string font_path, std::string bold_font_path);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the current target and draws each layer's clip tree, first layer
  // at the bottom. Does not present.
  void draw(const std::vector<const Clip*>& layers);
  // What went wrong since the last call (each problem once per renderer).
  std::vector<std::string> take_warnings();
  const RenderStats& last_stats() const;
  // Colour the output is cleared to before drawing (opaque black by default).
  void set_background(art::Color c);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vm::sdl
