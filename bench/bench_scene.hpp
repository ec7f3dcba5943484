#pragma once
// A scene of a few hundred clips built in code, shared by the tick and render
// benchmarks: a grid of animated tiles, each holding a moving dot, with some
// labels, outlines and translucent overlays, like a busy room of the game.

#include <string>

#include "platform/art.hpp"

namespace vm::bench {

inline art::Shape shape(art::ShapeKind kind, float x, float y, float w, float h, art::Color fill) {
  art::Shape s;
  s.kind = kind;
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
  s.fill = fill;
  return s;
}

inline void add_shape(art::Symbol& sym, art::Shape s, int last_frame) {
  s.last_frame = last_frame;
  sym.items.push_back({art::Item::Kind::Shape, sym.shapes.size()});
  sym.shapes.push_back(std::move(s));
}

inline void add_child(art::Symbol& sym, const std::string& symbol, const std::string& name, float x, float y,
                      int last_frame, float to_x = -1) {
  art::Placement p;
  p.symbol = symbol;
  p.name = name;
  p.last_frame = last_frame;
  art::Keyframe k;
  k.x = x;
  k.y = y;
  k.tween = to_x >= 0;
  p.keys.push_back(k);
  if (to_x >= 0) {
    k.frame = last_frame;
    k.x = to_x;
    k.tween = false;
    p.keys.push_back(k);
  }
  sym.items.push_back({art::Item::Kind::Child, sym.children.size()});
  sym.children.push_back(std::move(p));
}

// Root: a background and `columns` x `rows` tiles; every tile plays a
// 30-frame loop moving its dot; every tenth tile carries a text label.
inline art::Pack bench_pack(int columns = 20, int rows = 15) {
  art::Pack pack;
  pack.root = "Root";

  art::Symbol dot;
  dot.name = "Dot";
  add_shape(dot, shape(art::ShapeKind::Ellipse, -5, -5, 10, 10, {240, 200, 80, 255}), 1);
  pack.symbols["Dot"] = dot;

  art::Symbol tile;
  tile.name = "Tile";
  tile.frames = 30;
  art::Shape body = shape(art::ShapeKind::RoundRect, 0, 0, 36, 28, {40, 90, 140, 255});
  body.radius = 6;
  body.stroke = art::Color{200, 220, 240, 255};
  body.stroke_width = 1.5f;
  add_shape(tile, body, 30);
  add_shape(tile, shape(art::ShapeKind::Rect, 4, 18, 28, 6, {0, 0, 0, 90}), 30);
  add_child(tile, "Dot", "dot", 8, 10, 30, 28);
  pack.symbols["Tile"] = tile;

  art::Symbol label;
  label.name = "Label";
  add_shape(label, shape(art::ShapeKind::Rect, 0, 0, 36, 12, {250, 250, 250, 200}), 1);
  art::Shape t = shape(art::ShapeKind::Text, 0, 0, 36, 12, {});
  t.fill.reset();
  t.name = "value";
  t.text = "42";
  t.font_size = 10;
  t.align = art::Align::Center;
  add_shape(label, t, 1);
  pack.symbols["Label"] = label;

  art::Symbol root;
  root.name = "Root";
  add_shape(root, shape(art::ShapeKind::Rect, 0, 0, 800, 480, {20, 30, 50, 255}), 1);
  int n = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c, ++n) {
      const float x = 2 + static_cast<float>(c) * 40, y = 2 + static_cast<float>(r) * 32;
      add_child(root, "Tile", "t" + std::to_string(n), x, y, 1);
      if (n % 10 == 0) add_child(root, "Label", "l" + std::to_string(n), x, y + 16, 1);
    }
  pack.symbols["Root"] = root;
  return pack;
}

}  // namespace vm::bench
