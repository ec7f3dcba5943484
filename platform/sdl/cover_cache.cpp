/*
 * Keeps worked-out covers between frames and places them at whole-pixel offsets. get looks first
 * for a cover made at the transform's sub-pixel phase, then for one made in place, and has build
 * work one out when neither serves; the entry it returns is stamped with the current frame_.
 * end_frame compares those stamps, moves stale entries to spare_ or erases them, then starts the
 * next frame. A reference from get thus stays valid until an end_frame finds its entry unused.
 */
#include "platform/sdl/cover_cache.hpp"

#include <cmath>
#include <cstring>
#include <utility>

namespace vm::sdl {
namespace {

// Offsets beyond this many pixels are worked out in place.
constexpr float kReach = 1 << 24;
// Wider than the 1e8 pixels touched_box clamps to, so this clip cuts nothing, while x + w still
// fits in an int.
constexpr PixelRect kEverywhere{-(1 << 29), -(1 << 29), 1 << 30, 1 << 30};

// An offset's whole pixels and its sub-pixel phase, rounded to
// 1/kPhaseSteps (false when out of reach, or not a number).
bool split(float v, int& whole, float& phase) {
  if (!(std::fabs(v) < kReach)) return false;
  // Rounding comes before the split, so the phase stays below 1: 2.999 gives 192 steps, hence
  // whole 3 and phase 0. Floor keeps it from going negative: -0.25 gives -16 steps, whole -1 and
  // phase 0.75.
  const double steps = std::floor(static_cast<double>(v) * kPhaseSteps + 0.5);
  const double w = std::floor(steps / kPhaseSteps);
  whole = static_cast<int>(w);
  phase = static_cast<float>((steps - w * kPhaseSteps) / kPhaseSteps);
  return true;
}

// Spare entries kept at most.
constexpr std::size_t kSpare = 64;

// Whether pixels placed in `box` lie wholly inside the output.
bool fits(const PixelRect& box, const PixelRect& clip) { return !is_empty(box) && contains(clip, box); }

}  // namespace

bool CoverCache::Key::operator==(const Key& o) const {
  // Bits are compared, just as KeyHash hashes them, so a NaN matches itself. The mesh counts by
  // address: contents changed in place go unnoticed.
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

CoverCache::Entry& CoverCache::build(const Key& key, const Mesh& mesh, const Affine& t, const PixelRect& clip) {
  Entry* made = nullptr;
  if (spare_.empty()) {
    made = &entries_[key];
  } else {
    // The node brings its old vectors' memory along, and its key may be changed because it is
    // outside the map. The new key must not be in the map yet.
    Entries::node_type node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = key;
    made = &entries_.insert(std::move(node)).position->second;
  }
  Entry& e = *made;
  Cover& c = e;
  c.bounds = {};
  c.largest = {};
  if (key.smooth) {
    smooth_cover(mesh, t, clip, c.rects, c.edges);
  } else {
    cover_rects(mesh, t, clip, c.rects);
    c.edges.clear();
  }
  for (const PixelRect& r : c.rects) {
    c.bounds = unite(c.bounds, r);
    if (area(r) > area(c.largest)) c.largest = r;
  }
  for (const EdgeLevel& l : c.edges)
    for (const PixelRect& r : l.rects) c.bounds = unite(c.bounds, r);
  ++built_;
  return e;
}

PlacedCover CoverCache::get(const Mesh& mesh, const Affine& t, const PixelRect& clip, bool smooth) {
  int ix = 0, iy = 0;
  float fx = 0, fy = 0;
  const bool near = split(t.tx, ix, fx) && split(t.ty, iy, fy);
  const Key at_phase{&mesh, {t.a, t.b, t.c, t.d, fx, fy}, {}, smooth};
  if (near) {
    auto it = entries_.find(at_phase);
    if (it != entries_.end()) {
      const PlacedCover placed{it->second, ix, iy};
      // An empty cover has no pixels to clip, so it serves at any offset.
      if (is_empty(it->second.bounds) || fits(placed.bounds(), clip)) {
        it->second.used_in = frame_;
        return placed;
      }
    }
  }
  const Key in_place{&mesh, {t.a, t.b, t.c, t.d, t.tx, t.ty}, clip, smooth};
  auto it = entries_.find(in_place);
  if (it == entries_.end() && near) {
    const Affine f{t.a, t.b, t.c, t.d, fx, fy};
    const PixelRect box = touched_box(mesh, f, kEverywhere);
    if (fits(PixelRect{box.x + ix, box.y + iy, box.w, box.h}, clip)) {
      Entry& e = build(at_phase, mesh, f, box);
      e.used_in = frame_;
      return PlacedCover{e, ix, iy};
    }
  }
  Entry& e = it == entries_.end() ? build(in_place, mesh, t, clip) : it->second;
  e.used_in = frame_;
  return PlacedCover{e};
}

void CoverCache::keep(const Cover& cover) { static_cast<const Entry&>(cover).used_in = frame_; }

void CoverCache::end_frame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.used_in == frame_) {
      ++it;
    } else if (spare_.size() < kSpare) {
      // it++ steps on before extract invalidates the iterator to this entry.
      spare_.push_back(entries_.extract(it++));
    } else {
      it = entries_.erase(it);
    }
  }
  ++frame_;
  built_last_ = std::exchange(built_, 0);
}

}  // namespace vm::sdl
