#include "platform/sdl/cover_cache.hpp"

#include <cmath>
#include <cstring>
#include <utility>

namespace vm::sdl {
namespace {

// Outlines are worked out within this many pixels of the origin; a shape
// reaching further is clipped there (far beyond any output).
constexpr int kReach = 1 << 15;
constexpr int kIdleFrames = 30;

}  // namespace

bool CoverCache::Key::operator==(const Key& o) const {
  return mesh == o.mesh && std::memcmp(t, o.t, sizeof t) == 0 && clip == o.clip;
}

std::size_t CoverCache::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(reinterpret_cast<std::uintptr_t>(k.mesh));
  for (float f : k.t) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    mix(bits);
  }
  mix(static_cast<std::uint64_t>(k.clip.w) << 32 ^ static_cast<std::uint32_t>(k.clip.h));
  return static_cast<std::size_t>(h);
}

const CoverCache::Outline& CoverCache::outline(const Mesh& mesh, const Affine& f) {
  const Key key{&mesh, {f.a, f.b, f.c, f.d, f.tx, f.ty}, {}};
  auto [it, fresh] = outlines_.try_emplace(key);
  if (fresh) it->second.rects = cover_rects(mesh, f, PixelRect{-kReach, -kReach, 2 * kReach, 2 * kReach});
  it->second.idle = 0;
  return it->second;
}

const Cover& CoverCache::get(const Mesh& mesh, const Affine& t, const PixelRect& clip) {
  const Key key{&mesh, {t.a, t.b, t.c, t.d, t.tx, t.ty}, clip};
  auto [it, fresh] = entries_.try_emplace(key);
  if (fresh) {
    // Whole pixels of the offset only move the outline.
    const float ix = std::isfinite(t.tx) ? std::floor(t.tx) : 0, iy = std::isfinite(t.ty) ? std::floor(t.ty) : 0;
    const bool near = std::fabs(ix) < kReach && std::fabs(iy) < kReach;
    Affine at_fraction = t;
    int dx = 0, dy = 0;
    if (near) {
      at_fraction.tx = t.tx - ix;
      at_fraction.ty = t.ty - iy;
      dx = static_cast<int>(ix);
      dy = static_cast<int>(iy);
    }
    std::vector<PixelRect> whole;
    for (const PixelRect& r : outline(mesh, at_fraction).rects) {
      const PixelRect placed = intersect(PixelRect{r.x + dx, r.y + dy, r.w, r.h}, clip);
      if (!is_empty(placed)) whole.push_back(placed);
    }
    Cover& c = it->second.cover;
    for (const PixelRect& r : whole) {
      c.bounds = unite(c.bounds, r);
      if (area(r) > area(c.largest)) c.largest = r;
    }
    c.rects = fill_strips(whole, clip.w);
    ++built_;
  }
  it->second.used = true;
  return it->second.cover;
}

void CoverCache::end_frame() {
  std::erase_if(entries_, [](const auto& kv) { return !kv.second.used; });
  for (auto& [k, e] : entries_) e.used = false;
  for (auto& [k, o] : outlines_) ++o.idle;
  std::erase_if(outlines_, [](const auto& kv) { return kv.second.idle > kIdleFrames; });
  built_last_ = std::exchange(built_, 0);
}

}  // namespace vm::sdl
