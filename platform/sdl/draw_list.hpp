#pragma once
// A frame's drawing in output pixels, as a list of pieces bottom to top: a
// shape's fill or outline (triangles, or on SDL's software renderer filled
// rectangles), a text, an image, a glow. Each piece knows the pixels it may
// touch, the pixels it certainly paints opaquely and a key naming what it
// draws, so that two frames can be compared piece by piece (damage.hpp) and a
// part of the output redrawn alone.
//
// Submitting groups consecutive pieces into as few SDL calls as the textures
// allow: untextured triangles of one kind (opaque or blended) share one
// SDL_RenderGeometry call, rectangles of one colour one SDL_RenderFillRects
// call. Opaque pieces are drawn without blending, which costs less on every
// backend and gives the same pixels. On SDL's software renderer, with its
// surface known, rectangles in a repainted region go straight into it.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/art.hpp"
#include "platform/geometry.hpp"
#include "platform/sdl/cover.hpp"
#include "platform/sdl/tessellate.hpp"

namespace vm::sdl {

class DrawList {
 public:
  struct Piece {
    SDL_Texture* texture = nullptr;
    bool rects = false;   // filled rectangles in `color` rather than triangles
    bool opaque = false;  // drawn without blending
    SDL_Color color{};
    int first = 0, count = 0;  // vertices
    // Rectangles: not copied; moved by (dx, dy) when drawn.
    const std::vector<PixelRect>* rect_list = nullptr;
    // Partly covered pixels, each level drawn blended at its share of the
    // colour's alpha after the rectangles (none: the piece has hard edges).
    const std::vector<EdgeLevel>* edges = nullptr;
    int dx = 0, dy = 0;
    std::size_t all_rects = 0;  // rectangles and edge rectangles, for counting
    int first_index = 0, index_count = 0;
    PixelRect bounds;  // every pixel it may touch
    PixelRect cover;   // pixels it paints opaquely for certain (may be empty)
    std::uint64_t key = 0;
    // A stretched picture: SDL's software renderer may place its pixels
    // differently when it is drawn in part, so it is repainted whole or not.
    bool whole = false;
    // Triangles in pairs, each pair an upright quad (add_rect_triangles):
    // those wholly outside a repainted region are not handed over.
    bool quads = false;
  };

  void clear();
  bool empty() const { return pieces_.empty(); }

  // The mesh's points mapped through `t`, in one colour. `cover` is what it
  // certainly paints when opaque; `key` names mesh, transform and colour.
  void add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color, std::uint64_t key, PixelRect cover = {});
  // Whole-pixel rectangles in one colour, moved by (dx, dy), with their
  // bounds and, when opaque, a rectangle they fill for certain (both where
  // they are drawn). They are not copied: `rects` must stay as it is while
  // the list is used.
  void add_rects(const std::vector<PixelRect>& rects, SDL_Color color, std::uint64_t key, PixelRect bounds,
                 PixelRect cover = {}, const std::vector<EdgeLevel>* edges = nullptr, int dx = 0, int dy = 0);
  // The same rectangles and edge pixels as triangles, for renderers that
  // take triangles: the rectangles as one piece (opaque when the colour is),
  // the edge pixels as a second, blended, each level at its share of the
  // colour's alpha.
  void add_rect_triangles(const std::vector<PixelRect>& rects, const std::vector<EdgeLevel>& edges, SDL_Color color,
                          std::uint64_t key, PixelRect cover = {}, int dx = 0, int dy = 0);
  // A textured quad; corners in pixels, clockwise from the top left, showing
  // the whole texture modulated by `color`. `key` names the texture's picture.
  void add_quad(SDL_Texture* texture, const Point (&corners)[4], SDL_Color color, std::uint64_t key);
  // Everything in `other`, with its alpha scaled and moved by (dx, dy).
  void append(const DrawList& other, float alpha_scale, float dx = 0, float dy = 0);
  // Pieces [first, end) of `other` (the last frame's list, say) as they are.
  // Their rectangles are not copied: what they point at must still be there.
  void copy_pieces(const DrawList& other, std::size_t first, std::size_t end);

