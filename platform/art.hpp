#pragma once
// The art pack in memory: clip symbols (frames, labels, shapes, placed
// children), sounds and images. Loaded once at start-up (art_loader.hpp) and
// read-only afterwards; clips keep pointers into it, so the pack must outlive
// every clip made from it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geometry.hpp"

namespace vm::art {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Line, Text, Image };
enum class Align { Left, Center, Right };

// One drawn element of a symbol, in the symbol's own coordinates.
struct Shape {
  ShapeKind kind = ShapeKind::Rect;
  // Rect, RoundRect, Ellipse (its bounding box), Text (its box), Image (its box).
  float x = 0, y = 0, w = 0, h = 0;
  float radius = 0;                // RoundRect corner radius
  std::vector<Point> points;       // Polygon (closed) and Line (open polyline)
  std::optional<Color> fill;       // none: not filled
  std::optional<Color> stroke;     // none: no outline
  float stroke_width = 1;
  // Text fields. `name` makes the field addressable by code (Clip::set_text).
  std::string name;
  std::string text;
  float font_size = 16;
  bool bold = false;
  Align align = Align::Left;
  Color text_color{0, 0, 0, 255};
  // Image: path relative to the pack's folder.
  std::string image;
  // Frames of the owning symbol on which the shape is drawn (inclusive).
  int first_frame = 1;
  int last_frame = 1;
};

// Properties of a placed child from a given frame on. Frames between two
// keyframes hold the earlier one, or move linearly towards the later one when
// the earlier has `tween` set.
struct Keyframe {
  int frame = 1;
  float x = 0, y = 0;
  float scale_x = 1, scale_y = 1;
  float rotation = 0;  // degrees, clockwise on screen
  float alpha = 1;
  bool tween = false;
};

// A child clip placed on a span of the parent's frames.
struct Placement {
  std::string symbol;  // name of the child's symbol
  std::string name;    // instance name; may be empty (then not found by name)
  int first_frame = 1;
  int last_frame = 1;
  std::vector<Keyframe> keys;  // sorted by frame; keys[0].frame == first_frame
  bool visible = true;         // visibility the child is created with
};

// One entry of a symbol's display list, bottom to top.
struct Item {
  enum class Kind { Shape, Child } kind = Kind::Shape;
  std::size_t index = 0;  // into Symbol::shapes or Symbol::children
};

struct Symbol {
  std::string name;
  int frames = 1;
  std::map<int, std::string> labels;      // frame -> label
  std::vector<int> stops;                 // frames where the timeline stops by itself
  std::vector<Shape> shapes;
  std::vector<Placement> children;
  std::vector<Item> items;                // display order of shapes and children

  // Frame of a label, or 0 when the symbol has no such label.
  int frame_of(const std::string& label) const {
    for (const auto& [f, l] : labels)
      if (l == label) return f;
    return 0;
  }
  bool stops_at(int frame) const {
    for (int s : stops)
      if (s == frame) return true;
    return false;
  }
};

struct Pack {
  std::string folder;  // where the pack was loaded from; images and sounds are relative to it
  std::string root;    // symbol of the root clip
  float stage_width = 800;
  float stage_height = 480;
  std::unordered_map<std::string, Symbol> symbols;
  std::unordered_map<std::string, std::string> sounds;  // registered name -> file relative to folder

  const Symbol* find(const std::string& name) const {
    auto it = symbols.find(name);
    return it == symbols.end() ? nullptr : &it->second;
  }
};

}  // namespace vm::art
