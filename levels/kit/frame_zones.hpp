#pragma once
// Zones whose closed zoom shot draws itself on its own frames: once its task
// is done the zoom-shot clip jumps to "a3" (or to the label of a stage in
// between), and that done frame hides the pictures of the items already
// taken. The close-ups are put together from the shared hooks of
// zone_patterns.hpp. Levels 2 and 3 are built of these.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/zone_kit.hpp"
#include "engine/zone_table.hpp"
#include "levels/kit/zone_patterns.hpp"

namespace vm::levels::kit {

// The closed zoom shot jumps to the label of the first stage whose flag is
// set (`stages`: flag and label, the furthest first), else stops on "a1";
// its done frame "a3" hides the pictures obj<i>_0 of `pickups` once held.
engine::ZoneTable zone_frames(int zoom, std::vector<std::pair<int, std::string>> stages,
                              const std::vector<int>& pickups);

// An item is used on the close-up's "a1" (its use record names the zone and
// sets `main_flag`); the animation "a2" runs into the rest "a3", which
// offers `pickups`.
engine::ZoneTable frame_item_use_zone(int zoom, int main_flag, const std::vector<int>& pickups);

// As above, with a second animation "a4" that sets `second_flag` (a clue)
// and plays again on every later opening, resting on "a5".
engine::ZoneTable second_animation_zone(int zoom, int main_flag, int second_flag);

// A hook step that arms a puzzle, built once per level controller and
// shared by the hooks that use it, on the inner clip.
template <typename Puzzle>
engine::HookStep arms(std::shared_ptr<Puzzle> puzzle) {
  return [puzzle](engine::ZoneKit&, Clip& inner) { puzzle->arm(inner.shared_from_this()); };
}

// A lock (dials or buttons) on the close-up itself, or on the sub-zoom
// behind the spot of "a1": its panel label, the success label that records
// the solved flag (ending the sub-zoom, taking `used_up` out of the panel
// where it is not 0) and the rest on the solved label, offering `pickups`.
template <typename Lock, typename Table>
engine::ZoneTable lock_zone(engine::ZoneKit& kit, const Table& table, bool in_sub_zoom,
                            const std::vector<int>& pickups, int used_up = 0) {
  auto lock = std::make_shared<Lock>(table, kit);
  const int solved = table.solved_flag;
  engine::ZoneTable t = zone_frames(table.zoom, {{solved, "a3"}}, pickups);
  const Skips skip = skip_if(solved, table.solved_label);
  engine::InnerHook panel = puzzle_panel(table.panel_label, skip, arms(lock));
  engine::InnerHook opened = in_sub_zoom ? success(table.success_label, solved) : animation(table.success_label, solved);
  opened.splice_item = used_up;
  if (in_sub_zoom)
    t.inner = {sub_zoom_spot("a1", skip), panel, opened};
  else
    t.inner = {panel, opened};
  t.inner.push_back(rest(table.solved_label, pickups));
  return t;
}

}  // namespace vm::levels::kit
