/*
 * Builds the close-up side of a level: zoom shots with their open and closed frames, the marked
 * spots to press, the drop areas, hint lines and keyed motions. The name helpers tie these
 * together, since a shot refers to its inner and closed pictures by name only. Spots and drop
 * areas go into the book once per level, kind and rounded size, tracked through first_use, while
 * each use gets its own placement.
 */
#include "zone_kit.hpp"

#include <cmath>
#include <map>

#include "level_art.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

// Spot and area symbols are shared by every file of a level: each is made
// once, in the first file that needs it.
std::string size_tag(float w, float h) {
  // Sizes are rounded to whole units, so boxes of 40.2 and 40.4 wide share a tag and thus the
  // symbol made for the first of them.
  return std::to_string(std::lround(w)) + "x" + std::to_string(std::lround(h));
}

// Corner brackets round a box: the game's mark for "press here".
Shapes corner_marks(float w, float h) {
  // A mark is at most a third of the shorter side, so neighbouring marks never meet: a 30 x 60 box
  // gets arms of 10, a 90 x 60 box the full 16.
  const float l = std::min(16.0f, std::min(w, h) / 3);
  const char* c = pal::amber;
  return {line({{0, l}, {0, 0}, {l, 0}}, c, 3),
          line({{w - l, 0}, {w, 0}, {w, l}}, c, 3),
          line({{w, h - l}, {w, h}, {w - l, h}}, c, 3),
          line({{l, h}, {0, h}, {0, h - l}}, c, 3)};
}

}  // namespace

Shapes magnifier_mark(float cx, float cy, float r) {
  return {line({{cx + r * 0.6f, cy + r * 0.6f}, {cx + r * 1.5f, cy + r * 1.5f}}, pal::amber, r * 0.45f),
          ellipse(cx, cy, r, r, {pal::navy, pal::amber, r * 0.3f}),
          ellipse(cx - r * 0.3f, cy - r * 0.3f, r * 0.3f, r * 0.25f, {"#f3e9d288"})};
}

std::string zoom_symbol(int n) { return level_symbol("Zoom" + std::to_string(n)); }
std::string inner_symbol(int n) { return level_symbol("Inner" + std::to_string(n)); }
std::string picture_symbol(int n) { return level_symbol("Pic" + std::to_string(n)); }
std::string m_name(int n) { return "m" + std::to_string(n); }
std::string inner_name(int n) { return m_name(n) + "_1"; }
std::string picture_name(int n) { return m_name(n) + "_2"; }

namespace {

Symbol zoom_shot(int frames, int n, const std::string& caption, Shapes closed) {
  Symbol s(frames);
  s.label("a1", 1).label("a2", 2).stop_every_frame();
  // Without closed shapes the shot shows the separate picture symbol under the name m<n>_2, which
  // lets that picture have frames of its own.
  if (closed.empty())
    s.add(on_frame(place(picture_symbol(n), picture_name(n), 0, 0), 1));
  else
    s.add_on(1, 1, std::move(closed));
  s.add_on(2, 2,
           {rect(0, 0, 680, 480, {pal::deep}),
            round_rect(12, 54, 656, 374, 18, {pal::night, pal::slate, 2}),
            place(inner_symbol(n), inner_name(n), 0, 0),
            text(caption, 14, 434, 222, 40, {15, pal::mist, "left", true})});
  return s;
}

}  // namespace

void add_zoom_shot(Book& book, int n, const std::string& caption, Shapes closed) {
  book.add(zoom_symbol(n), zoom_shot(2, n, caption, std::move(closed)));
}

void add_zoom_shot_with_done(Book& book, int n, const std::string& caption, Shapes closed, Shapes done) {
  Symbol s = zoom_shot(3, n, caption, std::move(closed));
  // zoom_shot has already labelled frames 1 and 2 and set a stop on every frame, so only the third
  // label and its shapes are left to add.
  s.label("a3", 3);
  s.add_on(3, 3, std::move(done));
  book.add(zoom_symbol(n), s);
}

