/*
 * Turns one drawn-shape item of a symbol's JSON into a Shape. The kind decides first which keys
 * are accepted, then which helpers fill in the box, points, paint, text or picture. The helpers
 * all write into the same Shape and report through the scope of the Fields they are given, mostly
 * carrying on with a usable value, so one pass can report several mistakes. A Shape comes back
 * even after errors; whether it was sound shows only in the scope.
 */
#include "platform/art_item_readers.hpp"

namespace vm::art::detail {
namespace {

struct KindName {
  const char* name;
  ShapeKind kind;
};
constexpr KindName kKinds[] = {
    {"rect", ShapeKind::Rect},       {"roundrect", ShapeKind::RoundRect},
    {"ellipse", ShapeKind::Ellipse}, {"polygon", ShapeKind::Polygon},
    {"line", ShapeKind::Line},       {"text", ShapeKind::Text},
    {"image", ShapeKind::Image},
};

std::optional<ShapeKind> kind_of(const std::string& name) {
  for (const auto& k : kKinds)
    if (name == k.name) return k.kind;
  return std::nullopt;
}

// Keep each list in step with what read_geometry reads for the same kind. "shape" and "frames"
// stand in all of them because the item reader and read_span use those keys.
void allow_keys_of(const Fields& f, ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Rect:
    case ShapeKind::Ellipse:
      f.allow_only({"shape", "frames", "x", "y", "w", "h", "fill", "stroke", "strokeWidth"});
      break;
    case ShapeKind::RoundRect:
      f.allow_only({"shape", "frames", "x", "y", "w", "h", "radius", "fill", "stroke", "strokeWidth"});
      break;
    case ShapeKind::Polygon:
      f.allow_only({"shape", "frames", "points", "fill", "stroke", "strokeWidth"});
      break;
    // No "fill" here, matching the call of read_paint for lines, which passes fillable as false.
    case ShapeKind::Line: f.allow_only({"shape", "frames", "points", "stroke", "strokeWidth"}); break;
    case ShapeKind::Text:
      f.allow_only({"shape", "frames", "x", "y", "w", "h", "name", "text", "size", "bold", "align",
                    "color"});
      break;
    case ShapeKind::Image: f.allow_only({"shape", "frames", "x", "y", "w", "h", "file"}); break;
  }
}

// A size of the art: absent gives the fallback, negative is reported.
float size_field(const Fields& f, const char* key, std::optional<float> fallback) {
  // Without a fallback the key is required. An empty result and a negative one both end as 0, so a
  // "w" of -4 gives one message and a width of 0.
  auto v = fallback ? std::optional<float>(f.number_or(key, *fallback)) : f.required_number(key);
  if (v && *v < 0) {
    f.scope().error(in_quotes(key) + " must not be negative (it is " + number_text(*v) + ")");
    return 0;
  }
  return v.value_or(0);
}

void read_box(const Fields& f, Shape& s) {
  s.x = f.number_or("x", 0);
  s.y = f.number_or("y", 0);
  s.w = size_field(f, "w", std::nullopt);
  s.h = size_field(f, "h", std::nullopt);
}

std::optional<Point> point_from_json(const Json& j) {
  // Exactly two elements: [1, 2, 3] is refused as a whole rather than cut short. The null
  // arguments ask for no reason, since read_points quotes the offending JSON itself.
  if (!j.is_array() || j.size() != 2) return std::nullopt;
  auto x = as_number(j[0], nullptr);
  auto y = as_number(j[1], nullptr);
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

void read_points(const Fields& f, Shape& s, std::size_t at_least, const char* what) {
  const Json* pts = f.array("points");
  if (!pts) {
    // Only an absent key is reported as missing; one that is present but is no array gets no such
    // message here.
    if (!f.has("points")) f.scope().error("missing \"points\"");
    return;
  }
  s.points.reserve(pts->size());
  for (std::size_t i = 0; i < pts->size(); ++i) {
    auto p = point_from_json((*pts)[i]);
    if (!p) {
      f.scope().error("points[" + std::to_string(i) + "] must be [x, y], not " + (*pts)[i].dump());
      // Leaving at the first bad point also skips the count below, so a list cut short by one typo
      // is not reported as having too few points.
      return;
    }
    s.points.push_back(*p);
  }
  if (s.points.size() < at_least)
    f.scope().error(std::string("a ") + what + " needs at least " + std::to_string(at_least) +
                    " points, it has " + std::to_string(s.points.size()));
}

// With fillable false, s.fill keeps its default. The stroke width is read, falling back to 1,
// whether or not there is a stroke colour.
void read_paint(const Fields& f, Shape& s, bool fillable) {
  if (fillable) s.fill = f.color("fill");
  s.stroke = f.color("stroke");
  s.stroke_width = size_field(f, "strokeWidth", 1.0f);
}

std::optional<Align> align_of(const std::string& text) {
  if (text == "left") return Align::Left;
  if (text == "center") return Align::Center;
  if (text == "right") return Align::Right;
  return std::nullopt;
}

void read_text(const Fields& f, Shape& s) {
  read_box(f, s);
  s.name = f.string("name").value_or("");
  s.text = f.string("text").value_or("");
  // The fallback is the default the Shape already carries, so that number lives in one place. A
  // size of 0 is an error here, while a box may be 0 wide.
  s.font_size = f.number_or("size", s.font_size);
  if (s.font_size <= 0) f.scope().error("\"size\" must be above 0");
  s.bold = f.boolean_or("bold", false);
  if (auto a = f.string("align")) {
    if (auto al = align_of(*a))
      s.align = *al;
    else
      f.scope().error("\"align\" " + in_quotes(*a) + " is not one of left, center, right");
  }
  if (auto c = f.color("color")) s.text_color = *c;
}

void read_image(const Fields& f, Shape& s, FileCheck& files) {
  read_box(f, s);
  auto file = f.string("file");
  if (!file) {
    if (!f.has("file")) f.scope().error("missing \"file\"");
    return;
  }
  // Tested before the lookup, so a path refused for its form is never tried on disk.
  if (auto why = path_problem(*file)) {
    f.scope().error("image path " + in_quotes(*file) + " " + *why);
    return;
  }
  if (!files.exists(*file))
    f.scope().error("image " + in_quotes(*file) + " not found (looked for " + files.full_path(*file) + ")");
  // The path is kept as written, relative to the pack folder, and is kept even when the file was
  // not found; the error has been reported by then.
  s.image = *file;
}

void read_geometry(const Fields& f, Shape& s, FileCheck& files) {
  switch (s.kind) {
    case ShapeKind::Rect:
    case ShapeKind::Ellipse:
      read_box(f, s);
      read_paint(f, s, true);
      break;
    case ShapeKind::RoundRect:
      read_box(f, s);
      s.radius = size_field(f, "radius", std::nullopt);
      read_paint(f, s, true);
      break;
    case ShapeKind::Polygon:
      read_points(f, s, 3, "polygon");
      read_paint(f, s, true);
      break;
    case ShapeKind::Line:
      read_points(f, s, 2, "line");
      read_paint(f, s, false);
      // Without a stroke a line draws nothing, which is never what was meant.
      if (!s.stroke && !f.has("stroke")) f.scope().error("a line needs a \"stroke\" colour");
      break;
    case ShapeKind::Text: read_text(f, s); break;
    case ShapeKind::Image: read_image(f, s, files); break;
  }
}

}  // namespace

Shape read_shape(const Fields& f, const std::string& kind_name, int frames, FileCheck& files) {
  Shape s;
  auto kind = kind_of(kind_name);
  if (!kind) {
    f.scope().error("unknown shape " + in_quotes(kind_name) +
                    " (expected rect, roundrect, ellipse, polygon, line, text or image)");
    // With no known kind there is no key list to check and no geometry to read. The shape is given
    // the symbol's whole frame range so that its span is still a valid one.
    s.first_frame = 1, s.last_frame = frames;
    return s;
  }
  s.kind = *kind;
  allow_keys_of(f, s.kind);
  const FrameSpan span = read_span(f, frames);
  s.first_frame = span.first;
  s.last_frame = span.last;
  read_geometry(f, s, files);
  return s;
}

}  // namespace vm::art::detail
