#pragma once
// A frame's triangles and filled rectangles in output pixels, grouped into as
// few SDL calls as the textures allow: consecutive untextured shapes share one
// SDL_RenderGeometry call, consecutive rectangles of one colour one
// SDL_RenderFillRects call.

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
  void clear();
  bool empty() const { return batches_.empty(); }

  // The mesh's points mapped through `t`, in one colour.
  void add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color);
  // Whole-pixel rectangles in one colour; opaque ones are filled without
  // blending, which SDL's software renderer does at memory speed.
  void add_rects(const std::vector<PixelRect>& rects, SDL_Color color);
  // A textured quad; corners in pixels, clockwise from the top left, showing
  // the whole texture modulated by `color`.
  void add_quad(SDL_Texture* texture, const Point (&corners)[4], SDL_Color color);
  // Everything in `other`, with its alpha scaled and moved by (dx, dy).
  void append(const DrawList& other, float alpha_scale, float dx = 0, float dy = 0);

  // Draws every batch on the renderer's current target. Returns the number of
  // failed calls (0 when all went well).
  int submit(SDL_Renderer* r, float dx = 0, float dy = 0) const;

  // Whether the first thing drawn paints every pixel of a w x h output
  // opaquely, so clearing the output first would be wasted.
  bool starts_covering(int w, int h) const;
  // Pixel rectangle covering every vertex; empty when there is none.
  Rect bounds() const;
  // Fingerprint of the geometry relative to (ox, oy), so a cached rendering of
  // the same picture can be reused after a move by whole pixels.
  std::uint64_t fingerprint(float ox, float oy) const;

  std::size_t batch_count() const { return batches_.size(); }
  std::size_t triangle_count() const { return indices_.size() / 3; }
  std::size_t rect_count() const { return rects_.size(); }

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    bool rects = false;  // filled rectangles in `color` rather than triangles
    SDL_Color color{};
    int first_vertex = 0, vertex_count = 0;
    int first_index = 0, index_count = 0;
    int first_rect = 0, rect_count = 0;
  };
  Batch& batch_for(SDL_Texture* texture);
  Batch& rect_batch_for(SDL_Color color);
  int submit_triangles(SDL_Renderer* r, const Batch& b, float dx, float dy) const;
  int submit_rects(SDL_Renderer* r, const Batch& b, float dx, float dy) const;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;  // relative to their batch's first vertex
  std::vector<SDL_Rect> rects_;
  std::vector<Batch> batches_;
};

// An art colour as SDL wants it, its alpha scaled by `alpha` (0..1).
SDL_Color to_sdl(art::Color c, float alpha);

}  // namespace vm::sdl
