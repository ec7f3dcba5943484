#include "platform/damage.hpp"

#include <algorithm>
#include <unordered_map>

namespace vm {
namespace {

bool same_piece(const FramePiece& a, const FramePiece& b) { return a.key == b.key && a.bounds == b.bounds; }

// Indices into `seq` of a longest strictly increasing subsequence of the
// values >= 0 (patience sorting).
std::vector<std::size_t> longest_increasing(const std::vector<int>& seq) {
  std::vector<std::size_t> tails;  // index in seq of the smallest tail of each length
  std::vector<std::size_t> before(seq.size(), SIZE_MAX);
  for (std::size_t i = 0; i < seq.size(); ++i) {
    if (seq[i] < 0) continue;
    auto it = std::lower_bound(tails.begin(), tails.end(), seq[i],
                               [&seq](std::size_t t, int v) { return seq[t] < v; });
    if (it != tails.begin()) before[i] = *(it - 1);
    if (it == tails.end())
      tails.push_back(i);
    else
      *it = i;
  }
  std::vector<std::size_t> out;
  for (std::size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i]) out.push_back(i);
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

void add_damage(std::vector<PixelRect>& rects, PixelRect r, std::size_t max_rects) {
  if (is_empty(r)) return;
  for (;;) {
    // The rectangle whose union with r wastes least.
    std::size_t best = rects.size();
    long long best_waste = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const long long waste = area(unite(rects[i], r)) - area(rects[i]) - area(r) + area(intersect(rects[i], r));
      if (best == rects.size() || waste < best_waste) {
        best = i;
        best_waste = waste;
      }
    }
    // Merging costs little next to drawing r on its own (each rectangle
    // costs a few calls), or there is no room for another one.
    const bool merge = best < rects.size() && (best_waste <= std::max<long long>(area(r) / 2, 256) ||
                                               rects.size() >= max_rects);
    if (!merge) {
      rects.push_back(r);
      return;
    }
    r = unite(rects[best], r);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

std::vector<PixelRect> DamageTracker::update(const std::vector<FramePiece>& pieces, PixelRect output,
                                             bool everything) {
  std::vector<PixelRect> damage;
  if (everything) {
    last_ = pieces;
    if (!is_empty(output)) damage.push_back(output);
    return damage;
  }
  // Pieces kept at both ends are matched at once; a frame of play mostly
  // changes a few pieces somewhere in the middle.
  const std::size_t n_old = last_.size(), n_new = pieces.size();
  std::size_t head = 0;
  while (head < n_old && head < n_new && same_piece(last_[head], pieces[head])) ++head;
  std::size_t tail = 0;
  while (tail < n_old - head && tail < n_new - head && same_piece(last_[n_old - 1 - tail], pieces[n_new - 1 - tail]))
    ++tail;
  const std::size_t old_end = n_old - tail, new_end = n_new - tail;

  // Between them: the k-th old piece of a key is matched with the k-th new
  // one, then the longest run of matches in order is kept.
  std::vector<PixelRect> changed;
  if (head < old_end || head < new_end) {
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> by_key;
    for (std::size_t j = new_end; j-- > head;) by_key[pieces[j].key].push_back(j);  // last first: pop_back gives order
    std::vector<int> match(old_end - head, -1);
    for (std::size_t i = head; i < old_end; ++i) {
      auto it = by_key.find(last_[i].key);
      if (it == by_key.end() || it->second.empty()) continue;
      const std::size_t j = it->second.back();
      if (!same_piece(last_[i], pieces[j])) continue;
      it->second.pop_back();
      match[i - head] = static_cast<int>(j);
    }
    std::vector<bool> old_kept(match.size(), false), new_kept(new_end - head, false);
    for (std::size_t k : longest_increasing(match)) {
      old_kept[k] = true;
      new_kept[static_cast<std::size_t>(match[k]) - head] = true;
    }
    for (std::size_t k = 0; k < old_kept.size(); ++k)
      if (!old_kept[k]) changed.push_back(last_[head + k].bounds);
    for (std::size_t k = 0; k < new_kept.size(); ++k)
      if (!new_kept[k]) changed.push_back(pieces[head + k].bounds);
  }
  last_ = pieces;

  long long total = 0;
  for (const PixelRect& r : changed) {
    const PixelRect c = intersect(r, output);
    if (is_empty(c)) continue;
    add_damage(damage, c, kMaxRects);
  }
  // A piece that must be repainted whole widens every rectangle it meets,
  // which may then meet more of them.
  for (bool grew = true; grew;) {
    grew = false;
    for (const FramePiece& p : pieces) {
      if (!p.whole) continue;
      const PixelRect b = intersect(p.bounds, output);
      for (PixelRect& r : damage)
        if (!is_empty(intersect(r, b)) && !contains(r, b)) {
          r = unite(r, b);
          grew = true;
        }
    }
  }
  for (const PixelRect& r : damage) total += area(r);
  // Most of the output: one rectangle costs fewer calls than several.
  if (total * 10 >= area(output) * 7) damage.assign(1, output);
  return damage;
}

std::vector<int> pieces_to_draw(const std::vector<FramePiece>& pieces, PixelRect region, bool* clear) {
  // Front to back: what opaque pieces above already fill, a piece below
  // cannot show through. A few of the largest fills are enough to know.
  constexpr std::size_t kOccluders = 8;
  std::vector<PixelRect> filled;
  std::vector<int> out;
  bool covered = false;
  for (std::size_t k = pieces.size(); k-- > 0 && !covered;) {
    const FramePiece& p = pieces[k];
    const PixelRect mine = intersect(p.bounds, region);
    if (is_empty(mine)) continue;
    bool hidden = false;
    for (const PixelRect& f : filled)
      if (contains(f, mine)) {
        hidden = true;
        break;
      }
    if (hidden) continue;
    out.push_back(static_cast<int>(k));
    const PixelRect fill = intersect(p.cover, region);
    if (is_empty(fill)) continue;
    if (fill == region) covered = true;
    if (filled.size() < kOccluders) {
      filled.push_back(fill);
    } else {
      auto smallest = std::min_element(filled.begin(), filled.end(),
                                       [](const PixelRect& a, const PixelRect& b) { return area(a) < area(b); });
      if (area(*smallest) < area(fill)) *smallest = fill;
    }
  }
  std::reverse(out.begin(), out.end());
  if (clear) *clear = !covered;
  return out;
}

}  // namespace vm
