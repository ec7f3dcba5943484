#include "platform/sdl/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vm::sdl {
namespace {

bool same_color(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

Uint8 scaled_alpha(Uint8 a, float scale) { return static_cast<Uint8>(std::lround(static_cast<float>(a) * scale)); }

}  // namespace

SDL_Color to_sdl(art::Color c, float alpha) {
  const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
  return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  rects_.clear();
  batches_.clear();
}

DrawList::Batch& DrawList::batch_for(SDL_Texture* texture) {
  if (batches_.empty() || batches_.back().rects || batches_.back().texture != texture) {
    Batch b;
    b.texture = texture;
    b.first_vertex = static_cast<int>(vertices_.size());
    b.first_index = static_cast<int>(indices_.size());
    batches_.push_back(b);
  }
  return batches_.back();
}

DrawList::Batch& DrawList::rect_batch_for(SDL_Color color) {
  if (batches_.empty() || !batches_.back().rects || !same_color(batches_.back().color, color)) {
    Batch b;
    b.rects = true;
    b.color = color;
    b.first_rect = static_cast<int>(rects_.size());
    batches_.push_back(b);
  }
  return batches_.back();
}

void DrawList::add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color) {
  if (mesh.empty() || color.a == 0) return;
  Batch& b = batch_for(nullptr);
  const int base = b.vertex_count;
  for (Point p : mesh.points) {
    const Point q = t.apply(p);
    vertices_.push_back(SDL_Vertex{SDL_FPoint{q.x, q.y}, color, SDL_FPoint{0, 0}});
  }
  for (int i : mesh.indices) indices_.push_back(base + i);
  b.vertex_count += static_cast<int>(mesh.points.size());
  b.index_count += static_cast<int>(mesh.indices.size());
}

void DrawList::add_rects(const std::vector<PixelRect>& rects, SDL_Color color) {
  if (rects.empty() || color.a == 0) return;
  Batch& b = rect_batch_for(color);
  for (const PixelRect& r : rects) rects_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
  b.rect_count += static_cast<int>(rects.size());
}

void DrawList::add_quad(SDL_Texture* texture, const Point (&corners)[4], SDL_Color color) {
  if (!texture || color.a == 0) return;
  static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Batch& b = batch_for(texture);
  const int base = b.vertex_count;
  for (int i = 0; i < 4; ++i)
    vertices_.push_back(SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, color, uv[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  b.vertex_count += 4;
  b.index_count += 6;
}

void DrawList::append(const DrawList& other, float alpha_scale, float dx, float dy) {
  const float scale = std::clamp(alpha_scale, 0.0f, 1.0f);
  const int ix = static_cast<int>(std::lround(dx)), iy = static_cast<int>(std::lround(dy));
  for (const Batch& ob : other.batches_) {
    if (ob.rects) {
      SDL_Color c = ob.color;
      c.a = scaled_alpha(c.a, scale);
      if (c.a == 0) continue;
      Batch& b = rect_batch_for(c);
      for (int i = 0; i < ob.rect_count; ++i) {
        SDL_Rect r = other.rects_[static_cast<std::size_t>(ob.first_rect + i)];
        rects_.push_back(SDL_Rect{r.x + ix, r.y + iy, r.w, r.h});
      }
      b.rect_count += ob.rect_count;
      continue;
    }
    Batch& b = batch_for(ob.texture);
    const int base = b.vertex_count;
    for (int i = 0; i < ob.vertex_count; ++i) {
      SDL_Vertex v = other.vertices_[static_cast<std::size_t>(ob.first_vertex + i)];
      v.position.x += dx;
      v.position.y += dy;
      v.color.a = scaled_alpha(v.color.a, scale);
      vertices_.push_back(v);
    }
    for (int i = 0; i < ob.index_count; ++i)
      indices_.push_back(base + other.indices_[static_cast<std::size_t>(ob.first_index + i)]);
    b.vertex_count += ob.vertex_count;
    b.index_count += ob.index_count;
  }
}

int DrawList::submit_triangles(SDL_Renderer* r, const Batch& b, float dx, float dy) const {
  const SDL_Vertex* v = vertices_.data() + b.first_vertex;
  std::vector<SDL_Vertex> moved;
  if (dx != 0 || dy != 0) {
    moved.assign(v, v + b.vertex_count);
    for (auto& m : moved) {
      m.position.x += dx;
      m.position.y += dy;
    }
    v = moved.data();
  }
  if (!b.texture) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  return SDL_RenderGeometry(r, b.texture, v, b.vertex_count, indices_.data() + b.first_index, b.index_count) != 0;
}

int DrawList::submit_rects(SDL_Renderer* r, const Batch& b, float dx, float dy) const {
  const SDL_Rect* rects = rects_.data() + b.first_rect;
  std::vector<SDL_Rect> moved;
  if (dx != 0 || dy != 0) {
    const int ix = static_cast<int>(std::lround(dx)), iy = static_cast<int>(std::lround(dy));
    moved.assign(rects, rects + b.rect_count);
    for (auto& m : moved) {
      m.x += ix;
      m.y += iy;
    }
    rects = moved.data();
  }
  SDL_SetRenderDrawBlendMode(r, b.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, b.color.r, b.color.g, b.color.b, b.color.a);
  return SDL_RenderFillRects(r, rects, b.rect_count) != 0;
}

int DrawList::submit(SDL_Renderer* r, float dx, float dy) const {
  int failures = 0;
  for (const Batch& b : batches_) failures += b.rects ? submit_rects(r, b, dx, dy) : submit_triangles(r, b, dx, dy);
  return failures;
}

bool DrawList::starts_covering(int w, int h) const {
  if (batches_.empty() || !batches_.front().rects || batches_.front().color.a != 255) return false;
  const SDL_Rect& r = rects_.front();
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= w && r.y + r.h >= h;
}

Rect DrawList::bounds() const {
  BoundsBuilder bb;
  for (const auto& v : vertices_) bb.add(Point{v.position.x, v.position.y});
  for (const auto& r : rects_)
    bb.add(Rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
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
    mix(&b.rect_count, sizeof b.rect_count);
    mix(&b.color.a, 1);
    for (int i = 0; i < b.vertex_count; ++i) {
      const SDL_Vertex& v = vertices_[static_cast<std::size_t>(b.first_vertex + i)];
      const float rel[2] = {v.position.x - ox, v.position.y - oy};
      mix(rel, sizeof rel);
      mix(&v.color.a, 1);
    }
    mix(indices_.data() + b.first_index, sizeof(int) * static_cast<std::size_t>(b.index_count));
    for (int i = 0; i < b.rect_count; ++i) {
      const SDL_Rect& r = rects_[static_cast<std::size_t>(b.first_rect + i)];
      const float rel[4] = {static_cast<float>(r.x) - ox, static_cast<float>(r.y) - oy, static_cast<float>(r.w),
                            static_cast<float>(r.h)};
      mix(rel, sizeof rel);
    }
  }
  return h;
}

}  // namespace vm::sdl