  // Draws every piece on the renderer's current target. Returns the number
  // of failed calls (0 when all went well).
  int submit(SDL_Renderer* r, float dx = 0, float dy = 0) const;
  // Draws the pieces whose indices are listed (bottom to top), as they are,
  // within `region` (the renderer's clip rectangle is expected to be set to
  // it; rectangles outside it are not even handed over); adds the number of
  // SDL calls made to *calls (a run of pieces with edges makes one more per
  // level of coverage drawn).
  int submit(SDL_Renderer* r, const std::vector<int>& pieces, const PixelRect& region,
             std::size_t* calls = nullptr) const;

  const std::vector<Piece>& pieces() const { return pieces_; }
  // Pixel rectangle covering every vertex; empty when there is none.
  Rect bounds() const;
  // Fingerprint of the geometry relative to (ox, oy), so a cached rendering of
  // the same picture can be reused after a move by whole pixels.
  std::uint64_t fingerprint(float ox, float oy) const;

  // Where the output's rows begin in their cache lines and how wide they
  // are, for cutting opaque rectangles (cover.hpp: fill_pieces; phase -1:
  // not known).
  void set_fill_layout(int phase, int row_width) {
    line_phase_ = phase;
    row_width_ = row_width;
  }
  // The ARGB8888 surface SDL's software renderer draws these pieces on, or
  // none. Edge pixels drawn within a region are then blended straight into
  // it, by the arithmetic of SDL's own blended fill (blend_over), instead of
  // one SDL call per level of coverage for a few pixels each.
  void set_direct_surface(SDL_Surface* s) { direct_ = s; }

  std::size_t triangle_count() const;
  std::size_t rect_count() const;

 private:
  // The rectangles gathered (run_rects_) filled or blended straight into the
  // direct surface, within `region`.
  void draw_direct(SDL_Renderer* r, const PixelRect& region, SDL_Color color, bool opaque) const;
  // A run's edge pixels, one call per level of coverage.
  int submit_edges(SDL_Renderer* r, const std::vector<int>& run, int dx, int dy, const PixelRect* region,
                   std::size_t* calls) const;
  // Whether piece `next` can go to SDL with the run.
  bool joins_run(const std::vector<int>& run, int next) const;
  // Pieces with edges checked against each other for a shared run, at most.
  static constexpr std::size_t kRunWithEdges = 64;
  // Appends the piece's rectangles, moved, to run_rects_ (cut to `region`;
  // `opaque`: filled without blending, so cut into the pieces SDL fills
  // fastest, fill_pieces).
  void gather(const Piece& p, const std::vector<PixelRect>& rects, int dx, int dy, const PixelRect* region,
              bool opaque = false) const;
  int submit_run(SDL_Renderer* r, const std::vector<int>& run, float dx, float dy,
                 const PixelRect* region = nullptr, std::size_t* calls = nullptr) const;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;  // relative to their piece's first vertex
  std::vector<Piece> pieces_;
  // Scratch for submitting.
  mutable std::vector<SDL_Vertex> moved_;
  mutable std::vector<int> run_indices_;
  mutable std::vector<SDL_Rect> run_rects_;
  mutable std::vector<PixelRect> cut_;
  mutable std::vector<std::size_t> edge_cursor_;  // submit_edges: each run piece's next level
  int line_phase_ = -1, row_width_ = 0;
  SDL_Surface* direct_ = nullptr;
};

// Blends `color` over the rectangles of an ARGB8888 surface exactly as SDL's
// software renderer fills them with SDL_BLENDMODE_BLEND. Rectangles must lie
// inside the surface.
void blend_over(SDL_Surface* s, const SDL_Rect* rects, int count, SDL_Color color);

// Fills the rectangles of an ARGB8888 surface with an opaque colour, as
// SDL's software renderer fills them without blending. Rectangles must lie
// inside the surface.
void fill_opaque(SDL_Surface* s, const SDL_Rect* rects, int count, SDL_Color color);

// An art colour as SDL wants it, its alpha scaled by `alpha` (0..1).
SDL_Color to_sdl(art::Color c, float alpha);

// Hash helpers for piece keys.
std::uint64_t key_mix(std::uint64_t h, std::uint64_t v);
std::uint64_t key_of_float(float f);

}  // namespace vm::sdl
