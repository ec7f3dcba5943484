// Marsh Keep's play page and final page, its examine window and the locks'
// parts, and the writing of the level's files.

#include "furniture.hpp"
#include "item_kit.hpp"
#include "level_art.hpp"
#include "level_clip.hpp"
#include "level_frame.hpp"
#include "levels/level3/level3_content.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_tables.hpp"
#include "marsh_art.hpp"
#include "marsh_palette.hpp"
#include "palette.hpp"
#include "plan.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

using Shapes = std::vector<Json>;

// The keep on its island in the fen, a lantern in the tower.
Shapes keep_picture() {
  Shapes s = {rect(0, 0, 800, 480, {marsh::sky}),
              polygon({{0, 330}, {220, 300}, {480, 320}, {800, 295}, {800, 480}, {0, 480}}, {marsh::fen}),
              polygon({{0, 380}, {300, 360}, {560, 372}, {800, 350}, {800, 480}, {0, 480}}, {marsh::water}),
              rect(300, 170, 200, 160, {marsh::stone_dark, marsh::stone, 2}),
              rect(440, 90, 70, 240, {marsh::stone_dark, marsh::stone, 2}),
              rect(458, 118, 34, 40, {marsh::lantern}),
              rect(370, 260, 50, 70, {marsh::peat_dark})};
  for (int i = 0; i < 5; ++i) s.push_back(rect(300 + 40 * fl(i), 156, 24, 16, {marsh::stone_dark}));
  for (int i = 0; i < 9; ++i)
    s.push_back(line({{40 + 80 * fl(i), 400}, {52 + 80 * fl(i), 340}}, marsh::reed, 3));
  return s;
}

void add_play_and_final(Book& book) {
  FrameArt art;
  art.items = levels::level3::GME_TOTAL;
  art.leave_question = "Leave Marsh Keep?";
  art.play_art.add(keep_picture());
  art.play_art.add_all(
      {text("Marsh Keep", 0, 24, 800, 50, {38, marsh::bone, "center", true}),
       text("The tide has shut the gate. Find the way out across the fen.", 0, 72, 800, 26, {16, pal::mist, "center"})});
  art.final_art.add(keep_picture());
  art.final_art.add_all({rect(0, 0, 800, 480, {"#0a141b88"}),
                         round_rect(190, 110, 420, 190, 18, {marsh::peat_dark, marsh::reed, 3}),
                         text("Across the fen at last!", 190, 124, 420, 44, {30, marsh::reed, "center", true}),
                         text("Your score", 190, 174, 420, 24, {16, pal::mist, "center"})});
  add_level_frame(book, art);
}

Shapes card(const std::string& title) {
  return {round_rect(164, 70, 360, 340, 18, {pal::shadow}),
          round_rect(160, 64, 360, 340, 18, {marsh::peat_dark, marsh::reed, 3}),
          text(title, 160, 72, 360, 28, {17, marsh::bone, "center", true})};
}

// A window content that opens with a press on its clasp: the lid lifts off
// over "a2" and shows what lies inside on "a3".
Symbol opened_by_press(Book& book, const std::string& title, const std::string& lid_name, const char* lid_fill,
                       Shapes inside) {
  Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}});
  const int last = plan.frames();
  const Span anim = plan["a2"];
  Symbol s = plan.symbol();
  s.add(card(title));
  s.add(rect(210, 150, 260, 200, {marsh::ink, marsh::stone_dark, 3}));
  s.add(std::move(inside));
  const std::string lid = shape_symbol(book, level_symbol(lid_name),
                                       {rect(0, 0, 260, 200, {lid_fill, marsh::peat_dark, 3}),
                                        rect(110, 86, 40, 28, {marsh::reed, marsh::reed_dim, 2})});
  s.add(animate(lid, "", 1, last, anim, {.x = 210, .y = 150, .alpha = 1}, {.y = 60, .sy = 0.2f, .alpha = 0}));
  s.add(on_frame(click_spot(book, 316, 232, 48, 44), 1));
  s.add(on_frame(text("Press the clasp.", 160, 368, 360, 24, {15, pal::mist, "center"}), 1));
  return s;
}

}  // namespace

Shapes code_plate(const std::vector<int>& code, float cx, float cy, float size) {
  const float w = size * (0.95f * fl(static_cast<int>(code.size()))) + size * 0.4f;
  Shapes s = {round_rect(cx - w / 2, cy - size * 0.7f, w, size * 1.4f, 8, {marsh::bone, marsh::ink, 2})};
  for (std::size_t k = 0; k < code.size(); ++k) {
    const float x = cx - w / 2 + size * 0.2f + size * 0.95f * fl(static_cast<int>(k));
    s.push_back(text(std::to_string(code[k]), x, cy - size * 0.6f, size * 0.95f, size * 1.2f,
                     {size * 0.8f, marsh::ink, "center", true}));
  }
  return s;
}

