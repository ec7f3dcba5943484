/*
 * Builds drawings as JSON and writes them out as text. Functions such as rect, place and keyed
 * make single items, and wrappers such as on_frames and rotated take an item by value and return
 * it changed, so calls can be nested. A Symbol gathers items with labels and stops, and Book::add
 * stores its to_json() result, so later changes to that Symbol do not reach the book. Json keeps
 * keys in insertion order, so the order of the assignments here is the order in the output.
 */
#include "art_json.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>

namespace vm::artgen {
namespace {

// Whole numbers are written without a fraction so the files read cleanly.
Json num(float v) {
  const float r = std::round(v * 100.0f) / 100.0f;
  // The tolerance absorbs float error left by the division: 12.004 rounds to 12 and is written as
  // the integer 12.
  if (std::fabs(r - std::round(r)) < 1e-4f) return static_cast<long>(std::lround(r));
  // Rounded again in double, because a widened float would print its error: 0.35f becomes 0.35 and
  // not 0.3499999940395355.
  return static_cast<double>(std::round(static_cast<double>(v) * 100.0) / 100.0);
}

// Empty colours leave their keys out, so a Paint with only a stroke gives an outline. A width
// without a stroke is ignored.
void apply_paint(Json& j, const Paint& p) {
  if (!p.fill.empty()) j["fill"] = p.fill;
  if (!p.stroke.empty()) {
    j["stroke"] = p.stroke;
    if (p.width > 0) j["strokeWidth"] = num(p.width);
  }
}

Json box_shape(const char* kind, float x, float y, float w, float h) {
  Json j;
  j["shape"] = kind;
  j["x"] = num(x);
  j["y"] = num(y);
  j["w"] = num(w);
  j["h"] = num(h);
  return j;
}

Json points_json(const std::vector<Pt>& pts) {
  Json a = Json::array();
  for (const Pt& p : pts) a.push_back(Json::array({num(p.x), num(p.y)}));
  return a;
}

// An unset value leaves the key out, while a set zero is written; a fade from alpha 0 depends on
// that difference.
void put_key_value(Json& j, const char* key, const std::optional<float>& v) {
  if (v) j[key] = num(*v);
}

}  // namespace

Json rect(float x, float y, float w, float h, const Paint& p) {
  Json j = box_shape("rect", x, y, w, h);
  apply_paint(j, p);
  return j;
}

Json round_rect(float x, float y, float w, float h, float radius, const Paint& p) {
  Json j = box_shape("roundrect", x, y, w, h);
  j["radius"] = num(radius);
  apply_paint(j, p);
  return j;
}

Json ellipse(float cx, float cy, float rx, float ry, const Paint& p) {
  // Ellipses are stored by their bounding box: centre (82, 76) with radii 30 becomes x 52, y 46, w
  // 60, h 60.
  Json j = box_shape("ellipse", cx - rx, cy - ry, 2 * rx, 2 * ry);
  apply_paint(j, p);
  return j;
}

Json polygon(const std::vector<Pt>& points, const Paint& p) {
  Json j;
  j["shape"] = "polygon";
  j["points"] = points_json(points);
  apply_paint(j, p);
  return j;
}

Json line(const std::vector<Pt>& points, const std::string& stroke, float width) {
  Json j;
  j["shape"] = "line";
  j["points"] = points_json(points);
  j["stroke"] = stroke;
  j["strokeWidth"] = num(width);
  return j;
}

Json text(const std::string& s, float x, float y, float w, float h, const TextStyle& st) {
  Json j;
  j["shape"] = "text";
  j["text"] = s;
  j["x"] = num(x);
  j["y"] = num(y);
  j["w"] = num(w);
  j["h"] = num(h);
  j["size"] = num(st.size);
  if (st.bold) j["bold"] = true;
  j["align"] = st.align;
  j["color"] = st.color;
  return j;
}

// Rebuilds the item from text() instead of appending the name, so that "name" comes straight after
// "shape" in the ordered output.
Json named_text(const std::string& name, const std::string& s, float x, float y, float w, float h,
                const TextStyle& st) {
  Json t = text(s, x, y, w, h, st);
  Json j;
  j["shape"] = "text";
  j["name"] = name;
  for (auto it = t.begin(); it != t.end(); ++it)
    if (it.key() != "shape") j[it.key()] = it.value();
  return j;
}

Json hit_area(float x, float y, float w, float h) { return rect(x, y, w, h, {"#ffffff00"}); }

// Values equal to the defaults (empty name, position 0, scale 1) are left out, so a missing key
// stands for the default.
Json place(const std::string& symbol, const std::string& name, float x, float y, float scale) {
  Json j;
  j["clip"] = symbol;
  if (!name.empty()) j["name"] = name;
  if (x != 0) j["x"] = num(x);
  if (y != 0) j["y"] = num(y);
  if (scale != 1) {
    j["scaleX"] = num(scale);
    j["scaleY"] = num(scale);
  }
  return j;
}

// Keys must be given in ascending frame order: nothing sorts them, and the item's frame range is
// taken from the first and last one. With no keys, "keys" is an empty array and "frames" is
// absent.
Json keyed(const std::string& symbol, const std::string& name, const std::vector<Key>& keys) {
  Json j;
  j["clip"] = symbol;
  if (!name.empty()) j["name"] = name;
  Json ks = Json::array();
  for (const Key& k : keys) {
    Json kj;
    kj["frame"] = k.frame;
    put_key_value(kj, "x", k.x);
    put_key_value(kj, "y", k.y);
    put_key_value(kj, "scaleX", k.sx);
    put_key_value(kj, "scaleY", k.sy);
    put_key_value(kj, "rotation", k.rot);
    put_key_value(kj, "alpha", k.alpha);
    if (k.tween) kj["tween"] = true;
    ks.push_back(kj);
  }
  j["keys"] = ks;
  if (!keys.empty()) j["frames"] = Json::array({keys.front().frame, keys.back().frame});
  return j;
}

// Replaces any range the item already has, including the one keyed() set. A single frame is
// written as a plain number, a longer range as a pair.
Json on_frames(Json item, int first, int last) {
  if (first == last)
    item["frames"] = first;
  else
    item["frames"] = Json::array({first, last});
  return item;
}

Json on_frame(Json item, int frame) { return on_frames(std::move(item), frame, frame); }

Json hidden(Json item) {
  item["visible"] = false;
  return item;
}

Json rotated(Json item, float degrees) {
  item["rotation"] = num(degrees);
  return item;
}

// The corners are turned here because "rotation" works on placed children only. Positive degrees
// turn +x towards +y: for a 20 x 10 box at (0, 0) turned by 90, corner (-10, -5) lands on (5,
// -10).
Json turned_box(float cx, float cy, float w, float h, float degrees, const Paint& p) {
  const double a = degrees * std::numbers::pi / 180;
  const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
  std::vector<Pt> pts;
  for (const Pt& q : std::vector<Pt>{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    pts.push_back({cx + q.x * c - q.y * s, cy + q.x * s + q.y * c});
  return polygon(pts, p);
}

std::vector<Pt> star_points(float cx, float cy, float outer, float inner, int points) {
  std::vector<Pt> out;
  const int n = points * 2;
  for (int i = 0; i < n; ++i) {
    // Starts at -90 degrees, straight up since y grows downwards. Outer and inner radii alternate,
    // so 5 points give 10 corners, 36 degrees apart.
    const double a = -std::numbers::pi / 2 + std::numbers::pi * i / points;
    const double r = (i % 2 == 0) ? outer : inner;
    out.push_back({cx + static_cast<float>(r * std::cos(a)), cy + static_cast<float>(r * std::sin(a))});
  }
  return out;
}

std::vector<Pt> gear_points(float cx, float cy, float outer, float inner, int teeth) {
  std::vector<Pt> out;
  const int n = teeth * 4;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    // Four corners make one tooth: two on the outer radius for its top, then two on the inner
    // radius for the gap. 8 teeth give 32 corners, 11.25 degrees apart.
    const double r = (i % 4 < 2) ? outer : inner;
    out.push_back({cx + static_cast<float>(r * std::cos(a)), cy + static_cast<float>(r * std::sin(a))});
  }
  return out;
}

// ---------------------------------------------------------------- Symbol

Symbol& Symbol::label(const std::string& name, int frame) {
  labels_.emplace_back(name, frame);
  return *this;
}

Symbol& Symbol::stop(int frame) {
  // Ignoring repeats lets stop_every_frame follow single stop calls without doubling them. Stops
  // stay in the order added, not sorted.
  for (int s : stops_)
    if (s == frame) return *this;
  stops_.push_back(frame);
  return *this;
}

Symbol& Symbol::stop_every_frame() {
  // Frames count from 1, so the last one is frames_ itself.
  for (int f = 1; f <= frames_; ++f) stop(f);
  return *this;
}

Symbol& Symbol::add(Json item) {
  items_.push_back(std::move(item));
  return *this;
}

Symbol& Symbol::add(std::vector<Json> items) {
  for (auto& i : items) items_.push_back(std::move(i));
  return *this;
}

Symbol& Symbol::add_on(int first, int last, std::vector<Json> items) {
  for (auto& i : items) items_.push_back(on_frames(std::move(i), first, last));
  return *this;
}

// A frame count of 1, no labels and no stops are left out, but "items" is written even when empty
// because Book::text reads it with at(). If a label name was added twice, the later frame wins.
Json Symbol::to_json() const {
  Json j;
  if (frames_ != 1) j["frames"] = frames_;
  if (!labels_.empty()) {
    Json l = Json::object();
    for (const auto& [name, frame] : labels_) l[name] = frame;
    j["labels"] = l;
  }
  if (!stops_.empty()) j["stops"] = stops_;
  j["items"] = items_;
  return j;
}

// ---------------------------------------------------------------- Book

void Book::add(const std::string& name, const Symbol& s) { add_json(name, s.to_json()); }

// A name already in the book has its symbol replaced in its old position, so names stay unique and
// the output order does not shift. The Json must hold "items", or text() will throw.
void Book::add_json(const std::string& name, Json s) {
  for (auto& [n, j] : symbols_) {
    if (n == name) {
      j = std::move(s);
      return;
    }
  }
  symbols_.emplace_back(name, std::move(s));
}

bool Book::has(const std::string& name) const {
  for (const auto& entry : symbols_)
    if (entry.first == name) return true;
  return false;
}

// Recurses through objects and arrays down to plain values, which dump() writes. Keys also go
// through dump(), so quotes and backslashes in them are escaped.
std::string one_line(const Json& j) {
  if (j.is_object()) {
    std::string s = "{";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (!first) s += ", ";
      first = false;
      s += Json(it.key()).dump() + ": " + one_line(it.value());
    }
    return s + "}";
  }
  if (j.is_array()) {
    std::string s = "[";
    for (std::size_t i = 0; i < j.size(); ++i) s += (i ? ", " : "") + one_line(j[i]);
    return s + "]";
  }
  return j.dump();
}

std::string Book::text() const {
  std::ostringstream out;
  out << "{\n \"symbols\": {\n";
  for (std::size_t s = 0; s < symbols_.size(); ++s) {
    const auto& [name, sym] = symbols_[s];
    out << "  " << Json(name).dump() << ": {\n";
    for (auto it = sym.begin(); it != sym.end(); ++it) {
      // Items are held back and written last, one per line. Since they follow every other key, the
      // lines before them can all end in a comma.
      if (it.key() == "items") continue;
      out << "   " << Json(it.key()).dump() << ": " << one_line(it.value()) << ",\n";
    }
    out << "   \"items\": [\n";
    const Json& items = sym.at("items");
    for (std::size_t i = 0; i < items.size(); ++i)
      out << "    " << one_line(items[i]) << (i + 1 < items.size() ? ",\n" : "\n");
    out << "   ]\n  }" << (s + 1 < symbols_.size() ? ",\n" : "\n");
  }
  out << " }\n}\n";
  return out.str();
}

bool Book::write(const std::string& path) const {
  // Binary mode keeps the newlines as written on every platform, so the same book gives the same
  // bytes.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  f << text();
  // Closing before the check flushes the buffer, so a late failure such as a full disk still shows
  // in the stream state.
  f.close();
  if (!f) {
    std::fprintf(stderr, "writing %s failed\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace vm::artgen
