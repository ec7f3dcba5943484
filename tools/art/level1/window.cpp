// The examine window: frame k shows item k of the window table enlarged on a
// card, frame "empty" shows nothing, so the game behind stays pressable.
// Frame 1 the casket (item 14), frame 2 the locket (item 8), frame 3 the note
// (item 5); the casket and the locket open with a press and hold a clue.

#include "window.hpp"

#include "glyphs.hpp"
#include "levels/level1/level1_tables.hpp"
#include "palette.hpp"
#include "plan.hpp"
#include "puzzles.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

Shapes card(const std::string& title) {
  return {round_rect(164, 70, 360, 340, 18, {pal::shadow}),
          round_rect(160, 64, 360, 340, 18, {pal::navy, pal::amber, 3}),
          text(title, 160, 72, 360, 28, {17, pal::parchment, "center", true})};
}

// "first the moons, then the suns": the press order in words, one part a run
// of presses of one button.
std::string order_caption(const std::vector<int>& order) {
  std::vector<std::string> runs;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0 && order[i] == order[i - 1]) continue;
    const bool more = i + 1 < order.size() && order[i + 1] == order[i];
    runs.push_back(std::string(order[i] == kMoonButton ? "the moon" : "the sun") + (more ? "s" : ""));
  }
  if (runs.size() == 1) return "only " + runs.front();
  std::string caption = "first " + runs.front();
  for (std::size_t r = 1; r < runs.size(); ++r) caption += ", then " + runs[r];
  return caption;
}

// The order of the lock in the gallery (zoom shot 20), from its table: a
// moon or a sun a press, and the order in words below.
Shapes moon_sun_card() {
  Shapes s = {round_rect(196, 118, 288, 112, 10, {pal::paper, pal::ink, 2})};
  // A sun sits a little further on than a moon.
  const std::vector<int>& order = levels::level1::puzzle_tables().Z20_ORDER_ARR;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const float step = 38 * fl(static_cast<int>(i));
    for (auto& j : order[i] == kMoonButton ? moon_glyph(228 + step, 160, 15, pal::amber) : sun_glyph(236 + step, 160, 11, pal::amber))
      s.push_back(std::move(j));
  }
  s.push_back(text(order_caption(order), 196, 196, 288, 24, {14, pal::ink, "center"}));
  return s;
}

void add_casket(Book& book) {
  Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}});
  const int last = plan.frames();
  const Span anim = plan["a2"];
  Symbol s = plan.symbol();
  s.add(card("Small casket"));
  const std::string clue = shape_symbol(book, "L1CasketClue", moon_sun_card());
  s.add(animate(clue, "", 1, last, anim, {.x = 0, .y = 150, .alpha = 0}, {.y = 0, .alpha = 1}));
  s.add_all({rect(220, 250, 240, 110, {pal::wood, pal::wood_dark, 3}), rect(220, 280, 240, 10, {pal::brass})});
  const std::string lid = shape_symbol(book, "L1CasketLid",
                                       {polygon({{0, 0}, {12, -44}, {228, -44}, {240, 0}}, {pal::wood_light, pal::wood_dark, 3}),
                                        rect(110, -12, 20, 24, {pal::amber, pal::brass_dark, 2})});
  s.add(animate(lid, "", 1, last, anim, {.x = 220, .y = 250}, {.y = 250, .sy = 0.25f, .alpha = 0.6f}));
  s.add(on_frame(click_spot(book, 318, 226, 44, 44), 1));
  s.add(on_frame(text("Press the clasp.", 160, 370, 360, 24, {15, pal::mist, "center"}), 1));
  book.add("L1WinCasket", s);
}

Shapes locket_half(bool left) {
  const float d = left ? -1.0f : 1.0f;
  return {polygon({{0, 110}, {d * 100, 10}, {d * 100, -40}, {d * 70, -78}, {d * 30, -78}, {0, -50}},
                  {pal::amber, pal::brass_dark, 3}),
          ellipse(d * 45, -10, 14, 14, {"#b5523b", pal::brass_dark, 2})};
}

// The bookcase's six number wheels, as the locket shows them in two rows.
const std::vector<int>& wheels_code() { return levels::level1::puzzle_tables().Z14_FIN_ARR; }

std::string spaced(const std::vector<int>& digits, std::size_t from, std::size_t to) {
  std::string s;
  for (std::size_t i = from; i < to && i < digits.size(); ++i) s += (s.empty() ? "" : " ") + std::to_string(digits[i]);
  return s;
}

void add_locket(Book& book) {
  Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}});
  const int last = plan.frames();
  const Span anim = plan["a2"];
  Symbol s = plan.symbol();
  s.add(card("Locket"));
  s.add_all({ellipse(340, 236, 92, 96, {pal::paper, pal::brass_dark, 3}),
         text(spaced(wheels_code(), 0, 3), 250, 190, 180, 44, {38, pal::ink, "center", true}),
         text(spaced(wheels_code(), 3, 6), 250, 238, 180, 44, {38, pal::ink, "center", true})});
  const std::string left = shape_symbol(book, "L1LocketLeft", locket_half(true));
  const std::string right = shape_symbol(book, "L1LocketRight", locket_half(false));
  s.add(animate(left, "", 1, last, anim, {.x = 340, .y = 240}, {.x = 290, .rot = -6}));
  s.add(animate(right, "", 1, last, anim, {.x = 340, .y = 240}, {.x = 390, .rot = 6}));
  s.add(on_frame(click_spot(book, 318, 142, 44, 44), 1));
  s.add(on_frame(text("Press the clasp.", 160, 370, 360, 24, {15, pal::mist, "center"}), 1));
  book.add("L1WinLocket", s);
}

void add_note(Book& book) {
  Symbol s;
  s.label("a1", 1).stop(1);
  s.add(card("Folded note"));
  s.add_all({polygon({{190, 112}, {488, 106}, {494, 388}, {184, 392}}, {pal::paper, "#b9a982", 2}),
         text("The attic levers, left to right:", 190, 120, 300, 26, {15, pal::ink, "center", true})});
  // A lever's position 2 is up.
  const std::vector<int>& levers = levels::level1::puzzle_tables().Z22_FIN_ARR;
  for (std::size_t i = 0; i < levers.size(); ++i) {
    const bool up = levers[i] == 2;
    const float x = 250 + 60 * fl(static_cast<int>(i));
    for (auto& j : lever(up, x, 250, 110)) s.add(std::move(j));
    s.add(text(up ? "up" : "down", x - 30, 312, 60, 22, {14, pal::ink, "center"}));
  }
  s.add(text("— H.", 300, 346, 180, 24, {15, pal::ink, "right"}));
  book.add("L1WinNote", s);
}

}  // namespace

void add_examine_window(Book& book) {
  add_casket(book);
  add_locket(book);
  add_note(book);
  Symbol w(4);
  w.label("a1", 1).label("a2", 2).label("a3", 3).label("empty", 4).stop_every_frame();
  w.add(on_frame(place("L1WinCasket", "in_1", 0, 0), 1));
  w.add(on_frame(place("L1WinLocket", "in_2", 0, 0), 2));
  w.add(on_frame(place("L1WinNote", "in_3", 0, 0), 3));
  book.add("L1Window", w);
}

}  // namespace vm::artgen
