#include "mill_parts.hpp"

#include <algorithm>

#include "glyphs.hpp"
#include "level_art.hpp"
#include "levels/level2/level2_puzzles.hpp"
#include "palette.hpp"

namespace vm::artgen::mill {
namespace {

const char* const kTileColours[] = {"#d1495b", "#66a182", "#3f88c5", "#edae49", "#9b5de5"};

Shapes plate(float size) {
  return {round_rect(-size / 2 + 2, -size / 2 + 4, size, size, 8, {pal::shadow}),
          round_rect(-size / 2, -size / 2, size, size, 8, {iron, brass, 2})};
}

Shapes digit(int d, float cx, float cy, float size) {
  return {round_rect(cx - size / 2, cy - size / 2, size, size, size / 6, {flour, ink, 2}),
          text(std::to_string(d), cx - size / 2, cy - size / 2, size, size, {size * 0.72f, ink, "center", true})};
}

Shapes bell(bool pressed, int number, float size) {
  const float r = size / 2;
  Shapes s = plate(size);
  const char* body = pressed ? amber : brass;
  s.push_back(polygon({{-r * 0.55f, r * 0.35f}, {-r * 0.4f, -r * 0.4f}, {0, -r * 0.62f}, {r * 0.4f, -r * 0.4f},
                       {r * 0.55f, r * 0.35f}},
                      {body, pal::brass_dark, 2}));
  s.push_back(ellipse(0, r * 0.48f, r * 0.14f, r * 0.14f, {body, pal::brass_dark, 1.5f}));
  if (pressed) s.push_back(round_rect(-r + 3, -r + 3, size - 6, size - 6, 8, {"", "#fff3b0", 3}));
  if (number > 0) s.push_back(text(std::to_string(number), -r, -r * 0.35f, size, r * 0.8f, {r * 0.7f, ink, "center", true}));
  return s;
}

}  // namespace

int dial_positions(const std::vector<int>& solution) {
  return std::all_of(solution.begin(), solution.end(), [](int v) { return v <= 2; }) ? 2 : 9;
}

std::string dial_symbol(const std::vector<int>& solution) {
  return level_symbol(dial_positions(solution) == 2 ? "DialLamp" : "DialDigit");
}

Shapes dial_face(const std::vector<int>& solution, int frame, float cx, float cy, float size) {
  if (dial_positions(solution) == 2) return lamp(frame == 2, cx, cy, size * 0.36f);
  return digit(frame, cx, cy, size * 0.8f);
}

std::string bell_symbol(int number) { return level_symbol(number == 0 ? "Bell" : "Bell" + std::to_string(number)); }
std::string tile_symbol(int pictures) { return level_symbol("Tile" + std::to_string(pictures)); }
std::string indicator_symbol() { return level_symbol("Indicator"); }
std::string tally_symbol(int presses) { return level_symbol("Tally" + std::to_string(presses)); }

Shapes tile_picture(int picture, float cx, float cy, float size) {
  const char* c = kTileColours[(picture - 1) % 5];
  const float r = size * 0.34f;
  switch (picture) {
    case 1: return {ellipse(cx, cy, r, r, {c, ink, 2})};
    case 2: return {polygon({{cx, cy - r}, {cx + r, cy + r * 0.8f}, {cx - r, cy + r * 0.8f}}, {c, ink, 2})};
    case 3: return {rect(cx - r * 0.85f, cy - r * 0.85f, r * 1.7f, r * 1.7f, {c, ink, 2})};
    case 4: return {polygon(star_points(cx, cy, r * 1.1f, r * 0.48f, 5), {c, ink, 2})};
    default: return {polygon({{cx, cy - r * 1.1f}, {cx + r, cy}, {cx, cy + r * 1.1f}, {cx - r, cy}}, {c, ink, 2})};
  }
}

void add_parts(Book& book) {
  Symbol lamps(2);
  for (int f = 1; f <= 2; ++f) {
    lamps.add_on(f, f, plate(44));
    lamps.add_on(f, f, lamp(f == 2, 0, 0, 15));
  }
  book.add(level_symbol("DialLamp"), lamps.stop_every_frame());
  Symbol digits(9);
  for (int f = 1; f <= 9; ++f) {
    digits.add_on(f, f, plate(44));
    digits.add_on(f, f, digit(f, 0, 0, 34));
  }
  book.add(level_symbol("DialDigit"), digits.stop_every_frame());
  for (int number = 0; number <= 4; ++number) {
    Symbol b(2);
    b.add_on(1, 1, bell(false, number, number == 0 ? 96 : 64));
    b.add_on(2, 2, bell(true, number, number == 0 ? 96 : 64));
    book.add(bell_symbol(number), b.stop_every_frame());
  }
  for (int pictures : {4, 5}) {
    Symbol t(pictures);
    for (int f = 1; f <= pictures; ++f) {
      t.add_on(f, f, {round_rect(-22, -22, 44, 44, 6, {flour, timber_dark, 2})});
      t.add_on(f, f, tile_picture(f, 0, 0, 44));
    }
    book.add(tile_symbol(pictures), t.stop_every_frame());
  }
  book.add(level_symbol("Cog"), Symbol().add_all({polygon(gear_points(0, 0, 22, 16, 10), {brass, pal::brass_dark, 2}),
                                                  ellipse(0, 0, 6, 6, {ink})}));
  for (const auto& o : levels::level2::puzzles().ordered_press_locks) {
    const int k = static_cast<int>(o.order.size());
    if (book.has(tally_symbol(k))) continue;
    Symbol t(2 * k + 2);
    for (int spoilt = 0; spoilt <= 1; ++spoilt)
      for (int n = 0; n <= k; ++n) {
        const int f = 1 + n + spoilt * (k + 1);
        const float w = 26 * fl(k) + 20;
        t.add_on(f, f, {round_rect(-w / 2, -16, w, 32, 10, {spoilt ? "#5a1f1f" : night, spoilt ? "#e76f51" : brass, 2})});
        for (int i = 0; i < k; ++i) {
          const float x = -w / 2 + 23 + 26 * fl(i);
          t.add_on(f, f, {ellipse(x, 0, 8, 8, {i < n ? (spoilt ? "#e76f51" : amber) : "#00000000", spoilt ? "#e76f51" : brass, 2})});
        }
        if (spoilt)
          t.add_on(f, f, {text("a wrong ring: leave and come back", -150, 18, 300, 20, {14, "#f4a28c", "center", true})});
      }
    book.add(tally_symbol(k), t.stop_every_frame());
  }
  Symbol ind(2);
  ind.add_on(1, 1, {ellipse(0, 0, 10, 10, {"#8fd694", ink, 2}), ellipse(0, 0, 16, 16, {"#8fd69433"})});
  ind.add_on(2, 2, {ellipse(0, 0, 10, 10, {"#3a4a3c", ink, 2})});
  book.add(indicator_symbol(), ind.stop_every_frame());
}

Shapes clue_card(float x, float y, float w, float h, const std::string& title, Shapes marks) {
  Shapes s = {round_rect(x + 3, y + 5, w, h, 10, {pal::shadow}), round_rect(x, y, w, h, 10, {flour, ink, 2}),
              text(title, x, y + 4, w, 20, {14, ink, "center", true})};
  for (auto& m : marks) s.push_back(std::move(m));
  return s;
}

Shapes clue_for_gate(int flag, float cx, float cy) {
  const auto& p = levels::level2::puzzles();
  for (const auto& d : p.dial_locks) {
    if (d.gate_flag != flag) continue;
    const int n = d.dials;
    const float step = n > 9 ? 26 : 34, size = n > 9 ? 24 : 30;
    const float w = std::max(160.0f, step * fl(n) + 24);
    Shapes marks;
    for (int k = 0; k < n; ++k)
      for (auto& m : dial_face(d.solution, d.solution[static_cast<std::size_t>(k)],
                               cx - step * fl(n) / 2 + step / 2 + step * fl(k), cy + 12, size))
        marks.push_back(std::move(m));
    return clue_card(cx - w / 2, cy - 30, w, 68, "first dial on the left", std::move(marks));
  }
  for (const auto& t : p.two_stage_locks) {
    if (t.gate_flag != flag) continue;
    Shapes marks = digit(t.first_target, cx - 40, cy + 12, 30);
    for (auto& m : arrow_glyph(2, cx, cy + 12, 18, ink)) marks.push_back(std::move(m));
    for (auto& m : digit(t.second_target, cx + 40, cy + 12, 30)) marks.push_back(std::move(m));
    return clue_card(cx - 90, cy - 30, 180, 68, "left dial, then right", std::move(marks));
  }
  for (const auto& o : p.ordered_press_locks) {
    if (o.gate_flag != flag) continue;
    const int k = static_cast<int>(o.order.size());
    Shapes marks;
    if (o.buttons == 1) {
      for (int i = 0; i < k; ++i) marks.push_back(line({{cx - 12 * fl(k) / 2 + 12 * fl(i) + 6, cy}, {cx - 12 * fl(k) / 2 + 12 * fl(i) + 6, cy + 26}}, ink, 3));
      return clue_card(cx - 90, cy - 30, 180, 68, "ring the bell " + std::to_string(k) + " times", std::move(marks));
    }
    for (int i = 0; i < k; ++i)
      for (auto& m : digit(o.order[static_cast<std::size_t>(i)], cx - 34 * fl(k) / 2 + 17 + 34 * fl(i), cy + 12, 28))
        marks.push_back(std::move(m));
    return clue_card(cx - 90, cy - 30, 180, 68, "ring the bells in turn", std::move(marks));
  }
  return {};
}

}  // namespace vm::artgen::mill
