/*
 * Draws the reusable pieces of the mill's puzzles and the clue cards that give their answers away.
 * add_parts files each moving piece in the book as a symbol whose frames are its states, under
 * names made by the small naming functions, so that other code can place it by the same name.
 * Signs and clues are computed from the level's puzzle tables: lock_emblem turns a lock's place
 * among all locks into a badge, and clue_for_gate finds the lock behind a flag and draws its
 * solution. Both a dial and its clue are drawn by the same rules, so the two look alike.
 */
#include "mill_parts.hpp"

#include <algorithm>
#include <cmath>

#include "glyphs.hpp"
#include "level_art.hpp"
#include "levels/level2/level2_puzzles.hpp"
#include "mill_rooms.hpp"
#include "palette.hpp"

namespace vm::artgen::mill {
namespace {

// In the order of the shapes in tile_picture: picture 1 takes the first colour, picture 5 the
// last.
const char* const kTileColours[] = {"#d1495b", "#66a182", "#3f88c5", "#edae49", "#9b5de5"};

Shapes plate(float size) {
  return {round_rect(-size / 2 + 2, -size / 2 + 4, size, size, 8, {pal::shadow}),
          round_rect(-size / 2, -size / 2, size, size, 8, {iron, brass, 2})};
}

Shapes digit(int d, float cx, float cy, float size) {
  return {round_rect(cx - size / 2, cy - size / 2, size, size, size / 6, {flour, ink, 2}),
          text(std::to_string(d), cx - size / 2, cy - size / 2, size, size, {size * 0.6f, ink, "center", true})};
}

// Centred on the origin, with every measure taken from half the size, so one drawing serves both
// sizes in add_parts. A number of 0 leaves the bell unmarked.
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

// Every lock's zoom shot, in order: a lock's place in it picks its sign.
std::vector<int> lock_zooms() {
  const auto& p = levels::level2::puzzles();
  std::vector<int> z;
  for (const auto& d : p.dial_locks) z.push_back(d.zoom);
  for (const auto& t : p.two_stage_locks) z.push_back(t.zoom);
  for (const auto& o : p.ordered_press_locks) z.push_back(o.zoom);
  // The three tables are read one after another, so sorting is what makes a lock's place depend on
  // its zoom number alone. A lock added in the middle moves every later lock to the next sign.
  std::sort(z.begin(), z.end());
  return z;
}

const char* const kEmblemColours[] = {"#ff5a5f", "#5aa9ff", "#3ddc84", "#ffc233"};

}  // namespace

// At most this many dials stand in a row. Outside a sub-zoom, 6 to 10 dials split into two rows
// with the longer one first: 7 gives (7 + 1) / 2 = 4, so rows of 4 and 3. clue_for_gate divides by
// the result, so a lock needs at least one dial.
int dials_per_row(int zoom, int dials) {
  if (lock_in_sub_zoom(zoom)) return dials <= 9 ? dials : 6;
  return dials <= 5 ? dials : dials <= 10 ? (dials + 1) / 2 : 6;
}

// Place k picks the shape by k % 5, the outline by k / 5 % 4 and the colour by k % 4. The lock at
// k = 7 gets the third shape on a square badge in the fourth colour. Shape and outline together
// give 20 different signs; k = 20 would repeat the sign of k = 0, colour included. A zoom shot
// that is no lock gets an empty drawing.
Shapes lock_emblem(int zoom, float cx, float cy, float size) {
  // Built on the first call and kept, so the places stay the same for the whole run.
  static const std::vector<int> zooms = lock_zooms();
  const auto at = std::find(zooms.begin(), zooms.end(), zoom);
  if (at == zooms.end()) return {};
  const int k = static_cast<int>(at - zooms.begin());
  // The badge's own outline tells apart the locks whose shape is the same
  // (every fifth lock), so two signs never differ by colour alone: round,
  // square, six-sided and a shield, one for each round of the five shapes.
  const float r = size / 2;
  const Paint badge{night, flour, 2};
  Shapes s;
  switch (k / 5 % 4) {
    case 0: s.push_back(ellipse(cx, cy, r, r, badge)); break;
    case 1: s.push_back(polygon({{cx - r, cy - r}, {cx + r, cy - r}, {cx + r, cy + r}, {cx - r, cy + r}}, badge)); break;
    case 2: {
      std::vector<Pt> six;
      for (int i = 0; i < 6; ++i) {
        const float a = 1.0472f * fl(i);
        // The corners reach past the round badge's radius, but the flat sides lie at about 0.94 r,
        // so the two badges look about equally large.
        six.push_back({cx + r * 1.08f * std::cos(a), cy + r * 1.08f * std::sin(a)});
      }
      s.push_back(polygon(six, badge));
      break;
    }
    default:
      s.push_back(polygon({{cx - r, cy - r * 0.95f}, {cx + r, cy - r * 0.95f}, {cx + r, cy + r * 0.1f}, {cx, cy + r * 1.1f},
                           {cx - r, cy + r * 0.1f}},
                          badge));
  }
  // The shield narrows towards its point, so its picture is drawn a little smaller. The fill that
  // tile_picture chose is then replaced by the lock's own colour; the ink outline stays.
  for (auto& j : tile_picture(k % 5 + 1, cx, cy, size * (k / 5 % 4 == 3 ? 0.95f : 1.1f))) {
    j["fill"] = kEmblemColours[k % 4];
    s.push_back(std::move(j));
  }
  return s;
}

// The kind of dial is read off the solution: {1, 2, 2} makes two-position lamps, {1, 3, 2} makes
// nine-position digits. One value above 2 turns the whole lock to digits, and an empty solution
// counts as lamps.
int dial_positions(const std::vector<int>& solution) {
  return std::all_of(solution.begin(), solution.end(), [](int v) { return v <= 2; }) ? 2 : 9;
}

std::string dial_symbol(const std::vector<int>& solution) {
  return level_symbol(dial_positions(solution) == 2 ? "DialLamp" : "DialDigit");
}

// The frame is the dial's position, counted from 1, and solution values use the same count, so
// clue_for_gate can pass one straight in. For lamps, 2 is lit and 1 is dark.
Shapes dial_face(const std::vector<int>& solution, int frame, float cx, float cy, float size) {
  if (dial_positions(solution) == 2) return lamp(frame == 2, cx, cy, size * 0.36f);
  return digit(frame, cx, cy, size * 0.8f);
}

std::string bell_symbol(int number) { return level_symbol(number == 0 ? "Bell" : "Bell" + std::to_string(number)); }
std::string tile_symbol(int pictures) { return level_symbol("Tile" + std::to_string(pictures)); }
std::string give_symbol() { return level_symbol("Give"); }
std::string indicator_symbol() { return level_symbol("Indicator"); }
std::string tally_symbol(int presses) { return level_symbol("Tally" + std::to_string(presses)); }

// Pictures run from 1 to 5. The radius is about a third of the size, which leaves a margin inside
// a tile: 44 gives about 15.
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

// The multi-frame pieces stop on every frame, so a clip holds the state it was sent to instead of
// playing on. Frame numbers therefore carry meaning, and reordering them would show the wrong
// state.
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
    b.add_on(1, 1, bell(false, number, number == 0 ? 84 : 64));
    b.add_on(2, 2, bell(true, number, number == 0 ? 84 : 64));
    book.add(bell_symbol(number), b.stop_every_frame());
  }
  // Frame f shows picture f, so the frame count is also the number of pictures a tile can turn
  // through.
  for (int pictures : {4, 5}) {
    Symbol t(pictures);
    for (int f = 1; f <= pictures; ++f) {
      t.add_on(f, f, {round_rect(-22, -22, 44, 44, 6, {flour, timber_dark, 2})});
      t.add_on(f, f, tile_picture(f, 0, 0, 44));
    }
    book.add(tile_symbol(pictures), t.stop_every_frame());
  }
  // A thing giving way: a ring of short amber strokes round its lock,
  // socket or picture, widened and faded while it opens, so the motion
  // belongs to the thing itself and reads as nothing to take.
  Shapes give;
  for (int k = 0; k < 8; ++k) {
    const float a = 0.785398f * fl(k), c = std::cos(a), d = std::sin(a);
    give.push_back(line({{42 * c, 42 * d}, {54 * c, 54 * d}}, amber, 4));
  }
  book.add(give_symbol(), Symbol().add_all(give));
  for (const auto& o : levels::level2::puzzles().ordered_press_locks) {
    const int k = static_cast<int>(o.order.size());
    // The tally depends only on the number of presses, so locks with orders of equal length share
    // one symbol.
    if (book.has(tally_symbol(k))) continue;
    Symbol t(2 * k + 2);
    for (int spoilt = 0; spoilt <= 1; ++spoilt)
      for (int n = 0; n <= k; ++n) {
        // The first k + 1 frames count 0 to k good presses, and the next k + 1 repeat the count
        // for a spoilt try. With k = 3, two presses are frame 3, or frame 7 once spoilt.
        const int f = 1 + n + spoilt * (k + 1);
        const float w = 26 * fl(k) + 20;
        // A spoilt try turns the tally red and says so inside it.
        const float h = spoilt ? 50 : 32;
        t.add_on(f, f, {round_rect(-w / 2, -16, w, h, 10, {spoilt ? "#5a1f1f" : night, spoilt ? "#e76f51" : brass, 2})});
        for (int i = 0; i < k; ++i) {
          // Keeps the row of dots centred: for k = 3 the width is 98 and the dots fall at -26, 0
          // and 26.
          const float x = -w / 2 + 23 + 26 * fl(i);
          t.add_on(f, f, {ellipse(x, 0, 8, 8, {i < n ? (spoilt ? "#e76f51" : amber) : "#00000000", spoilt ? "#e76f51" : brass, 2})});
        }
        if (spoilt) t.add_on(f, f, {text("spoilt: go back", -w / 2, 12, w, 18, {12, "#ffc9b9", "center", true})});
      }
    book.add(tally_symbol(k), t.stop_every_frame());
  }
  Symbol ind(2);
  // Frame 1 is lit, with a faint halo; frame 2 is dark.
  ind.add_on(1, 1, {ellipse(0, 0, 10, 10, {"#8fd694", ink, 2}), ellipse(0, 0, 16, 16, {"#8fd69433"})});
  ind.add_on(2, 2, {ellipse(0, 0, 10, 10, {"#3a4a3c", ink, 2})});
  book.add(indicator_symbol(), ind.stop_every_frame());
}

