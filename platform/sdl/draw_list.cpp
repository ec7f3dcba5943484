/*
 * Collects drawing pieces (triangle meshes, lists of pixel rectangles, textured quads) and hands
 * them to SDL in as few calls as their order allows. The add methods and append put pieces at the
 * end of pieces_, with triangle data in the shared vertices_ and indices_; rectangle pieces only
 * point at the caller's lists, which must outlive their use here. submit walks the pieces in
 * order, joins_run decides how long a run grows, and submit_run draws it, through SDL or, for a
 * region with direct_ set, straight into that surface. The drawing methods share scratch vectors
 * such as run_rects_, so their contents last only until the next gather.
 */
#include "platform/sdl/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vm::sdl {
namespace {

// The scale must lie in [0, 1], or the result would not fit in a Uint8; append clamps it first.
Uint8 scaled_alpha(Uint8 a, float scale) { return static_cast<Uint8>(std::lround(static_cast<float>(a) * scale)); }

// Pixels a triangle or quad with these corners may touch: SDL snaps corners
// and rasterises by pixel centres; one pixel more on each side is safe.
PixelRect touched_pixels(float min_x, float min_y, float max_x, float max_y) {
  // Written as a negation so that NaN bounds give the empty rectangle too, as inverted ones do.
  // The clamp below keeps the conversion to int in range. Bounds from 2.3 to 5.2 become x0 = 1 and
  // x1 = 7, six pixels wide.
  if (!(min_x <= max_x && min_y <= max_y)) return {};
  const float lim = 1e8f;
  const int x0 = static_cast<int>(std::floor(std::clamp(min_x, -lim, lim))) - 1;
  const int y0 = static_cast<int>(std::floor(std::clamp(min_y, -lim, lim))) - 1;
  const int x1 = static_cast<int>(std::ceil(std::clamp(max_x, -lim, lim))) + 1;
  const int y1 = static_cast<int>(std::ceil(std::clamp(max_y, -lim, lim))) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect moved(PixelRect r, int dx, int dy) {
  if (is_empty(r)) return r;
  r.x += dx;
  r.y += dy;
  return r;
}

// Pieces that can go to SDL in one call.
// Untextured triangles all share one: a run holding a translucent piece is
// drawn blended, which leaves an opaque piece's pixels as they are without
// (and a call costs more than blending on every backend).
bool same_call(const DrawList::Piece& a, const DrawList::Piece& b) {
  if (a.rects != b.rects) return false;
  // SDL takes one colour for a whole batch of rectangles, so theirs must match exactly. Triangles
  // carry a colour in each vertex, so theirs may differ within a call.
  if (a.rects) return a.opaque == b.opaque && std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
  return a.texture == b.texture && (a.texture == nullptr || a.opaque == b.opaque);
}

}  // namespace

// The old hash is mixed in shifted as well as plain, so the order in which values are added
// matters.
std::uint64_t key_mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

// Takes the bits rather than the number, so the smallest change shows in a key; 0 and -0 count as
// different.
std::uint64_t key_of_float(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

SDL_Color to_sdl(art::Color c, float alpha) {
  // Clamping before the rounding keeps the value a valid Uint8 even when alpha exceeds 1: 200 at
  // 0.5 gives 100, 200 at 2 gives 255.
  const float a = std::clamp(static_cast<float>(c.a) * alpha, 0.0f, 255.0f);
  return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(std::lround(a))};
}

// The vectors keep their capacity, so a list refilled every frame soon stops allocating.
void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  pieces_.clear();
}

void DrawList::add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color, std::uint64_t key, PixelRect cover) {
  if (mesh.empty() || color.a == 0) return;
  Piece p;
  p.opaque = color.a == 255;
  p.color = color;
  // Taken before anything is appended: the mesh's indices are copied unchanged and count from this
  // vertex, and submit_run turns them into positions in the run's vertex array.
  p.first = static_cast<int>(vertices_.size());
  p.count = static_cast<int>(mesh.points.size());
  p.first_index = static_cast<int>(indices_.size());
  p.index_count = static_cast<int>(mesh.indices.size());
  BoundsBuilder bb;
  for (Point pt : mesh.points) {
    const Point q = t.apply(pt);
    bb.add(q);
    vertices_.push_back(SDL_Vertex{SDL_FPoint{q.x, q.y}, color, SDL_FPoint{0, 0}});
  }
  indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
  p.bounds = touched_pixels(bb.min_x, bb.min_y, bb.max_x, bb.max_y);
  // A translucent piece lets what lies below show through, so it claims no covered rectangle.
  p.cover = p.opaque ? cover : PixelRect{};
  p.key = key;
  pieces_.push_back(p);
}

