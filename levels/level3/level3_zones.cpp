#include "levels/level3/level3_zones.hpp"

#include "levels/level3/level3_puzzles.hpp"

namespace vm::levels::level3 {

engine::ZoneTable item_use(int zoom, int main_flag, int pickup) {
  return kit::item_use_zone({.zoom = zoom, .main_flag = main_flag, .pickup = pickup, .animation_sets_flag = false,
                             .closed = engine::ClosedForm::ZoomFrame});
}

puzzles::DialLockTable dials(int zoom) { return kit::by_zoom(puzzles().dial_locks, zoom).value(); }

engine::InnerHook hook(const std::string& label) {
  engine::InnerHook h;
  h.label = label;
  return h;
}

engine::ZoneTable zone(int n) {
  engine::ZoneTable t;
  t.zoom = n;
  return t;
}

}  // namespace vm::levels::level3
