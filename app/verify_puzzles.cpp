/*
 * Tells whether the puzzle in an open close-up can be worked, and solves it from the level's own
 * tables by pressing its controls as script lines. level_puzzles gathers the tables, puzzle_armed
 * looks for the one that fits the zoom shot, and solve_puzzle picks the matching solver. Tiles and
 * ball boards are planned first by swaps_to_targets and arrows_to_target, then pressed step by
 * step. The solvers return false only when a script line fails; a puzzle left unsolved still
 * returns true, so the caller must judge success by the state reached.
 */
#include "app/verify_puzzles.hpp"

#include <algorithm>
#include <deque>
#include <map>

#include "app/verify_moves.hpp"
#include "engine/clip_find.hpp"
#include "levels/registry.hpp"

namespace vm::app {
namespace {

ClipPtr inner_clip(VerifyPlay& play, int zoom) {
  ClipPtr open = play.level().engine().GME_CLIP();
  return open ? open->child(engine::numbered_name("m", zoom) + "_1") : nullptr;
}

ClipPtr control(const Clip& inner, const std::string& prefix, int k) {
  return engine::find_below(inner, engine::numbered_name(prefix, k));
}

// Accepts null, so a control that was not found can be passed straight in and counts as one that
// does not answer.
bool answers(const ClipPtr& c) {
  return c && c->visible_on_stage() && (c->has_handler(PointerKind::Press) || c->has_handler(PointerKind::Down));
}

// A control a finger cannot reach now (the window lies over it) ends the
// attempt without a fault: the puzzle is not solved by this move.
enum class Pressed { Done, Blocked, Failed };

// press_line gives an empty line when no point of the clip can be hit, which is Blocked. Failed
// means the line itself went wrong, and play.error() then says why.
Pressed press(VerifyPlay& play, const Clip& c) {
  const std::string line = press_line(play, c);
  if (line.empty()) return Pressed::Blocked;
  return play.run(line) ? Pressed::Done : Pressed::Failed;
}

// Presses in turn; true unless a press failed as a script line.
bool press_all(VerifyPlay& play, std::initializer_list<const Clip*> clips, bool* blocked) {
  // Stops at the first clip that is not Done, so the clips before a blocked one have already been
  // pressed.
  for (const Clip* c : clips) {
    const Pressed p = press(play, *c);
    if (p == Pressed::Failed) return false;
    if (p == Pressed::Blocked) {
      *blocked = true;
      return true;
    }
  }
  return true;
}

// The result points into `all`, so it is good only as long as that table list lives and is not
// changed.
template <typename Table>
const Table* by_zoom(const std::vector<Table>& all, int zoom) {
  for (const Table& t : all)
    if (t.zoom == zoom) return &t;
  return nullptr;
}

const puzzles::ArrowBallTable* board_of(const LevelPuzzles& p, int zoom) {
  for (const auto& [z, t] : p.boards)
    if (z == zoom) return &t;
  return nullptr;
}

// Presses dial c<k> until it shows `target`; a dial never needs more presses
// than it has frames.
bool turn_dial(VerifyPlay& play, const Clip& inner, int k, int target) {
  // The frame is read again before each press, so a dial already on its target is not touched. The
  // count ends the loop for a dial that never shows the target, and that too returns true. No
  // settle comes between presses, so a press must have turned the dial by the time run returns.
  ClipPtr dial = control(inner, "c", k);
  if (!dial) return true;
  for (int n = 0; n <= dial->total_frames() && dial->current_frame() != target; ++n) {
    bool blocked = false;
    if (!answers(dial)) return true;
    if (!press_all(play, {dial.get()}, &blocked)) return false;
    if (blocked) return true;
  }
  return true;
}

// targets[k] belongs to dial c<k+1>: {3, 5} turns c1 to frame 3 and c2 to frame 5. A dial that is
// missing or does not answer is passed over and the next one is still tried.
bool solve_dials(VerifyPlay& play, const Clip& inner, const std::vector<int>& targets) {
  for (std::size_t k = 0; k < targets.size(); ++k)
    if (!turn_dial(play, inner, static_cast<int>(k + 1), targets[k])) return false;
  return true;
}

// The buttons depend on their order, so the first one that does not answer ends the attempt
// instead of being skipped.
bool solve_order(VerifyPlay& play, const Clip& inner, const puzzles::OrderedPressTable& t) {
  for (int b : t.order) {
    ClipPtr button = control(inner, "c", b);
    bool blocked = false;
    if (!answers(button)) return true;
    if (!press_all(play, {button.get()}, &blocked)) return false;
    if (blocked) return true;
    play.settle();  // every press holds the input lock for a moment
  }
  return true;
}

bool solve_tiles(VerifyPlay& play, const Clip& inner, const puzzles::SwapTilesTable& t) {
  std::vector<int> frames;
  for (int k = 1; k <= static_cast<int>(t.start_frames.size()); ++k) {
    ClipPtr tile = control(inner, "m", k);
    // A missing tile is entered as 0, which keeps position k-1 of the list in step with tile m<k>.
    frames.push_back(tile ? tile->current_frame() : 0);
  }
  // The whole plan is made from the frames read above and is not checked again between swaps, so
  // each swap must settle before the next one is pressed.
  for (const auto& [a, b] : swaps_to_targets(t, frames)) {
    ClipPtr first = control(inner, "m", a), second = control(inner, "m", b);
    bool blocked = false;
    if (!answers(first) || !answers(second)) return true;
    if (!press_all(play, {first.get(), second.get()}, &blocked)) return false;
    if (blocked) return true;
    play.settle();
  }
  return true;
}

bool solve_board(VerifyPlay& play, const Clip& inner, const puzzles::ArrowBallTable& t) {
  ClipPtr ball = inner.child("b1");
  bool blocked = false;
  // The ball is pressed before its spot is read and before any arrow is tried.
  if (!answers(ball)) return true;
  if (!press_all(play, {ball.get()}, &blocked)) return false;
  if (blocked) return true;
  // The ball's spot as the board reads it: the lowest-numbered spot it covers.
  int from = 0;
  for (int s = 1; s <= t.spots && from == 0; ++s)
    if (ClipPtr spot = inner.child(engine::numbered_name("c", s)); spot && ball->hit_test(*spot)) from = s;
  // When the ball covers no spot, `from` is still 0; the plan is then empty and no arrow is
  // pressed.
  for (int k : arrows_to_target(t, from)) {
    ClipPtr arrow = inner.child(engine::numbered_name("d", k));
    if (!answers(arrow)) return true;
    if (!press_all(play, {arrow.get()}, &blocked)) return false;
    if (blocked) return true;
    play.settle();
  }
  return true;
}

}  // namespace

// Copies the tables out of the registry entry. An unknown level, or one without puzzles, gives an
// empty set, with which puzzle_armed is always false.
LevelPuzzles level_puzzles(int level) {
  LevelPuzzles p;
  const levels::LevelEntry* entry = levels::find_level(level);
  if (!entry || !entry->puzzles) return p;
  const levels::kit::LevelPuzzles& own = entry->puzzles();
  p.dials = own.dial_locks;
  p.two_stage = own.two_stage_locks;
  p.orders = own.ordered_press_locks;
  p.tiles = own.swap_tiles;
  for (const puzzles::ArrowBallTable& t : own.arrow_balls) p.boards.emplace_back(t.zoom, t);
  return p;
}

// A table counts only while the inner clip shows the label it names, except for tiles, which go by
// the first tile alone. On another label the check falls through to the next kind. Solving needs a
// control that answers, so a panel whose controls have lost their handlers is not offered as a
// move.
bool puzzle_armed(VerifyPlay& play, int zoom, const LevelPuzzles& p) {
  ClipPtr inner = inner_clip(play, zoom);
  if (!inner || !inner->visible_on_stage()) return false;
  const std::string label = inner->current_label();
  if (const auto* t = by_zoom(p.dials, zoom); t && label == t->panel_label) {
    // A dial already on its target may be left without a handler.
    for (int k = 1; k <= static_cast<int>(t->solution.size()); ++k)
      if (answers(control(*inner, "c", k))) return true;
    return false;
  }
  if (const auto* t = by_zoom(p.two_stage, zoom); t && label == t->panel_label)
    return answers(control(*inner, "c", 1)) || answers(control(*inner, "c", 2));
  if (const auto* t = by_zoom(p.orders, zoom); t && label == t->panel_label) return answers(control(*inner, "c", 1));
  if (by_zoom(p.tiles, zoom)) return answers(control(*inner, "m", 1));
  if (const auto* t = board_of(p, zoom); t && label == t->armed_label) return answers(inner->child("b1"));
  return false;
}

// Tries the kinds in the same order as puzzle_armed, so both settle on the same table. With no
// open close-up or no fitting table, nothing is pressed.
bool solve_puzzle(VerifyPlay& play, int zoom, const LevelPuzzles& p) {
  ClipPtr inner = inner_clip(play, zoom);
  if (!inner) return true;
  bool ok = true;
  if (const auto* t = by_zoom(p.dials, zoom); t && inner->current_label() == t->panel_label)
    ok = solve_dials(play, *inner, t->solution);
  else if (const auto* s = by_zoom(p.two_stage, zoom); s && inner->current_label() == s->panel_label)
    ok = solve_dials(play, *inner, {s->first_target, s->second_target});
  else if (const auto* o = by_zoom(p.orders, zoom); o && inner->current_label() == o->panel_label)
    ok = solve_order(play, *inner, *o);
  else if (const auto* w = by_zoom(p.tiles, zoom))
    ok = solve_tiles(play, *inner, *w);
  else if (const auto* b = board_of(p, zoom))
    ok = solve_board(play, *inner, *b);
  // After a failed line the game is left as it stands, without a settle.
  if (ok) play.settle();
  return ok;
}

namespace {

// Tiles count from 1 and the table from 0, hence a - 1. A number outside the table has no
// neighbours.
bool are_neighbours(const puzzles::SwapTilesTable& t, int a, int b) {
  if (a < 1 || a > static_cast<int>(t.neighbours.size())) return false;
  const auto& next = t.neighbours[static_cast<std::size_t>(a - 1)];
  return std::find(next.begin(), next.end(), b) != next.end();
}

// Tile by tile, the picture it wants swapped in from a neighbour further on:
// enough for a panel whose tiles all neighbour each other.
std::vector<std::pair<int, int>> greedy_swaps(const puzzles::SwapTilesTable& t, std::vector<int> frames) {
  // With targets {1, 2, 3} and frames {3, 1, 2}, tile 1 takes its picture from tile 2, giving {1,
  // 3, 2}, then tile 2 takes its own from tile 3: the swaps are (1, 2) and (2, 3), if those tiles
  // are neighbours.
  std::vector<std::pair<int, int>> swaps;
  const int n = static_cast<int>(std::min(frames.size(), t.targets.size()));
  for (int a = 1; a <= n; ++a) {
    const std::size_t i = static_cast<std::size_t>(a - 1);
    if (frames[i] == t.targets[i]) continue;
    for (int b = a + 1; b <= n; ++b) {
      const std::size_t j = static_cast<std::size_t>(b - 1);
      if (frames[j] != t.targets[i] || !are_neighbours(t, a, b)) continue;
      std::swap(frames[i], frames[j]);
      swaps.push_back({a, b});
      break;
    }
  }
  // A plan that falls short is dropped whole, so that an empty result sends swaps_to_targets on to
  // its full search.
  if (frames != t.targets) swaps.clear();
  return swaps;
}

}  // namespace

// Empty means either that the tiles are already right or that no way was found within the bound;
// solve_tiles then swaps nothing.
std::vector<std::pair<int, int>> swaps_to_targets(const puzzles::SwapTilesTable& t, const std::vector<int>& frames) {
  using Swaps = std::vector<std::pair<int, int>>;
  if (frames == t.targets) return {};
  if (Swaps quick = greedy_swaps(t, frames); !quick.empty()) return quick;
  // Breadth first over the tiles' pictures; a bound keeps a large panel from
  // taking the whole search's time.
  constexpr std::size_t kBound = 200000;
  // Maps each arrangement to the one before it and the swap between them. It also serves as the
  // set of arrangements already seen, so none is queued twice.
  std::map<std::vector<int>, std::pair<std::vector<int>, std::pair<int, int>>> came_from;
  std::deque<std::vector<int>> todo{frames};
  came_from[frames] = {{}, {0, 0}};
  while (!todo.empty() && came_from.size() < kBound) {
    const std::vector<int> at = todo.front();
    todo.pop_front();
    for (int a = 1; a <= static_cast<int>(t.neighbours.size()); ++a) {
      for (int b : t.neighbours[static_cast<std::size_t>(a - 1)]) {
        // Each pair is tried once, from its lower tile, so a pair must be listed under that tile
        // to be found. As b is above a, checking b against the size covers a as well.
        if (b <= a || b > static_cast<int>(at.size())) continue;
        std::vector<int> next = at;
        std::swap(next[static_cast<std::size_t>(a - 1)], next[static_cast<std::size_t>(b - 1)]);
        if (came_from.count(next)) continue;
        came_from[next] = {at, {a, b}};
        // The first arrival is by the fewest swaps. The walk back to the start yields the last
        // swap first, so the path is returned reversed.
        if (next == t.targets) {
          Swaps path;
          for (std::vector<int> k = next; k != frames; k = came_from[k].first) path.push_back(came_from[k].second);
          return Swaps(path.rbegin(), path.rend());
        }
        todo.push_back(std::move(next));
      }
    }
  }
  return {};
}

// Breadth first over the spots, giving the fewest arrows. If arrow 1 leads from spot 1 to 2 and
// arrow 2 from 2 to 4, going from 1 to 4 gives {1, 2}. The result is empty when the ball is
// already there, its spot is out of range or no way exists.
std::vector<int> arrows_to_target(const puzzles::ArrowBallTable& t, int from) {
  if (from < 1 || from > t.spots || from == t.target_spot) return {};
  std::map<int, std::pair<int, int>> came_from{{from, {0, 0}}};  // spot: (previous spot, arrow)
  std::deque<int> todo{from};
  while (!todo.empty()) {
    const int s = todo.front();
    todo.pop_front();
    for (int k = 1; k <= static_cast<int>(t.arrows.size()); ++k) {
      const puzzles::MoveTable& moves = t.arrows[static_cast<std::size_t>(k - 1)];
      // An arrow's table may end before the last spot; the arrow then has no move from the spots
      // beyond it.
      if (s > static_cast<int>(moves.size())) continue;
      for (int next : moves[static_cast<std::size_t>(s - 1)]) {
        if (came_from.count(next)) continue;
        came_from[next] = {s, k};
        if (next == t.target_spot) {
          std::vector<int> path;
          for (int at = next; at != from; at = came_from[at].first) path.push_back(came_from[at].second);
          return std::vector<int>(path.rbegin(), path.rend());
        }
        todo.push_back(next);
      }
    }
  }
  return {};
}

}  // namespace vm::app