void DrawList::add_rects(const std::vector<PixelRect>& rects, SDL_Color color, std::uint64_t key, PixelRect bounds,
                         PixelRect cover, const std::vector<EdgeLevel>* edges, int dx, int dy) {
  // A null pointer stands for "no edge pixels" from here on, which lets joins_run skip its overlap
  // test. A thin shape may have edge pixels and no whole ones, and is still kept.
  if (edges && edges->empty()) edges = nullptr;
  if ((rects.empty() && !edges) || color.a == 0) return;
  Piece p;
  p.rects = true;
  p.edges = edges;
  p.opaque = color.a == 255;
  p.color = color;
  // Only the addresses are stored here and in p.edges. Both lists must stay alive and in place for
  // as long as this list, or one it is appended or copied to, is used.
  p.rect_list = &rects;
  p.dx = dx;
  p.dy = dy;
  p.count = static_cast<int>(rects.size());
  p.all_rects = rects.size();
  if (edges)
    for (const EdgeLevel& e : *edges) p.all_rects += e.rects.size();
  p.bounds = bounds;
  p.cover = p.opaque ? cover : PixelRect{};
  p.key = key;
  pieces_.push_back(p);
}

// The same picture as add_rects, but made of triangles that own their data. The whole pixels
// become one piece in the plain colour; the edge pixels become a second, always blended piece
// whose vertices carry each level's alpha. The second gets a key of its own derived from the
// first's.
void DrawList::add_rect_triangles(const std::vector<PixelRect>& rects, const std::vector<EdgeLevel>& edges,
                                  SDL_Color color, std::uint64_t key, PixelRect cover, int dx, int dy) {
  if (color.a == 0) return;
  auto begin = [&](bool opaque, SDL_Color c, std::uint64_t k) {
    Piece p;
    p.quads = true;
    p.opaque = opaque;
    p.color = c;
    p.first = static_cast<int>(vertices_.size());
    p.first_index = static_cast<int>(indices_.size());
    p.key = k;
    return p;
  };
  auto quad = [&](Piece& p, PixelRect r, SDL_Color c) {
    r.x += dx;
    r.y += dy;
    // Indices count from the piece's first vertex: the second quad has base 4 and indices 4, 5, 6,
    // 4, 6, 7. The corner order must stay as it is, because submit_run reads the first and third
    // index of each six as top left and bottom right.
    const int base = static_cast<int>(vertices_.size()) - p.first;
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
    for (const SDL_FPoint q : {SDL_FPoint{x0, y0}, SDL_FPoint{x1, y0}, SDL_FPoint{x1, y1}, SDL_FPoint{x0, y1}})
      vertices_.push_back(SDL_Vertex{q, c, SDL_FPoint{0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    p.bounds = unite(p.bounds, r);
  };
  auto finish = [&](Piece& p) {
    p.count = static_cast<int>(vertices_.size()) - p.first;
    p.index_count = static_cast<int>(indices_.size()) - p.first_index;
    // A piece that received no quads is dropped, for instance when the levels' alphas all round to
    // 0.
    if (p.count > 0) pieces_.push_back(p);
  };
  if (!rects.empty()) {
    Piece inner = begin(color.a == 255, color, key);
    for (const PixelRect& r : rects) quad(inner, r, color);
    inner.cover = inner.opaque ? cover : PixelRect{};
    finish(inner);
  }
  Piece fringe = begin(false, color, key_mix(key, 0x65646765ull));
  for (const EdgeLevel& e : edges) {
    SDL_Color c = color;
    // Rounded to nearest, as in submit_edges, so both ways of drawing give an edge the same alpha.
    // Alpha 255 at level 16 gives (4080 + 16) / 32 = 128; alpha 10 at level 1 gives 0 and is
    // skipped.
    c.a = static_cast<Uint8>((color.a * e.level + kEdgeLevels / 2) / kEdgeLevels);
    if (c.a == 0) continue;
    for (const PixelRect& r : e.rects) quad(fringe, r, c);
  }
  finish(fringe);
}

void DrawList::add_quad(SDL_Texture* texture, const Point (&corners)[4], SDL_Color color, std::uint64_t key) {
  if (!texture || color.a == 0) return;
  // Matches the corner order the caller must use: top left, top right, bottom right, bottom left
  // of the texture.
  static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Piece p;
  p.texture = texture;
  p.color = color;
  p.first = static_cast<int>(vertices_.size());
  p.count = 4;
  p.first_index = static_cast<int>(indices_.size());
  p.index_count = 6;
  BoundsBuilder bb;
  for (int i = 0; i < 4; ++i) {
    bb.add(corners[i]);
    vertices_.push_back(SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, color, uv[i]});
  }
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(i);
  p.bounds = touched_pixels(bb.min_x, bb.min_y, bb.max_x, bb.max_y);
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
                       corners[3].x == corners[0].x;
  const bool on_pixels = std::floor(corners[0].x) == corners[0].x && std::floor(corners[0].y) == corners[0].y;
  const bool one_to_one = corners[1].x - corners[0].x == static_cast<float>(tw) &&
                          corners[3].y - corners[0].y == static_cast<float>(th);
  // False only when texels fall exactly on pixels: a 64 x 32 texture with corners from (10, 5) to
  // (74, 37), say. Any turn, scale or fractional position makes it true.
  p.whole = !(upright && on_pixels && one_to_one);
  // Colour and corner positions go into the key, so it follows a tint, a fade or a move even when
  // the caller's key stays the same.
  p.key = key_mix(key, static_cast<std::uint64_t>(color.r) << 24 | static_cast<std::uint64_t>(color.g) << 16 |
                           static_cast<std::uint64_t>(color.b) << 8 | color.a);
  for (const Point& c : corners) p.key = key_mix(key_mix(p.key, key_of_float(c.x)), key_of_float(c.y));
  pieces_.push_back(p);
}

// Copies the other list's pieces, faded and moved. Rectangles lie on whole pixels and so move by
// the rounded offset, while triangles move by the exact one. The copied rectangle pieces still
// point at the lists the originals point at. The other list must not be this one, as the vectors
// being read are also appended to.
void DrawList::append(const DrawList& other, float alpha_scale, float dx, float dy) {
  const float scale = std::clamp(alpha_scale, 0.0f, 1.0f);
  // With dx = 2.3 the rounded step is 2, and a triangle piece's bounds are joined from steps 2 and
  // 3; with dx = 2.7 the step is 3 and the bounds come from 3 and 2.
  const int ix = static_cast<int>(std::lround(dx)), iy = static_cast<int>(std::lround(dy));
  for (const Piece& op : other.pieces_) {
    Piece p = op;
    p.color.a = scaled_alpha(op.color.a, scale);
    if (op.rects) {
      if (p.color.a == 0) continue;
      p.dx = op.dx + ix;
      p.dy = op.dy + iy;
      p.bounds = moved(op.bounds, ix, iy);
      p.cover = moved(op.cover, ix, iy);
    } else {
      p.first = static_cast<int>(vertices_.size());
      p.first_index = static_cast<int>(indices_.size());
      for (int i = 0; i < op.count; ++i) {
        SDL_Vertex v = other.vertices_[static_cast<std::size_t>(op.first + i)];
        v.position.x += dx;
        v.position.y += dy;
        // Each vertex fades from its own alpha, not the piece's, because edge quads hold a
        // different alpha for each level.
        v.color.a = scaled_alpha(v.color.a, scale);
        vertices_.push_back(v);
      }
      indices_.insert(indices_.end(), other.indices_.begin() + op.first_index,
                      other.indices_.begin() + op.first_index + op.index_count);
      // Sub-pixel moves may touch one pixel further.
      p.bounds = (dx == static_cast<float>(ix) && dy == static_cast<float>(iy))
                     ? moved(op.bounds, ix, iy)
                     : unite(moved(op.bounds, ix, iy), moved(op.bounds, ix + (dx > static_cast<float>(ix) ? 1 : -1),
                                                             iy + (dy > static_cast<float>(iy) ? 1 : -1)));
      p.cover = {};
    }
    // A fade takes an opaque piece's opacity away, and with it the rectangle it claims to cover.
    p.opaque = op.opaque && p.color.a == 255;
    if (!p.opaque) p.cover = {};
    p.key = key_mix(key_mix(key_mix(op.key, p.color.a), static_cast<std::uint64_t>(ix)), static_cast<std::uint64_t>(iy));
    // Two fractional moves can round to the same whole step yet place triangles differently, so
    // the exact offsets go in as well.
    if (!op.rects) p.key = key_mix(key_mix(p.key, key_of_float(dx)), key_of_float(dy));
    pieces_.push_back(p);
  }
}

// Takes the pieces [first, end) unchanged, keys included; end must not pass the other list's piece
// count. The other list must be a different one, since a vector cannot insert a range of its own
// elements.
void DrawList::copy_pieces(const DrawList& other, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end; ++i) {
    Piece p = other.pieces_[i];
    if (!p.rects) {
      // Indices count from their piece's first vertex.
      p.first = static_cast<int>(vertices_.size());
      p.first_index = static_cast<int>(indices_.size());
      const auto v = other.vertices_.begin() + other.pieces_[i].first;
      vertices_.insert(vertices_.end(), v, v + p.count);
      const auto k = other.indices_.begin() + other.pieces_[i].first_index;
      indices_.insert(indices_.end(), k, k + p.index_count);
    }
    pieces_.push_back(p);
  }
}

void DrawList::gather(const Piece& p, const std::vector<PixelRect>& rects, int dx, int dy, const PixelRect* region,
                      bool opaque) const {
  // The piece's bounds are tested without dx and dy. That holds because submit passes a region
  // only together with a zero offset; a caller giving both would have to move the bounds first.
  const bool inside = !region || contains(*region, p.bounds);
  for (const PixelRect& pr : rects) {
    PixelRect q{pr.x + p.dx + dx, pr.y + p.dy + dy, pr.w, pr.h};
    if (!inside) {
      q = intersect(q, *region);
      if (is_empty(q)) continue;
    }
    // Opaque rectangles are cut at cache lines for SDL's fill. cut_ is emptied for every rectangle
    // because fill_pieces appends.
    if (opaque) {
      cut_.clear();
      fill_pieces(q, line_phase_, row_width_, cut_);
      for (const PixelRect& c : cut_) run_rects_.push_back(SDL_Rect{c.x, c.y, c.w, c.h});
    } else {
      run_rects_.push_back(SDL_Rect{q.x, q.y, q.w, q.h});
    }
  }
}

// Expects 32-bit pixels with alpha in the top byte, then red, green and blue. Nothing is clipped
// here, so the rectangles must lie inside the surface; draw_direct sees to that.
void blend_over(SDL_Surface* s, const SDL_Rect* rects, int count, SDL_Color color) {
  // SDL premultiplies the colour, then keeps (255 - a) / 255 of what lies
  // below, each product rounded down. Two channels go at once, each product
  // in 16 bits of its own (at most 255 * 255), and (v + 1 + (v >> 8)) >> 8
  // is v / 255 rounded down for every such v. No sum passes 255, so the
  // channels add without carrying into each other.
  const Uint32 a = color.a, keep = 255 - a;
  // Red 200 at alpha 128 adds 200 * 128 / 255 = 100. A red of 100 below keeps 100 * 127 / 255 =
  // 49, so the pixel ends at 149.
  const Uint32 add = a << 24 | (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | color.b * a / 255;
  const auto kept = [keep](Uint32 pair) {
    const Uint32 v = pair * keep;
    // The inner mask drops the low byte of the upper product, which the shift would otherwise push
    // into the lower one's half. The outer mask leaves one 8-bit result in each half.
    return ((v + 0x00010001u + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  };
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& q = rects[i];
    for (int y = q.y; y < q.y + q.h; ++y) {
      auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + q.x;
      for (int x = 0; x < q.w; ++x) {
        const Uint32 d = px[x];
        px[x] = (kept((d >> 8) & 0x00ff00ffu) << 8 | kept(d & 0x00ff00ffu)) + add;
      }
    }
  }
}

void fill_opaque(SDL_Surface* s, const SDL_Rect* rects, int count, SDL_Color color) {
  // Alpha is written as 255 whatever the colour holds, so this is for opaque pieces alone. Like
  // blend_over, it relies on rectangles already clipped to the surface.
  const Uint32 v = 0xff000000u | static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& q = rects[i];
    for (int y = q.y; y < q.y + q.h; ++y) {
      auto* px = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch) + q.x;
      std::fill(px, px + q.w, v);
    }
  }
}

void DrawList::draw_direct(SDL_Renderer* r, const PixelRect& region, SDL_Color color, bool opaque) const {
  // What SDL was given before lands first.
  SDL_RenderFlush(r);
  // The fill loops write to memory without checks, so the region is first cut to the surface
  // itself.
  const PixelRect within = intersect(region, PixelRect{0, 0, direct_->w, direct_->h});
  std::size_t kept = 0;
  for (const SDL_Rect& q : run_rects_) {
    const PixelRect c = intersect(PixelRect{q.x, q.y, q.w, q.h}, within);
    // Packs the surviving rectangles at the front of the same vector. kept never passes the
    // rectangle being read, and what remains behind it is not drawn.
    if (!is_empty(c)) run_rects_[kept++] = SDL_Rect{c.x, c.y, c.w, c.h};
  }
  if (opaque)
    fill_opaque(direct_, run_rects_.data(), static_cast<int>(kept), color);
  else
    blend_over(direct_, run_rects_.data(), static_cast<int>(kept), color);
}

int DrawList::submit_edges(SDL_Renderer* r, const std::vector<int>& run, int dx, int dy, const PixelRect* region,
                           std::size_t* calls) const {
  // same_call has made sure that the run's pieces share one colour, so the first speaks for all of
  // them.
  const Piece& head = pieces_[static_cast<std::size_t>(run.front())];
  int failures = 0;
  // Straight into the surface when it is known.
  const bool direct = region && direct_;
  if (!direct) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // Each piece's levels rise: one cursor a piece walks them level by level,
  // so a level costs one look at each piece rather than at all its levels.
  edge_cursor_.assign(run.size(), 0);
  // One batch for each level across the whole run: at most 31 batches, however many pieces it
  // holds.
  for (int level = 1; level < kEdgeLevels; ++level) {
    const Uint8 a = static_cast<Uint8>((head.color.a * level + kEdgeLevels / 2) / kEdgeLevels);
    run_rects_.clear();
    for (std::size_t k = 0; k < run.size(); ++k) {
      const Piece& p = pieces_[static_cast<std::size_t>(run[k])];
      if (!p.edges) continue;
      std::size_t& at = edge_cursor_[k];
      while (at < p.edges->size() && (*p.edges)[at].level < level) ++at;
      if (a != 0 && at < p.edges->size() && (*p.edges)[at].level == level) gather(p, (*p.edges)[at].rects, dx, dy, region);
    }
    if (run_rects_.empty()) continue;
    if (direct) {
      draw_direct(r, *region, SDL_Color{head.color.r, head.color.g, head.color.b, a}, false);
      continue;
    }
    SDL_SetRenderDrawColor(r, head.color.r, head.color.g, head.color.b, a);
    failures += SDL_RenderFillRects(r, run_rects_.data(), static_cast<int>(run_rects_.size())) != 0;
    if (calls) ++*calls;
  }
  return failures;
}

// Looking at the last piece is enough for the call's state, as it was itself matched against the
// one before it. The overlap test further down has to look at the whole run.
bool DrawList::joins_run(const std::vector<int>& run, int next) const {
  const Piece& a = pieces_[static_cast<std::size_t>(run.back())];
  const Piece& b = pieces_[static_cast<std::size_t>(next)];
  if (!same_call(a, b)) return false;
  if (!a.rects) return true;
  // A run's edge pixels are drawn after all its rectangles: only pieces that
  // touch no pixel of another in the run may share it.
  bool edges = b.edges != nullptr;
  for (int i : run) edges = edges || pieces_[static_cast<std::size_t>(i)].edges;
  if (!edges) return true;
  // Each new piece is compared with all those in the run, so the cap keeps that work from growing
  // with the square of the list.
  if (run.size() >= kRunWithEdges) return false;
  // If two pieces overlapped, the lower one's edge pixels would be drawn over the upper one's
  // whole rectangles.
  for (int i : run)
    if (!is_empty(intersect(pieces_[static_cast<std::size_t>(i)].bounds, b.bounds))) return false;
  return true;
}

// Draws one run that joins_run has approved; the run must not be empty. Returns how many SDL
// drawing calls failed, so 0 means success.
int DrawList::submit_run(SDL_Renderer* r, const std::vector<int>& run, float dx, float dy,
                         const PixelRect* region, std::size_t* calls) const {
  const Piece& head = pieces_[static_cast<std::size_t>(run.front())];
  if (head.rects) {
    const int ix = static_cast<int>(std::lround(dx)), iy = static_cast<int>(std::lround(dy));
    // Straight into the surface when it is known: SDL's calls cost more
    // than the few pixels a piece mostly fills in a repainted region.
    const bool direct = region && direct_;
    run_rects_.clear();
    for (int i : run)
      gather(pieces_[static_cast<std::size_t>(i)], *pieces_[static_cast<std::size_t>(i)].rect_list, ix, iy, region,
             head.opaque && !direct);
    int failures = 0;
    if (direct) {
      if (!run_rects_.empty()) draw_direct(r, *region, head.color, head.opaque);
    } else {
      if (calls) ++*calls;
      if (!run_rects_.empty()) {
        SDL_SetRenderDrawBlendMode(r, head.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, head.color.r, head.color.g, head.color.b, head.color.a);
        failures += SDL_RenderFillRects(r, run_rects_.data(), static_cast<int>(run_rects_.size())) != 0;
      }
    }
    // Edge pixels come last, once the whole rectangles of every piece in the run are down.
    return failures + submit_edges(r, run, ix, iy, region, calls);
  }
  if (calls) ++*calls;
  const Piece& tail = pieces_[static_cast<std::size_t>(run.back())];
  // The run's piece numbers must rise, so that one stretch of vertices reaches from the first
  // piece to the last: 10 to 34 when the tail starts at 30 with 4 vertices. Pieces skipped in
  // between have their vertices passed along, but no index refers to them.
  const int base = head.first, span = tail.first + tail.count - head.first;
  const SDL_Vertex* v = vertices_.data() + base;
  if (dx != 0 || dy != 0) {
    // The shift is made on a copy, so the list stays unchanged and can be submitted again at
    // another offset.
    moved_.assign(v, v + span);
    for (auto& m : moved_) {
      m.position.x += dx;
      m.position.y += dy;
    }
    v = moved_.data();
  }
  run_indices_.clear();
  for (int i : run) {
    const Piece& p = pieces_[static_cast<std::size_t>(i)];
    const int* idx = indices_.data() + p.first_index;
    if (p.quads && region && !contains(*region, moved(p.bounds, static_cast<int>(std::lround(dx)),
                                                              static_cast<int>(std::lround(dy))))) {
      // Only the quads that reach into the region; corners 0 and 2 of each
      // quad are its top left and bottom right.
      const Rect within{static_cast<float>(region->x), static_cast<float>(region->y), static_cast<float>(region->w),
                        static_cast<float>(region->h)};
      for (int k = 0; k + 5 < p.index_count; k += 6) {
        const SDL_FPoint a = v[p.first - base + idx[k]].position, b = v[p.first - base + idx[k + 2]].position;
        // Quads that merely touch the region's border are dropped: with a right side at 100, one
        // starting at x = 100 has no pixel inside. A quad that crosses the border is sent uncut.
        if (b.x <= within.x || a.x >= within.right() || b.y <= within.y || a.y >= within.bottom()) continue;
        for (int j = 0; j < 6; ++j) run_indices_.push_back(p.first - base + idx[k + j]);
      }
      continue;
    }
    // Rebases the piece's own indices to the run's stretch: with base 10, index 2 of a piece
    // starting at 30 becomes 22.
    for (int k = 0; k < p.index_count; ++k) run_indices_.push_back(p.first - base + idx[k]);
  }
  if (run_indices_.empty()) return 0;
  bool all_opaque = true;
  for (int i : run) all_opaque = all_opaque && pieces_[static_cast<std::size_t>(i)].opaque;
  // With a texture, SDL_RenderGeometry uses the texture's own blend mode, so the renderer's is set
  // for plain triangles alone.
  if (!head.texture) SDL_SetRenderDrawBlendMode(r, all_opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return SDL_RenderGeometry(r, head.texture, v, span, run_indices_.data(), static_cast<int>(run_indices_.size())) != 0;
}

// Draws the whole list. Only neighbours can join a run, so later pieces still land on top of
// earlier ones.
int DrawList::submit(SDL_Renderer* r, float dx, float dy) const {
  int failures = 0;
  std::vector<int> run;
  for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
    if (!run.empty() && !joins_run(run, i)) {
      failures += submit_run(r, run, dx, dy);
      run.clear();
    }
    run.push_back(i);
  }
  if (!run.empty()) failures += submit_run(r, run, dx, dy);
  return failures;
}

// Draws the chosen pieces within a region. Their numbers must rise, both for the stacking order
// and for the vertex stretch submit_run works out. calls may be null; otherwise it is added to,
// not reset.
int DrawList::submit(SDL_Renderer* r, const std::vector<int>& pieces, const PixelRect& region,
                     std::size_t* calls) const {
  int failures = 0;
  std::vector<int> run;
  auto flush = [&] {
    failures += submit_run(r, run, 0, 0, &region, calls);
    run.clear();
  };
  for (int i : pieces) {
    if (!run.empty() && !joins_run(run, i)) flush();
    run.push_back(i);
  }
  if (!run.empty()) flush();
  return failures;
}

Rect DrawList::bounds() const {
  BoundsBuilder bb;
  for (const auto& v : vertices_) bb.add(Point{v.position.x, v.position.y});
  // Rectangle pieces have no vertices, so their pixel bounds are added separately; triangles are
  // already in through their exact corners.
  for (const Piece& p : pieces_) {
    if (!p.rect_list) continue;
    if (!is_empty(p.bounds))
      bb.add(Rect{static_cast<float>(p.bounds.x), static_cast<float>(p.bounds.y), static_cast<float>(p.bounds.w),
                  static_cast<float>(p.bounds.h)});
  }
  return bb.rect();
}

// Hashes what the list draws relative to (ox, oy), so a picture moved by whole pixels along with
// its origin normally keeps its value. Of the colours only alpha goes in: lists differing just in
// red, green or blue hash alike. Textures count by address, and the pieces' keys are left out.
std::uint64_t DrawList::fingerprint(float ox, float oy) const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  for (const Piece& p : pieces_) {
    mix(&p.texture, sizeof p.texture);
    mix(&p.rects, sizeof p.rects);
    mix(&p.count, sizeof p.count);
    mix(&p.color.a, 1);
    if (p.rects) {
      for (const PixelRect& r : *p.rect_list) {
        const float rel[4] = {static_cast<float>(r.x + p.dx) - ox, static_cast<float>(r.y + p.dy) - oy,
                              static_cast<float>(r.w), static_cast<float>(r.h)};
        mix(rel, sizeof rel);
      }
      if (p.edges)
        for (const EdgeLevel& e : *p.edges) {
          mix(&e.level, sizeof e.level);
          for (const PixelRect& r : e.rects) {
            const float rel[4] = {static_cast<float>(r.x + p.dx) - ox, static_cast<float>(r.y + p.dy) - oy,
                                  static_cast<float>(r.w), static_cast<float>(r.h)};
            mix(rel, sizeof rel);
          }
        }
      continue;
    }
    for (int i = 0; i < p.count; ++i) {
      const SDL_Vertex& v = vertices_[static_cast<std::size_t>(p.first + i)];
      const float rel[2] = {v.position.x - ox, v.position.y - oy};
      mix(rel, sizeof rel);
      mix(&v.color.a, 1);
    }
    // Indices count from their piece's first vertex, so they hash the same wherever the piece sits
    // in the list.
    mix(indices_.data() + p.first_index, sizeof(int) * static_cast<std::size_t>(p.index_count));
  }
  return h;
}

// A quad counts as two triangles; rectangle pieces add nothing here, as they have no indices.
std::size_t DrawList::triangle_count() const { return indices_.size() / 3; }

std::size_t DrawList::rect_count() const {
  std::size_t n = 0;
  // Counts rectangles as stored, edge levels included. Cutting at cache lines or clipping to a
  // region can change how many are really filled.
  for (const Piece& p : pieces_) n += p.all_rects;
  return n;
}

}  // namespace vm::sdl
