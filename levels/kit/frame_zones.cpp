/*
 * Builds zone tables: zone_frames fills in the closed zoom shot and its done state, and the other
 * two builders start from its result and add the hooks of the close-up.
 */
#include "levels/kit/frame_zones.hpp"

#include "engine/clip_find.hpp"

namespace vm::levels::kit {

using engine::Ref;

engine::ZoneTable zone_frames(int zoom, std::vector<std::pair<int, std::string>> stages,
                              const std::vector<int>& pickups) {
  engine::ZoneTable t;
  t.zoom = zoom;
  t.closed.form = engine::ClosedForm::ZoomFrame;
  for (auto& [flag, label] : stages) t.closed.choices.push_back({Ref::flag(flag), std::move(label), 0});
  engine::DoneState done;
  // hide_item takes a single item, so pickups {4, 7} puts 4 here and leaves 7, with its picture
  // "obj7_0", to the step below.
  if (!pickups.empty()) done.hide_item = pickups.front();
  if (pickups.size() > 1) {
    // A zone offering more than one item hides each picture once it is held.
    const std::vector<int> others(pickups.begin() + 1, pickups.end());
    // The list is captured by value, since the step runs after the pickups argument may be gone.
    done.then = [others](engine::ZoneKit& kit, Clip& zoom_clip) {
      for (int item : others) {
        if (!kit.held(item)) continue;
        if (ClipPtr pic = engine::find_below(zoom_clip, engine::numbered_name("obj", item) + "_0"))
          pic->set_visible(false);
      }
    };
  }
  t.done = std::move(done);
  return t;
}

engine::ZoneTable frame_item_use_zone(int zoom, int main_flag, const std::vector<int>& pickups) {
  engine::ZoneTable t = zone_frames(zoom, {{main_flag, "a3"}}, pickups);
  t.inner = {wait_for_item("a1", skip_if(main_flag, "a3")), animation("a2", 0), rest("a3", pickups)};
  return t;
}

engine::ZoneTable second_animation_zone(int zoom, int main_flag, int second_flag) {
  engine::InnerHook replay;
  replay.label = "a3";
  replay.plays_on = true;
  engine::ZoneTable t = zone_frames(zoom, {{main_flag, "a3"}}, {});
  // With main_flag set, "a1" skips to "a3"; that hook plays on rather than resting, which carries
  // a later opening into "a4".
  t.inner = {wait_for_item("a1", skip_if(main_flag, "a3")), animation("a2", 0), replay,
             animation("a4", second_flag), rest("a5", {})};
  return t;
}

}  // namespace vm::levels::kit
