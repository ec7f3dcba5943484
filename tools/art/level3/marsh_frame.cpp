// Marsh Keep's play page and final page, its examine window and the locks'
// parts, and the writing of the level's files.

#include <algorithm>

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
              rect(300, 170, 200, 160, {marsh::stone_dark, marsh::stone, 2})};
  // The wall's battlements stand behind the tower, so none crosses its lit
  // window.
  for (int i = 0; i < 4; ++i) s.push_back(rect(300 + 40 * fl(i), 156, 24, 16, {marsh::stone_dark}));
  s.insert(s.end(), {rect(440, 90, 70, 240, {marsh::stone_dark, marsh::stone, 2}), rect(458, 118, 34, 40, {marsh::lantern}),
                     rect(370, 260, 50, 70, {marsh::peat_dark})});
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

// The window's card covers a sub-zoom open under it, border and title and
// all, so only the window is seen.
Shapes card(const std::string& title) {
  return {round_rect(70, 66, 548, 360, 18, {pal::shadow}),
          round_rect(66, 60, 548, 360, 18, {marsh::peat_dark, marsh::reed, 3}),
          text(title, 160, 70, 360, 28, {17, marsh::bone, "center", true})};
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
  s.add_on(anim.first, last, std::move(inside));  // under the lid, seen once it lifts
  const std::string lid = shape_symbol(book, level_symbol(lid_name),
                                       {rect(0, 0, 260, 200, {lid_fill, marsh::peat_dark, 3}),
                                        rect(110, 86, 40, 28, {marsh::reed, marsh::reed_dim, 2})});
  s.add(animate(lid, "", 1, last, anim, {.x = 210, .y = 150, .alpha = 1}, {.y = 72, .sy = 0.2f, .alpha = 0}));
  s.add(on_frame(click_spot(book, 316, 232, 48, 44), 1));
  s.add(on_frame(text("Press the clasp.", 160, 368, 360, 24, {15, pal::mist, "center"}), 1));
  return s;
}

}  // namespace

const LockLook& lock_look(int zoom) {
  // One colour and one emblem per dial lock, drawn on the lock in the room,
  // in its close-up and sub-zoom, on its dials and on the clue to its code.
  static const LockLook kLooks[] = {{4, marsh::berry, Emblem::Triangle},   {12, marsh::sky_blue, Emblem::Circle},
                                    {13, marsh::moss, Emblem::Square},      {18, marsh::verdigris, Emblem::Diamond},
                                    {22, marsh::violet, Emblem::Star}};
  for (const LockLook& l : kLooks)
    if (l.zoom == zoom) return l;
  return kLooks[0];
}

Shapes lock_emblem(int zoom, float cx, float cy, float r, const char* fill, const char* edge) {
  // A round badge filled with `edge` and ringed in `fill`, the emblem inside
  // it in `fill`: it reads as a sign, not as an arrow or a button.
  Shapes s = {ellipse(cx, cy, r * 1.3f, r * 1.3f, {edge, fill, std::max(1.5f, r / 5)})};
  const float e = r * 0.8f;
  const Paint p{fill, edge, 1};  // edged, so no emblem passes for a plain dial window
  switch (lock_look(zoom).emblem) {
    case Emblem::Triangle:
      s.push_back(polygon({{cx, cy - e}, {cx + e * 0.95f, cy + e * 0.7f}, {cx - e * 0.95f, cy + e * 0.7f}}, p));
      break;
    case Emblem::Circle: s.push_back(ellipse(cx, cy, e * 0.8f, e * 0.8f, p)); break;
    case Emblem::Square: s.push_back(rect(cx - e * 0.65f, cy - e * 0.65f, e * 1.3f, e * 1.3f, p)); break;
    case Emblem::Diamond: s.push_back(polygon({{cx, cy - e}, {cx + e * 0.75f, cy}, {cx, cy + e}, {cx - e * 0.75f, cy}}, p)); break;
    case Emblem::Star: s.push_back(polygon(star_points(cx, cy, e, e * 0.45f, 5), p)); break;
  }
  return s;
}

