/*
 * Works out from each puzzle's table what its artwork must contain, so the demands follow the
 * table's values. Each overload returns a list whose first entry covers the clip itself, with its
 * labels and named children. Where the table calls for it, further entries set the least number of
 * frames for single controls or describe a child clip in the same way. Paths are built by adding
 * the child's name to the path given.
 */
#include "puzzles/art_needs.hpp"

#include <algorithm>

#include "puzzles/clip_names.hpp"

namespace vm::puzzles {

namespace {

// Numbers run from 1, and a count of zero gives an empty list.
std::vector<std::string> names(const char* prefix, int count) {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(numbered(prefix, k));
  return out;
}

// The clip itself: its labels and its numbered controls.
art::Requirement panel(const std::string& path, std::vector<std::string> labels, std::vector<std::string> kids) {
  art::Requirement r;
  r.symbol_path = path;
  r.labels = std::move(labels);
  r.children = std::move(kids);
  return r;
}

// Labels and children stay empty, so only the frame count is asked for.
art::Requirement frames(const std::string& path, int min_frames) {
  art::Requirement r;
  r.symbol_path = path;
  r.min_frames = min_frames;
  return r;
}

// An empty list counts as 1, because max_element would return the end, which must not be
// dereferenced.
int largest(const std::vector<int>& values) {
  return values.empty() ? 1 : *std::max_element(values.begin(), values.end());
}

}  // namespace

Needs art_needs(const DialLockTable& t, const std::string& inner_path) {
  Needs out{panel(inner_path, {t.panel_label, t.success_label, t.solved_label}, names("c", t.dials))};
  for (int k = 1; k <= t.dials; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    // A dial without an entry in the solution is treated as having target 1.
    const int target = i < t.solution.size() ? t.solution[i] : 1;
    // A Level 1 dial shows its P positions; a later one steps through its
    // own frames, which must reach the target.
    const int needed = t.form == LevelForm::First && !t.counter ? std::max(t.positions, target) : target;
    // Two frames is the floor. With 6 positions and target 3, a first-form dial without a counter
    // needs 6 frames and any other needs 3; where the target is 1, those others still need 2.
    out.push_back(frames(inner_path + "/" + numbered("c", k), std::max(needed, 2)));
  }
  return out;
}

// Each dial needs just enough frames to reach its own target, and each indicator needs two.
Needs art_needs(const TwoStageLockTable& t, const std::string& inner_path) {
  return {panel(inner_path, {t.panel_label, t.success_label, t.solved_label},
                {"c1", "c2", t.first_indicator, t.second_indicator}),
          frames(inner_path + "/c1", t.first_target), frames(inner_path + "/c2", t.second_target),
          frames(inner_path + "/" + t.first_indicator, 2), frames(inner_path + "/" + t.second_indicator, 2)};
}

Needs art_needs(const OrderedPressTable& t, const std::string& inner_path) {
  Needs out{panel(inner_path, {t.panel_label, t.success_label, t.solved_label}, names("c", t.buttons))};
  for (int k = 1; k <= t.buttons; ++k) out.push_back(frames(inner_path + "/" + numbered("c", k), 2));
  if (!t.tally.empty()) {
    // The front entry is the clip's own panel, so the tally is required as its child only when the
    // table names one.
    out.front().children.push_back(t.tally);
    // Two frames for each press in the order and two more: an order of three presses needs 8.
    out.push_back(frames(inner_path + "/" + t.tally, 2 * static_cast<int>(t.order.size()) + 2));
  }
  return out;
}

Needs art_needs(const SwapTilesTable& t, const std::string& inner_path) {
  const int count = static_cast<int>(t.start_frames.size());
  Needs out{panel(inner_path, {t.success_label}, names("m", count))};
  // Each tile must be able to show the highest frame in either list: with 4 as the largest start
  // and 6 as the largest target, all tiles need 6.
  const int pictures = std::max(largest(t.start_frames), largest(t.targets));
  for (int k = 1; k <= count; ++k) out.push_back(frames(inner_path + "/" + numbered("m", k), pictures));
  return out;
}

Needs art_needs(const ArrowBallTable& t, const std::string& inner_path) {
  std::vector<std::string> kids = names("c", t.spots);
  // The arrows asked for follow the table: six spots and four arrows make 11 children with the
  // ball.
  for (const std::string& arrow : names("d", static_cast<int>(t.arrows.size()))) kids.push_back(arrow);
  kids.push_back("b1");
  return {panel(inner_path, {t.armed_label, t.success_label, t.solved_label}, std::move(kids))};
}

Needs art_needs(const DoorTable& t, const std::string& picture_path) {
  Needs out{panel(picture_path, {"a1", "a2"}, {t.door}),
            panel(picture_path + "/" + t.door, {"a1", "a2", "a3", "a4"}, {})};
  // The back entry is the door's own clip, so the pickup must lie inside the door and not beside
  // it: item 7 asks for "obj7_0". An item number of 0 or less asks for nothing.
  if (t.kind == DoorKind::Inner && t.pickup_item > 0)
    out.back().children.push_back("obj" + std::to_string(t.pickup_item) + "_0");
  return out;
}

}  // namespace vm::puzzles
