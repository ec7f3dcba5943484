#include "item_kit.hpp"

#include "level_art.hpp"

namespace vm::artgen {

std::string icon_symbol(int item) { return level_symbol("Icon" + std::to_string(item)); }
std::string pickup_symbol(int item) { return level_symbol("Pick" + std::to_string(item)); }

Json pickup(int item, float x, float y, float scale) {
  return place(pickup_symbol(item), "obj" + std::to_string(item) + "_0", x, y, scale);
}

Json room_item(int item, float x, float y, float scale) {
  return place(icon_symbol(item), "obj" + std::to_string(item) + "_0", x, y, scale);
}

void add_item_symbols(Book& book, int count, ItemDrawer draw) {
  for (int i = 1; i <= count; ++i) {
    std::vector<Json> shapes = {hit_area(-30, -30, 60, 60)};
    for (auto& shape : draw(i)) shapes.push_back(std::move(shape));
    book.add(icon_symbol(i), Symbol().add(std::move(shapes)));
    // A pick-up lies on a soft light so the eye finds it; the light goes
    // with the item when it is taken.
    Symbol pick;
    pick.add(ellipse(0, 4, 38, 30, {"#e9c46a22"}));
    pick.add(ellipse(0, 4, 30, 22, {"#e9c46a33"}));
    pick.add(place(icon_symbol(i), "", 0, 0));
    book.add(pickup_symbol(i), pick);
  }
  // The drag proxy shows item i on frame i and never plays by itself.
  Symbol proxy(count);
  for (int i = 1; i <= count; ++i) {
    proxy.add(on_frame(ellipse(3, 5, 30, 30, {"#0a141b55"}), i));
    proxy.add(on_frame(place(icon_symbol(i), "", 0, 0, 1.1f), i));
  }
  proxy.stop_every_frame();
  book.add(level_symbol("Proxy"), proxy);
}

}  // namespace vm::artgen