namespace {
constexpr float kTile = 1.25f, kGap = 0.35f, kPad = 0.3f;  // times the plate's size
}  // namespace

float code_plate_width(int dials, float size) { return size * (kTile * fl(dials) + kGap * fl(dials - 1) + 2 * kPad); }

Shapes code_plate(int zoom, const std::vector<int>& code, float cx, float cy, float size) {
  // One tile per dial, apart from each other, under a head line naming the
  // lock by its emblem and its name.
  const float tile = size * kTile, gap = size * kGap, pad = size * kPad, head = 24;
  const int n = static_cast<int>(code.size());
  const float w = code_plate_width(n, size), h = head + tile * 1.15f + pad * 1.5f;
  const float top = cy - h / 2, left = cx - w / 2;
  const LockLook& look = lock_look(zoom);
  Shapes s = {round_rect(left, top, w, h, 8, {marsh::bone, marsh::ink, 2})};
  const std::string name = place_caption(zoom);
  const float name_w = 8.5f * fl(static_cast<int>(name.size())), emblem_x = cx - name_w / 2 - 8;
  for (auto& j : lock_emblem(zoom, emblem_x, top + 4 + head / 2, 9, look.colour, marsh::ink)) s.push_back(std::move(j));
  s.push_back(text(name, emblem_x + 14, top + 4, name_w + 10, head, {14, marsh::ink, "left", true}));
  for (int k = 0; k < n; ++k) {
    const float x = left + pad + (tile + gap) * fl(k), y = top + head + pad * 0.75f;
    s.push_back(round_rect(x, y, tile, tile * 1.15f, 6, {"#ffffff", look.colour, 3}));
    s.push_back(text(std::to_string(code[static_cast<std::size_t>(k)]), x, y + tile * 0.1f, tile, tile * 0.95f,
                     {size * 0.8f, marsh::ink, "center", true}));
  }
  return s;
}

void add_marsh_window(Book& book) {
  const auto& locks = levels::level3::puzzles().dial_locks;
  const auto code_of = [&](int zoom) { return levels::kit::by_zoom(locks, zoom)->solution; };
  Symbol box = opened_by_press(book, "Tin box", "WinBoxLid", marsh::verdigris, {});
  Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}});
  // The key with the line that tells of it: both go when it is taken, so
  // the open box shows empty.
  Symbol key;
  key.add_all({text("Inside, a little key:", -130, -110, 260, 24, {14, marsh::bone, "center"}),
               place(pickup_symbol(19), "", 0, 0, 1.5f)});
  book.add(level_symbol("WinKey"), key);
  box.add(on_frame(place(level_symbol("WinKey"), "obj19_0", 340, 270), plan.frames()));
  book.add(level_symbol("WinBox"), box);

  Shapes case_inside = {text("Scratched in the lining:", 210, 170, 260, 24, {14, marsh::bone, "center"})};
  for (auto& j : code_plate(4, code_of(4), 340, 252, 34)) case_inside.push_back(std::move(j));
  case_inside.push_back(text("for the strongbox by the gate", 210, 314, 260, 24, {14, pal::mist, "center"}));
  book.add(level_symbol("WinCase"), opened_by_press(book, "Red case", "WinCaseLid", marsh::berry, case_inside));

  Symbol note;
  note.label("a1", 1).stop(1);
  note.add(card("Card"));
  note.add(polygon({{196, 120}, {486, 114}, {492, 372}, {190, 378}}, {marsh::bone, marsh::reed_dim, 2}));
  note.add(text("For the Warden's box (great hall):", 196, 136, 296, 26, {14, marsh::ink, "center", true}));
  note.add(code_plate(12, code_of(12), 340, 244, 40));
  note.add(text("— the warden", 300, 330, 180, 24, {15, marsh::ink, "right"}));
  book.add(level_symbol("WinCard"), note);

  Symbol w(4);
  w.label("a1", 1).label("a2", 2).label("a3", 3).label("empty", 4).stop_every_frame();
  w.add(on_frame(place(level_symbol("WinBox"), "in_1", 0, 0), 1));
  w.add(on_frame(place(level_symbol("WinCase"), "in_2", 0, 0), 2));
  w.add(on_frame(place(level_symbol("WinCard"), "in_3", 0, 0), 3));
  book.add(level_symbol("Window"), w);
}

