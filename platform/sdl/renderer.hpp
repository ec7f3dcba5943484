#pragma once
// Draws clip trees with SDL2's renderer.
//
// The stage (the pack's stage size, 800 x 480) is stretched over the whole
// output in both directions; everything is drawn in output pixels, so a large
// window stays sharp. Shapes become triangles (cached per shape) sent in as
// few SDL_RenderGeometry calls as textures allow; text comes from SDL2_ttf at
// the size it is shown; images from SDL2_image. See docs/rendering.md.
//
// The picture is retained: a frame repaints only what changed since the last
// one (damage.hpp), and a frame in which no clip changed costs next to
// nothing; a clip in which nothing changed (Clip::subtree_revision), drawn
// where it was, hands over its pieces of the last frame without a walk. SDL's software renderer and target textures keep their pixels, so
// the picture is kept in place there; a window's picture is lost at every
// present, so an accelerated renderer drawing to the window keeps it in a
// stage texture of its own and copies that to the window.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"

namespace vm::sdl {

struct RenderStats {
  bool changed = false;       // the output's picture changed (present it)
  long long repainted = 0;    // pixels repainted
  std::size_t drawn = 0;      // pieces drawn (after culling)
  std::size_t batches = 0;    // SDL draw calls
  std::size_t triangles = 0;
  std::size_t rects = 0;      // filled rectangles (shapes on SDL's software renderer)
  int covers_built = 0;       // shapes whose rectangles were worked out anew
  std::size_t reused = 0;     // pieces taken whole from the last frame (clips in which nothing changed)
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

  // Brings the current target's picture up to date with the layers' clip
  // trees, first layer at the bottom, repainting only what changed since the
  // last call. Returns true when the picture changed (then present it).
  // Does not present.
  bool draw(const std::vector<const Clip*>& layers);
  // The output no longer shows what this renderer drew (a window exposed,
  // someone else drew into the target): the next draw brings it back whole.
  void invalidate();
  // Off: every draw repaints everything (reference pictures, measurements).
  void set_incremental(bool on);
  // What went wrong since the last call (each problem once per renderer).
  std::vector<std::string> take_warnings();
  const RenderStats& last_stats() const;
  // For SDL's software renderer drawing on a surface of the caller's
  // (SDL_CreateSoftwareRenderer): that surface, which must outlive the
  // renderer or the next call. Knowing where its rows lie in memory, opaque
  // fills are cut along its cache lines, which SDL fills many times faster.
  void set_output_surface(SDL_Surface* s);
  // Colour the output is cleared to where nothing is drawn (opaque black by default).
  void set_background(art::Color c);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vm::sdl