void add_marsh_window(Book& book) {
  const auto& locks = levels::level3::puzzles().dial_locks;
  const auto code_of = [&](int zoom) { return levels::kit::by_zoom(locks, zoom)->solution; };
  Shapes box_inside = {text("Inside, a little key:", 210, 156, 260, 24, {14, marsh::bone, "center"})};
  Symbol box = opened_by_press(book, "Tin box", "WinBoxLid", marsh::verdigris, box_inside);
  Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}});
  box.add(on_frame(pickup(19, 340, 270, 1.5f), plan.frames()));
  book.add(level_symbol("WinBox"), box);

  Shapes case_inside = {text("Scratched in the lining:", 210, 170, 260, 24, {14, marsh::bone, "center"})};
  for (auto& j : code_plate(code_of(4), 340, 250, 40)) case_inside.push_back(std::move(j));
  case_inside.push_back(text("for the strongbox by the gate", 210, 300, 260, 24, {14, pal::mist, "center"}));
  book.add(level_symbol("WinCase"), opened_by_press(book, "Red case", "WinCaseLid", marsh::berry, case_inside));

  Symbol note;
  note.label("a1", 1).stop(1);
  note.add(card("Card"));
  note.add(polygon({{196, 120}, {486, 114}, {492, 372}, {190, 378}}, {marsh::bone, marsh::reed_dim, 2}));
  note.add(text("The strongbox in the great hall:", 196, 136, 296, 26, {15, marsh::ink, "center", true}));
  note.add(code_plate(code_of(12), 340, 240, 44));
  note.add(text("— the warden", 300, 330, 180, 24, {15, marsh::ink, "right"}));
  book.add(level_symbol("WinCard"), note);

  Symbol w(4);
  w.label("a1", 1).label("a2", 2).label("a3", 3).label("empty", 4).stop_every_frame();
  w.add(on_frame(place(level_symbol("WinBox"), "in_1", 0, 0), 1));
  w.add(on_frame(place(level_symbol("WinCase"), "in_2", 0, 0), 2));
  w.add(on_frame(place(level_symbol("WinCard"), "in_3", 0, 0), 3));
  book.add(level_symbol("Window"), w);
}

std::string marsh_dial_symbol() { return level_symbol("Dial"); }
std::string marsh_button_symbol() { return level_symbol("Button"); }

void add_marsh_parts(Book& book) {
  constexpr int kFaces = 12;
  Symbol dial(kFaces);
  for (int f = 1; f <= kFaces; ++f)
    dial.add_on(f, f, {round_rect(-29, -37, 64, 84, 10, {pal::shadow}),
                       round_rect(-32, -42, 64, 84, 10, {marsh::stone_dark, marsh::reed, 2}),
                       text(std::to_string(f), -32, -32, 64, 64, {40, marsh::bone, "center", true})});
  dial.stop_every_frame();
  book.add(marsh_dial_symbol(), dial);
  Symbol button(2);
  button.add_on(1, 1, {ellipse(3, 5, 30, 30, {pal::shadow}), ellipse(0, 0, 30, 30, {marsh::stone, marsh::stone_dark, 3}),
                       ellipse(0, 0, 18, 18, {marsh::copper})});
  button.add_on(2, 2, {ellipse(0, 0, 30, 30, {marsh::stone_dark, marsh::lantern, 4}), ellipse(0, 0, 18, 18, {marsh::lantern})});
  button.stop_every_frame();
  book.add(marsh_button_symbol(), button);
}

void add_marsh_frame(Book& book) { add_play_and_final(book); }

bool write_level3_art(const std::string& dir, Book& levels) {
  Book frame, items, rooms[4];
  add_marsh_frame(frame);
  add_marsh_window(frame);
  add_marsh_parts(frame);
  add_marsh_items(items);
  for (int k = 0; k < 4; ++k) add_marsh_room(rooms[k], k + 1);
  bool ok = frame.write(dir + "/level3_frame.json") && items.write(dir + "/level3_items.json");
  for (int k = 0; k < 4 && ok; ++k) ok = rooms[k].write(dir + "/level3_room" + std::to_string(k + 1) + ".json");
  levels.add(level_clip_symbol(), level_clip(static_cast<int>(levels::level3_content().rooms.size())));
  return ok;
}

}  // namespace vm::artgen
