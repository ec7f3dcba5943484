#pragma once
// A frame's triangles in output pixels, grouped into as few SDL_RenderGeometry
// calls as the textures allow: consecutive untextured shapes share one call.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/art.hpp"
#include "platform/geometry.hpp"
#include "platform/sdl/tessellate.hpp"

namespace vm::sdl {

class DrawList {
 public:
  // `split_opaque`: draw fully opaque untextured shapes without blending, in
  // batches of their own. SDL's software renderer fills such triangles
  // directly but routes blended ones through a scratch surface each, which is
  // many times slower; a GPU gains nothing from the split.
  explicit DrawList(bool split_opaque = false) : split_opaque_(split_opaque) {}
  void clear();
  bool empty() const { return batches_.empty(); }

  // The mesh's points mapped through `t`, in one colour.
  void add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color);
  // A textured quad; corners in pixels, clockwise from the top left, showing
  // the whole texture modulated by `color`.
  void add_quad(SDL_Texture* texture, const Point (&corners)[4], SDL_Color color);
  // Everything in `other`, with its alpha scaled and moved by (dx, dy).
  void append(const DrawList& other, float alpha_scale, float dx = 0, float dy = 0);

  // Draws every batch on the renderer's current target. Returns the number of
  // failed calls (0 when all went well).
  int submit(SDL_Renderer* r, float dx = 0, float dy = 0) const;

  // Pixel rectangle covering every vertex; empty when there is none.
  Rect bounds() const;
  // Fingerprint of the geometry relative to (ox, oy), so a cached rendering of
  // the same picture can be reused after a move by whole pixels.
  std::uint64_t fingerprint(float ox, float oy) const;

  std::size_t batch_count() const { return batches_.size(); }
  std::size_t triangle_count() const { return indices_.size() / 3; }

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // untextured batches
    int first_vertex = 0, vertex_count = 0;
    int first_index = 0, index_count = 0;
  };
  Batch& batch_for(SDL_Texture* texture, SDL_BlendMode blend);
  SDL_BlendMode blend_for(Uint8 alpha) const {
    return split_opaque_ && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  }

  bool split_opaque_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;  // relative to their batch's first vertex
  std::vector<Batch> batches_;
};

// An art colour as SDL wants it, its alpha scaled by `alpha` (0..1).
SDL_Color to_sdl(art::Color c, float alpha);

}  // namespace vm::sdl