Shapes subzoom_frame(const std::string& title) {
  Shapes s = {rect(12, 54, 656, 374, {"#0a141bd9"}),
              round_rect(70, 64, 540, 352, 16, {pal::navy, pal::amber, 4}),
              text(title, 70, 74, 540, 28, {17, pal::parchment, "center", true})};
  for (auto& j : magnifier_mark(100, 92, 9)) s.push_back(std::move(j));
  return s;
}

Json hint_line(Book& book, const std::string& s, float y) {
  // Roughly the width the line takes at 15 units, for its backing strip.
  const float w = std::min(600.0f, 8.2f * fl(static_cast<int>(s.size())) + 28);
  // The count is kept per level and never reset, so each call makes a new symbol with its own
  // number, even for a repeated text.
  static std::map<int, int> count;  // by level
  const std::string name = level_symbol("Hint" + std::to_string(++count[current_level()]));
  book.add(name, Symbol().add_all({round_rect(340 - w / 2, 0, w, 26, 8, {"#0a141bcc"}),
                               text(s, 40, 0, 600, 26, {15, pal::mist, "center"})}));
  return place(name, "", 0, y);
}

namespace {

Json spot(Book& book, const std::string& kind, float x, float y, float w, float h, bool closer) {
  // The kind is part of the name because a plain and a closer spot of the same size look
  // different; the level prefix makes each level draw its own.
  const std::string name = level_symbol(kind + size_tag(w, h));
  if (first_use(name)) {
    Symbol s;
    s.add(rect(0, 0, w, h, {"#e9c46a14"}));
    s.add(corner_marks(w, h));
    if (closer) s.add(magnifier_mark(w - 2, 2, 10));
    book.add(name, s);
  }
  return place(name, "clickmc", x, y);
}

}  // namespace

Json click_spot(Book& book, float x, float y, float w, float h) { return spot(book, "Spot", x, y, w, h, false); }

Json closer_spot(Book& book, float x, float y, float w, float h) {
  return spot(book, "CloserSpot", x, y, w, h, true);
}

Json drop_area(Book& book, float x, float y, float w, float h) {
  const std::string name = level_symbol("Area" + size_tag(w, h));
  if (first_use(name)) book.add(name, Symbol().add(hit_area(0, 0, w, h)));
  return place(name, "hitMc", x, y);
}

Json animate(const std::string& symbol, const std::string& name, int first, int last, Span anim,
             Key from, Key to) {
  std::vector<Key> keys;
  Key a = from;
  a.frame = first;
  // If the motion starts on the very first frame, this key starts the tween itself; otherwise it
  // only holds the pose until the next key.
  a.tween = first == anim.first;
  keys.push_back(a);
  if (anim.first > first) {
    Key b = from;
    b.frame = anim.first;
    b.tween = true;
    keys.push_back(b);
  }
  // For frames 1 to 14 with `anim` 2 to 13 the keys are 1 (hold), 2 (tween) and 13 (`to`, held to
  // the end). An `anim` that ends on the frame it starts adds no key here, so `to` is not used.
  if (anim.last > keys.back().frame) {
    Key c = to;
    c.frame = anim.last;
    c.tween = false;
    keys.push_back(c);
  }
  return on_frames(keyed(symbol, name, keys), first, last);
}

std::string shape_symbol(Book& book, const std::string& name, Shapes shapes) {
  // The name is taken as given, with no level prefix and no first_use check, so each call adds to
  // the book.
  book.add(name, Symbol().add(std::move(shapes)));
  return name;
}

const Plan kUse({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}});
// With the default animation length kLock has 15 frames: waits on 1 and 2, the animation on 3 to
// 14 and the last wait on 15. kUse has 14.
const Plan kLock({{"a1", Kind::Wait}, {"a2", Kind::Wait}, {"a3", Kind::Anim}, {"a4", Kind::Wait}});

Symbol two_state_picture() {
  // Only the labels and stops are set; the caller adds the shapes for each frame.
  Symbol pic(2);
  pic.label("a1", 1).label("a2", 2).stop_every_frame();
  return pic;
}

}  // namespace vm::artgen
