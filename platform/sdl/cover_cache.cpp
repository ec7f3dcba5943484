#include "platform/sdl/cover_cache.hpp"

#include <cstring>
#include <utility>

namespace vm::sdl {

bool CoverCache::Key::operator==(const Key& o) const {
  return mesh == o.mesh && std::memcmp(t, o.t, sizeof t) == 0 && clip == o.clip && smooth == o.smooth;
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
  mix(k.smooth);
  return static_cast<std::size_t>(h);
}

const Cover& CoverCache::get(const Mesh& mesh, const Affine& t, const PixelRect& clip, bool smooth) {
  const Key key{&mesh, {t.a, t.b, t.c, t.d, t.tx, t.ty}, clip, smooth};
  auto [it, fresh] = entries_.try_emplace(key);
  if (fresh) {
    Cover& c = it->second.cover;
    std::vector<PixelRect> whole;
    if (smooth) {
      SmoothCover sc = smooth_cover(mesh, t, clip);
      whole = std::move(sc.inside);
      c.edges = std::move(sc.edges);
    } else {
      whole = cover_rects(mesh, t, clip);
    }
    for (const PixelRect& r : whole) {
      c.bounds = unite(c.bounds, r);
      if (area(r) > area(c.largest)) c.largest = r;
    }
    for (const EdgeLevel& e : c.edges)
      for (const PixelRect& r : e.rects) c.bounds = unite(c.bounds, r);
    c.rects = fill_strips(whole, clip.w);
    ++built_;
  }
  it->second.used = true;
  return it->second.cover;
}

void CoverCache::end_frame() {
  std::erase_if(entries_, [](const auto& kv) { return !kv.second.used; });
  for (auto& [k, e] : entries_) e.used = false;
  built_last_ = std::exchange(built_, 0);
}

}  // namespace vm::sdl
