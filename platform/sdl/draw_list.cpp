#include "platform/sdl/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vm::sdl {

SDL_Color to_sdl(art::Color c, float alpha) {
  const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
  return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

DrawList::Batch& DrawList::batch_for(SDL_Texture* texture, SDL_BlendMode blend) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    Batch b;
    b.texture = texture;
    b.blend = blend;
    b.first_vertex = static_cast<int>(vertices_.size());
    b.first_index = static_cast<int>(indices_.size());
    batches_.push_back(b);
  }
  return batches_.back();
}

void DrawList::add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color) {
  if (mesh.empty() || color.a == 0) return;
  Batch& b = batch_for(nullptr, blend_for(color.a));
  const int base = b.vertex_count;
  for (Point p : mesh.points) {
    const Point q = t.apply(p);
    vertices_.push_back(SDL_Vertex{SDL_FPoint{q.x, q.y}, color, SDL_FPoint{0, 0}});
  }
  for (int i : mesh.indices) indices_.push_back(base + i);
  b.vertex_count += static_cast<int>(mesh.points.size());
  b.index_count += static_cast<int>(mesh.indices.size());
}

void DrawList::add_quad(SDL_Texture* texture, const Point (&corners)[4], SDL_Color color) {
  if (!texture || color.a == 0) return;
  static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Batch& b = batch_for(texture, SDL_BLENDMODE_BLEND);
  const int base = b.vertex_count;
  for (int i = 0; i < 4; ++i)
    vertices_.push_back(SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, color, uv[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  b.vertex_count += 4;
  b.index_count += 6;
}

void DrawList::append(const DrawList& other, float alpha_scale, float dx, float dy) {
  const float scale = std::clamp(alpha_scale, 0.0f, 1.0f);
  for (const Batch& ob : other.batches_) {
    const bool stays_opaque = ob.blend == SDL_BLENDMODE_NONE && scale >= 1.0f;
    Batch& b = batch_for(ob.texture, stays_opaque ? blend_for(255) : SDL_BLENDMODE_BLEND);
    const int base = b.vertex_count;
    for (int i = 0; i < ob.vertex_count; ++i) {
      SDL_Vertex v = other.vertices_[static_cast<std::size_t>(ob.first_vertex + i)];
      v.position.x += dx;
      v.position.y += dy;
      v.color.a = static_cast<Uint8>(std::lround(static_cast<float>(v.color.a) * scale));
      vertices_.push_back(v);
    }
    for (int i = 0; i < ob.index_count; ++i)
      indices_.push_back(base + other.indices_[static_cast<std::size_t>(ob.first_index + i)]);
    b.vertex_count += ob.vertex_count;
    b.index_count += ob.index_count;
  }
}

int DrawList::submit(SDL_Renderer* r, float dx, float dy) const {
  std::vector<SDL_Vertex> moved;
  int failures = 0;
  for (const Batch& b : batches_) {
    const SDL_Vertex* v = vertices_.data() + b.first_vertex;
    if (dx != 0 || dy != 0) {
      moved.assign(v, v + b.vertex_count);
      for (auto& m : moved) {
        m.position.x += dx;
        m.position.y += dy;
      }
      v = moved.data();
    }
    if (!b.texture) SDL_SetRenderDrawBlendMode(r, b.blend);
    if (SDL_RenderGeometry(r, b.texture, v, b.vertex_count, indices_.data() + b.first_index, b.index_count) != 0)
      ++failures;
  }
  return failures;
}

Rect DrawList::bounds() const {
  BoundsBuilder bb;
  for (const auto& v : vertices_) bb.add(Point{v.position.x, v.position.y});
  return bb.rect();
}

std::uint64_t DrawList::fingerprint(float ox, float oy) const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  for (const Batch& b : batches_) {
    mix(&b.texture, sizeof b.texture);
    mix(&b.vertex_count, sizeof b.vertex_count);
    for (int i = 0; i < b.vertex_count; ++i) {
      const SDL_Vertex& v = vertices_[static_cast<std::size_t>(b.first_vertex + i)];
      const float rel[2] = {v.position.x - ox, v.position.y - oy};
      mix(rel, sizeof rel);
      mix(&v.color.a, 1);
    }
    mix(indices_.data() + b.first_index, sizeof(int) * static_cast<std::size_t>(b.index_count));
  }
  return h;
}

}  // namespace vm::sdl
