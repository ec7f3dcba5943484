#pragma once
// Building art-pack symbols from code: shapes, placed children with keyframes,
// symbols with labels and stops, and a book of symbols written as the pack's
// JSON with one item per line, so the generated files stay readable in review.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vm::artgen {

using Json = nlohmann::ordered_json;

inline float fl(int v) { return static_cast<float>(v); }

struct Pt {
  float x = 0, y = 0;
};

struct Paint {
  std::string fill{};
  std::string stroke{};
  float width = 0;
};

struct TextStyle {
  float size = 16;
  std::string color = "#f3e9d2";
  std::string align = "center";
  bool bold = false;
};

// ---- shapes (coordinates in the owning symbol's units)
Json rect(float x, float y, float w, float h, const Paint& p);
Json round_rect(float x, float y, float w, float h, float radius, const Paint& p);
Json ellipse(float cx, float cy, float rx, float ry, const Paint& p);
Json polygon(const std::vector<Pt>& points, const Paint& p);
Json line(const std::vector<Pt>& points, const std::string& stroke, float width);
Json text(const std::string& s, float x, float y, float w, float h, const TextStyle& st);
Json named_text(const std::string& name, const std::string& s, float x, float y, float w, float h,
                const TextStyle& st);
// A transparent box: takes presses and gives a clip its bounds without drawing.
Json hit_area(float x, float y, float w, float h);

// ---- placed children
struct Key {
  int frame = 1;
  std::optional<float> x{}, y{}, sx{}, sy{}, rot{}, alpha{};
  bool tween = false;
};

Json place(const std::string& symbol, const std::string& name, float x, float y, float scale = 1);
Json keyed(const std::string& symbol, const std::string& name, const std::vector<Key>& keys);
// The same item, standing only on frames first..last of its symbol.
Json on_frames(Json item, int first, int last);
Json on_frame(Json item, int frame);
Json hidden(Json item);
Json rotated(Json item, float degrees);  // children only: shapes do not turn
// A w x h box centred on (cx, cy) and turned by `degrees`, as a polygon.
Json turned_box(float cx, float cy, float w, float h, float degrees, const Paint& p);

// Shapes laid out around a centre: regular star and gear outlines.
std::vector<Pt> star_points(float cx, float cy, float outer, float inner, int points);
std::vector<Pt> gear_points(float cx, float cy, float outer, float inner, int teeth);

// A symbol under construction.
class Symbol {
 public:
  explicit Symbol(int frames = 1) : frames_(frames) {}
  Symbol& label(const std::string& name, int frame);
  Symbol& stop(int frame);
  Symbol& stop_every_frame();
  Symbol& add(Json item);
  Symbol& add(std::vector<Json> items);
  Symbol& add_all(std::vector<Json> items) { return add(std::move(items)); }
  // Every item added, shown on first..last only.
  Symbol& add_on(int first, int last, std::vector<Json> items);
  int frames() const { return frames_; }
  Json to_json() const;

 private:
  int frames_;
  std::vector<std::pair<std::string, int>> labels_;
  std::vector<int> stops_;
  std::vector<Json> items_;
};

// Symbols by name in the order added, for one file of the pack.
class Book {
 public:
  void add(const std::string& name, const Symbol& s);
  void add_json(const std::string& name, Json s);
  bool has(const std::string& name) const;
  // {"symbols": {...}} with one line per item.
  std::string text() const;
  // Writes text() to path; false (with a message on stderr) when it cannot.
  bool write(const std::string& path) const;

 private:
  std::vector<std::pair<std::string, Json>> symbols_;
};

// A compact one-line rendering with a space after ',' and ':'.
std::string one_line(const Json& j);

}  // namespace vm::artgen