// Placed by its top left corner. The marks are not moved, so they must already be in the same
// coordinates as the card.
Shapes clue_card(float x, float y, float w, float h, const std::string& title, Shapes marks) {
  Shapes s = {round_rect(x + 3, y + 5, w, h, 10, {pal::shadow}), round_rect(x, y, w, h, 10, {flour, ink, 2}),
              text(title, x, y + 4, w, 20, {14, ink, "center", true})};
  for (auto& m : marks) s.push_back(std::move(m));
  return s;
}

namespace {

// A lock's clue card: its sign and the name of the lock it opens on the
// first line, how to read it on the second, the marks below.
Shapes lock_card(int zoom, float cx, float top, float w, float h, const std::string& how, Shapes marks) {
  const std::string name = caption_of(zoom);
  // Text width is estimated from the character count, not measured.
  const float name_w = 8.2f * fl(static_cast<int>(name.size()));
  // The card grows to hold its longest line and stays centred on cx, so marks laid out round cx
  // remain in the middle. The 64 leaves 32 on each side of the name, room for the sign, which
  // reaches about 25 to its left.
  w = std::max({w, name_w + 64, 7.0f * fl(static_cast<int>(how.size())) + 24});
  Shapes s = {round_rect(cx - w / 2 + 3, top + 5, w, h, 10, {pal::shadow}),
              round_rect(cx - w / 2, top, w, h, 10, {flour, ink, 2})};
  for (auto& j : lock_emblem(zoom, cx - name_w / 2 - 14, top + 15, 22)) s.push_back(std::move(j));
  s.push_back(text(name, cx - name_w / 2, top + 5, name_w + 8, 20, {14, ink, "left", true}));
  s.push_back(text(how, cx - w / 2, top + 26, w, 16, {12, "#5a4632", "center"}));
  for (auto& m : marks) s.push_back(std::move(m));
  return s;
}

}  // namespace