std::string marsh_dial_symbol(int zoom) { return level_symbol("Dial" + std::to_string(zoom)); }
std::string marsh_button_symbol() { return level_symbol("Button"); }
std::string marsh_tally_symbol() { return level_symbol("Tally"); }

void add_marsh_parts(Book& book) {
  constexpr int kFaces = 12;
  for (const auto& lock : levels::level3::puzzles().dial_locks) {
    // A dial of the lock's colour, its emblem above the number.
    const LockLook& look = lock_look(lock.zoom);
    Symbol dial(kFaces);
    for (int f = 1; f <= kFaces; ++f) {
      dial.add_on(f, f, {round_rect(-29, -37, 64, 84, 10, {pal::shadow}),
                         round_rect(-32, -42, 64, 84, 10, {marsh::stone_dark, look.colour, 3}),
                         text(std::to_string(f), -32, -24, 64, 60, {40, marsh::bone, "center", true})});
      dial.add_on(f, f, lock_emblem(lock.zoom, 0, -28, 8, look.colour, marsh::bone));
    }
    dial.stop_every_frame();
    book.add(marsh_dial_symbol(lock.zoom), dial);
  }
  // A stud: raised; pressed, sunk in and lit; spent, once a wrong press has
  // spoilt the try, dark and struck through.
  Symbol button(3);
  button.add_on(1, 1, {ellipse(3, 5, 30, 30, {pal::shadow}), ellipse(0, 0, 30, 30, {marsh::stone, marsh::stone_dark, 3}),
                       ellipse(0, 0, 18, 18, {marsh::copper})});
  button.add_on(2, 2, {ellipse(0, 3, 30, 30, {marsh::lantern_glow}), ellipse(0, 3, 26, 26, {marsh::stone_dark, marsh::lantern, 4}),
                       ellipse(0, 3, 15, 15, {marsh::lantern, marsh::bone, 2})});
  button.add_on(3, 3, {ellipse(0, 3, 26, 26, {marsh::ink, marsh::stone_dark, 3}), ellipse(0, 3, 15, 15, {marsh::peat_dark}),
                       line({{-20, -17}, {20, 23}}, marsh::berry_bright, 5)});
  button.stop_every_frame();
  book.add(marsh_button_symbol(), button);

  // The gate's tally: frame 1 + n shows n presses made; K + 1 frames further
  // the try is spoilt, and the tally stops counting: every such frame shows
  // its dots hollow, however many presses follow.
  const int k = static_cast<int>(levels::level3::puzzles().ordered_press_locks.front().order.size());
  Symbol tally(2 * k + 2);
  for (int spoilt = 0; spoilt <= 1; ++spoilt)
    for (int n = 0; n <= k; ++n) {
      const int f = 1 + n + spoilt * (k + 1);
      const char* edge = spoilt ? marsh::berry_bright : marsh::reed_dim;
      tally.add_on(f, f, {round_rect(-150, -15, 300, 30, 8, {spoilt ? "#3a1a20" : "#0a141b", edge, 2}),
                          text(spoilt ? "Spoilt: step back" : "Pressed", -142, -13, 150, 26,
                               {14, spoilt ? "#f4a28c" : marsh::bone, "left", true})});
      for (int i = 0; i < k; ++i) {
        const float x = 40 + 26 * fl(i);
        tally.add_on(f, f, {ellipse(x, 0, 8, 8, {i < n && !spoilt ? marsh::lantern : "#00000000", edge, 2})});
      }
    }
  book.add(marsh_tally_symbol(), tally.stop_every_frame());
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