// The first lock whose gate flag matches wins, dial locks before two-stage locks before ordered
// presses. An empty result means that the flag opens no lock, and add_window_frame uses that as
// its test for whether an item bears a clue.
Shapes clue_for_gate(int flag, float cx, float cy) {
  const auto& p = levels::level2::puzzles();
  const float top = cy - 30;
  for (const auto& d : p.dial_locks) {
    if (d.gate_flag != flag) continue;
    // The marks stand in the rows the dials stand in.
    const int n = d.dials, per_row = dials_per_row(d.zoom, n), rows = (n + per_row - 1) / per_row;
    const float step = 34, size = 30;
    Shapes marks;
    for (int k = 0; k < n; ++k) {
      // A short last row is centred by its own length. With 7 dials in rows of 4 and 3, dial k = 5
      // is the middle one of the second row and lands exactly on cx.
      const int row = k / per_row, col = k % per_row, in_row = std::min(per_row, n - row * per_row);
      for (auto& m : dial_face(d.solution, d.solution[static_cast<std::size_t>(k)],
                               cx - step * fl(in_row) / 2 + step / 2 + step * fl(col), top + 62 + 34 * fl(row), size))
        marks.push_back(std::move(m));
    }
    return lock_card(d.zoom, cx, top, step * fl(per_row) + 24, 48 + 34 * fl(rows), "the dials from the left",
                     std::move(marks));
  }
  for (const auto& t : p.two_stage_locks) {
    if (t.gate_flag != flag) continue;
    Shapes marks = digit(t.first_target, cx - 40, top + 62, 30);
    for (auto& m : arrow_glyph(2, cx, top + 62, 18, ink)) marks.push_back(std::move(m));
    for (auto& m : digit(t.second_target, cx + 40, top + 62, 30)) marks.push_back(std::move(m));
    return lock_card(t.zoom, cx, top, 180, 82, "left dial first, then right", std::move(marks));
  }
  for (const auto& o : p.ordered_press_locks) {
    if (o.gate_flag != flag) continue;
    const int k = static_cast<int>(o.order.size());
    Shapes marks;
    // With a single bell the order says nothing but how often to ring, so the clue is a row of
    // tally strokes instead of digits.
    if (o.buttons == 1) {
      for (int i = 0; i < k; ++i) {
        const float x = cx - 14 * fl(k) / 2 + 14 * fl(i) + 7;
        marks.push_back(line({{x, top + 50}, {x, top + 74}}, ink, 3));
      }
      return lock_card(o.zoom, cx, top, 180, 82, "ring its bell " + std::to_string(k) + " times", std::move(marks));
    }
    // The digits do not widen the card. Six of them span 198, within the 220 that the line of
    // instructions already asks for; a longer order needs a larger width passed below.
    for (int i = 0; i < k; ++i)
      for (auto& m : digit(o.order[static_cast<std::size_t>(i)], cx - 34 * fl(k) / 2 + 17 + 34 * fl(i), top + 62, 28))
        marks.push_back(std::move(m));
    return lock_card(o.zoom, cx, top, 180, 82, "ring the bells in this order", std::move(marks));
  }
  return {};
}

}  // namespace vm::artgen::mill
