// Fenwick Mill, the second house: a watermill on a river, drawn in timber,
// flour white, brass and river blue. Its items, window, frame and rooms.

#include "level2_art.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "glyphs.hpp"
#include "item_kit.hpp"
#include "level_art.hpp"
#include "level_clip.hpp"
#include "level_frame.hpp"
#include "levels/level2/level2_content.hpp"
#include "levels/level2/level2_tables.hpp"
#include "mill_parts.hpp"
#include "mill_rooms.hpp"
#include "palette.hpp"
#include "room_kit.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace mill {
namespace {

namespace l2 = levels::level2;

// ---------------------------------------------------------------- items

// One colour per item, bright enough to read on the panel's dark slots, and
// chosen so that two things of one kind (two notes, two cogs) never share a
// hue.
const char* const kItemColours[] = {"#e63946", "#f4a261", "#3ddc84", "#4895ef", "#48cae4", "#ff4d6d", "#ffb703",
                                    "#f4d35e", "#e9e4d4", "#c77dff", "#2a9d8f", "#ffb703", "#72efdd", "#4cc9f0",
                                    "#5fd068", "#f6d55c", "#ff9f1c", "#ff7a85", "#b5e48c", "#ffd60a", "#c77dff",
                                    "#4cc9f0", "#ff8fab", "#8ecae6", "#9b5de5", "#ffafcc", "#bde0fe"};
// The paper of each note, so that two notes differ at a glance, not only by
// the colour of their marks.
const char* note_paper(int item) {
  switch (item) {
    case 11: return "#d8f3dc";
    case 18: return "#ffd6e0";
    case 25: return "#fff3b0";
    default: return flour;
  }
}

// A candle, of its own wax and its own make, so that each one's outline
// (and the dimmed picture of it in its socket) tells it from the others
// without its colour: a slim taper, a stout pillar with a drip down its
// side, a short stub in a ringed pewter holder.
Shapes candle_drawing(int item, const char* flame) {
  switch ((item / 7) % 3) {
    case 1:  // the taper
      return {polygon({{-3, -8}, {3, -8}, {6, 22}, {-6, 22}}, {flour, ink, 2}),
              polygon({{0, -24}, {4, -14}, {0, -9}, {-4, -14}}, {flame, ink, 1.5f})};
    case 2:  // the pillar
      return {round_rect(-13, -4, 26, 26, 3, {"#cdeffd", ink, 2}),
              polygon({{-13, 0}, {-7, 0}, {-7, 10}, {-10, 13}, {-13, 10}}, {"#a9dcf2", ink, 1.5f}),
              line({{0, -4}, {0, -9}}, ink, 2), polygon({{0, -22}, {5, -13}, {0, -9}, {-5, -13}}, {flame, ink, 1.5f})};
    default:  // the stub in its holder
      return {ellipse(22, 13, 6, 6, {"", "#e4dfd2", 4}), ellipse(0, 17, 20, 6, {"#e4dfd2", ink, 2}),
              rect(-7, -2, 14, 18, {"#eddcff", ink, 2}), polygon({{0, -18}, {5, -8}, {0, -3}, {-5, -8}}, {flame, ink, 1.5f})};
  }
}

// Whether the item is pressed onto another item in the examine window: a
// piece for that item's socket, never a card bearing a lock's sign.
bool goes_on_an_item(int item) {
  const auto& uses = l2::item_uses();
  return std::any_of(uses.begin(), uses.end(),
                     [item](const l2::ItemUse& u) { return u.item == item && u.form == engine::UseForm::Window; });
}

// A blob of sealing wax with two ribbon tails and a plain ring pressed in
// it: its outline is its own, and it bears no lock's sign.
Shapes wax_seal(const char* wax) {
  std::vector<Pt> edge;
  for (int i = 0; i < 16; ++i) {
    const float a = 0.3927f * fl(i);
    const float r = i % 2 == 0 ? 17.0f : 15.0f;
    edge.push_back({r * std::cos(a), -4 + r * std::sin(a)});
  }
  return {polygon({{-9, 8}, {-3, 10}, {-8, 25}, {-12, 20}, {-16, 23}}, {flour, ink, 1.5f}),
          polygon({{9, 8}, {3, 10}, {8, 25}, {12, 20}, {16, 23}}, {flour, ink, 1.5f}),
          polygon(edge, {wax, ink, 2}), ellipse(0, -4, 9, 9, {"", ink, 2}), ellipse(0, -4, 4, 4, {"", ink, 1.5f})};
}

// `colour` ("#rrggbb") three quarters of the way to white: bright enough to read on a dark
// slot, still of its hue.
std::string pale(const char* colour) {
  std::string out = "#";
  for (int i = 0; i < 3; ++i) {
    const int v = std::stoi(std::string(colour + 1 + 2 * i, 2), nullptr, 16);
    const int p = (v + 3 * 255) / 4;
    const char* hex = "0123456789abcdef";
    out += hex[p / 16];
    out += hex[p % 16];
  }
  return out;
}

// A hoist hook hung from its ring: a shank and a curled hook with a barb,
// an outline of its own that bears no lock's sign.
Shapes hoist_hook(const std::string& metal) {
  std::vector<Pt> hook;
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i <= 10; ++i) {
    const float a = kPi * (-0.05f + 1.15f * fl(i) / 10);
    hook.push_back({-8 + 13 * std::cos(a), 8 + 13 * std::sin(a)});
  }
  hook.push_back({-24, -2});  // the barb
  for (int i = 10; i >= 0; --i) {
    const float a = kPi * (-0.05f + 1.15f * fl(i) / 10);
    hook.push_back({-8 + 4 * std::cos(a), 8 + 4 * std::sin(a)});
  }
  return {ellipse(0, -17, 7, 7, {"", metal, 5}), rect(-4, -11, 9, 20, {metal, ink, 1.5f}), polygon(hook, {metal, ink, 1.5f})};
}

// A note that is used somewhere is no clue to read: it gets a look of its
// own, never the paper card that the clues of the locks are drawn as.
Shapes note_piece(int item, const char* c) {
  const auto& uses = l2::item_uses();
  const bool used = std::any_of(uses.begin(), uses.end(), [item](const l2::ItemUse& u) { return u.item == item; });
  if (!used) return {};
  return goes_on_an_item(item) ? wax_seal(c) : hoist_hook(pale(c));
}

}  // namespace

const char* item_colour(int item) { return kItemColours[(item - 1) % 27]; }

bool is_key(int item) { return (item - 1) % 7 == 0; }

// Keys, coins, cogs, notes, bottles, gems and candles, each in its colour.
std::vector<Json> item_drawing(int item) {
  const char* c = item_colour(item);
  switch ((item - 1) % 7) {
    case 0:  // key
      // A stout key: a wide bow and a thick shaft, so it shows on a slot.
      return {ellipse(-10, 0, 13, 13, {c, ink, 1}), ellipse(-10, 0, 4, 4, {pal::dark_hole}),
              rect(0, -5, 26, 10, {c, ink, 1}), rect(16, 5, 6, 10, {c, ink, 1}), rect(6, 5, 6, 8, {c, ink, 1})};
    case 1:  // coin
      return {ellipse(0, 0, 18, 18, {c, ink, 2}), ellipse(0, 0, 12, 12, {"", ink, 1.5f}),
              text(std::to_string(item), -12, -9, 24, 18, {13, ink, "center", true})};
    case 2:  // cog
      return {polygon(gear_points(0, 0, 20, 14, 8), {c, ink, 2}), ellipse(0, 0, 6, 6, {pal::dark_hole})};
    case 3: {  // folded note: its own paper, its colour and its own sign
      if (Shapes piece = note_piece(item, c); !piece.empty()) return piece;
      Shapes s = {polygon({{-16, -20}, {12, -20}, {18, -14}, {18, 20}, {-16, 20}}, {note_paper(item), ink, 2}),
                  line({{-10, -10}, {12, -10}}, c, 3), line({{-10, -2}, {4, -2}}, c, 3)};
      for (auto& j : tile_picture((item / 7) % 5 + 1, 2, 10, 22)) {
        j["fill"] = c;
        s.push_back(std::move(j));
      }
      return s;
    }
    case 4:  // bottle
      return {rect(-5, -22, 10, 10, {c, ink, 2}), round_rect(-14, -12, 28, 34, 8, {c, ink, 2}),
              rect(-9, -2, 18, 12, {flour})};
    case 5:  // gem
      return {polygon({{0, -20}, {18, -6}, {10, 18}, {-10, 18}, {-18, -6}}, {c, ink, 2}),
              line({{-18, -6}, {18, -6}}, ink, 1.5f)};
    default:
      return candle_drawing(item, c);
  }
}

namespace {

// ---------------------------------------------------------------- window

// The card ends above the line a close-up or a sub-zoom writes at its foot
// (kHintY), so that line never shows cut in half under the card's border.
constexpr float kCardH = 310;
constexpr float kCardFootText = 64 + kCardH - 26;
static_assert(70 + kCardH < kSubZoomHintY && kSubZoomHintY <= kHintY, "the window's card reaches the close-up's hint line");

Shapes card() {
  return {round_rect(164, 70, 360, kCardH, 18, {pal::shadow}), round_rect(160, 64, 360, kCardH, 18, {night, amber, 3})};
}

Json card_title(const std::string& title) { return text(title, 160, 72, 360, 28, {17, flour, "center", true}); }

void add_window_frame(Book& book, const l2::WindowFrame& w) {
  using K = l2::WindowFrame::Kind;
  Symbol s(w.kind == K::Seen ? 1 : 1 + 12 + 1);
  s.label("a1", 1);
  s.stop(1);
  const int last = w.kind == K::Seen ? 1 : 14;
  if (w.kind != K::Seen) s.label("a2", 2).label("a3", last).stop(last);
  const bool has_clue = !clue_for_gate(w.flag, 0, 0).empty();
  s.add(card());
  if (w.kind == K::Seen) {
    s.add(card_title(has_clue ? "On it: the code of a lock" : "Look closely"));
  } else {
    // What to do until it is done; then what it did.
    s.add(on_frames(card_title(w.kind == K::Pressed ? "Press the marked spot on it" : "Something of yours fits on it"), 1,
                    last - 1));
    s.add(on_frame(card_title(has_clue ? "It shows the code of a lock" : "It opened"), last));
  }
  // The item itself, large. One that gives up what it holds and leaves the
  // panel for it comes apart while it opens: once open, the window shows
  // what was inside, not the item that is gone (or about to go) from the panel.
  constexpr float kItemScale = 2.4f;
  const bool replaced = w.leaves_when_taken > 0;
  if (replaced)
    s.add(animate(icon_symbol(w.item), "", 1, last - 1, {2, last - 1}, {.x = 340, .y = 170, .sx = kItemScale, .sy = kItemScale, .alpha = 1},
                  {.x = 340, .y = 170, .sx = kItemScale * 1.2f, .sy = kItemScale * 1.2f, .alpha = 0}));
  else
    s.add(place(icon_symbol(w.item), "", 340, 170, kItemScale));
  if (w.kind == K::Pressed) {
    // The brackets stand round the whole of the item, clear of its ends.
    s.add(on_frame(click_spot(book, 268, 102, 144, 136), 1));
    s.add(on_frame(text("Press the spot in the corners.", 160, kCardFootText, 360, 24, {15, pal::mist, "center"}), 1));
  }
  if (w.kind == K::ItemDropped) {
    s.add(on_frame(drop_area(book, 250, 110, 180, 150), 1));
    // The socket of what it takes, on its corner.
    for (const l2::ItemUse& u : l2::item_uses())
      if (u.form == engine::UseForm::Window && u.place == w.frame)
        s.add(on_frame(place(socket_symbol(book, u.item, false), "", 412, 232, 0.8f), 1));
    s.add(on_frame(text("Drag an item from your panel onto it.", 160, kCardFootText, 360, 24, {15, pal::mist, "center"}), 1));
  }
  if (w.kind != K::Seen) {
    // While it opens, it gives way round itself; then the ring is gone, so
    // nothing but what it frees looks like something to take.
    s.add(animate(give_symbol(), "", 2, last - 1, {2, last - 1}, {.x = 340, .y = 170, .sx = 1.0f, .sy = 1.0f, .alpha = 1},
                  {.sx = 1.5f, .sy = 1.5f, .alpha = 0}));
  }
  if (has_clue)
    s.add(on_frame(text("Find the lock that bears this sign.", 160, kCardFootText, 360, 24, {15, pal::mist, "center"}), last));
  Shapes clue = clue_for_gate(w.flag, 340, 260);
  if (!clue.empty()) s.add_on(last, last, std::move(clue));
  if (w.pickup > 0) s.add(on_frame(pickup(w.pickup, 340, replaced ? 190 : 310), last));
  // What to do with what it freed stands under the title, well clear of
  // the line a close-up under the window writes at its foot, so the two
  // are never read as one.
  if (replaced && !has_clue)
    s.add(on_frame(text("Tap what was inside to take it.", 160, 102, 360, 24, {15, pal::mist, "center"}), last));
  book.add(level_symbol("Win" + std::to_string(w.frame)), s);
}

// ---------------------------------------------------------------- frame

Shapes mill_picture() {
  Shapes s = {rect(0, 0, 800, 480, {"#243a48"}), ellipse(120, 90, 30, 30, {"#f3e9d2"}),
              polygon({{0, 330}, {800, 310}, {800, 480}, {0, 480}}, {moss}),
              polygon({{0, 380}, {800, 360}, {800, 480}, {0, 480}}, {river}),
              rect(300, 170, 220, 170, {timber, ink, 3}),
              polygon({{285, 175}, {410, 95}, {535, 175}}, {"#8c4a3a", ink, 3}),
              rect(390, 270, 40, 70, {pal::dark_hole})};
  for (int i = 0; i < 3; ++i) s.push_back(rect(322 + 64 * fl(i), 200, 30, 34, {amber, ink, 2}));
  // The waterwheel on its axle beside the mill, right of and above the
  // page's buttons (which stand from y 330 up to x 590), clear of them all.
  constexpr float wx = 652, wy = 262, wr = 60;
  s.push_back(line({{520, wy}, {wx, wy}}, timber_dark, 6));
  s.push_back(ellipse(wx, wy, wr, wr, {"", timber_dark, 8}));
  for (int i = 0; i < 8; ++i) {
    const float a = 3.14159f * fl(i) / 4;
    s.push_back(line({{wx, wy}, {wx + wr * std::cos(a), wy + wr * std::sin(a)}}, timber_dark, 5));
  }
  return s;
}

}  // namespace

std::vector<Json> room_background(int room) {
  static const char* const names[] = {"The mill floor", "The granary", "The wheel room", "The miller's loft"};
  static const char* const walls[] = {"#5a4632", "#6a5538", "#3f4e52", "#5a4050"};
  std::vector<Json> s = room_shell(walls[room - 1], timber_dark, names[room - 1]);
  // Floorboards: the joints of the boards, staggered row by row.
  for (int row = 0; row < 6; ++row)
    for (int k = 0; k < 5; ++k) {
      const float x = 60 + 140 * fl(k) + (row % 2 ? 70 : 0), y = 362 + 20 * fl(row);
      s.push_back(line({{x, y + 2}, {x, y + 18}}, "#00000040", 2));
    }
  // High windows under the eaves, with the river and the sky outside.
  for (float x : {392.0f, 500.0f}) {
    s.push_back(rect(x, 8, 72, 40, {"#9fc9d8", timber_dark, 3}));
    s.push_back(rect(x, 32, 72, 16, {river}));
    s.push_back(line({{x + 36, 8}, {x + 36, 48}}, timber_dark, 3));
    s.push_back(line({{x, 28}, {x + 72, 28}}, timber_dark, 2));
  }
  // The great beam overhead, its posts and their braces, and the shelf
  // beam between the rows of things: the mill's frame.
  s.push_back(rect(0, 50, 680, 16, {timber_dark}));
  s.push_back(line({{0, 52}, {680, 52}}, timber, 2));
  // The walls are clad in upright boards.
  for (int k = 1; k < 20; ++k) s.push_back(line({{34 * fl(k), 66}, {34 * fl(k), 300}}, "#00000022", 2));
  s.push_back(rect(0, 204, 680, 16, {timber_dark}));
  s.push_back(line({{0, 205}, {680, 205}}, timber, 2));
  s.push_back(rect(0, 220, 680, 6, {"#00000033"}));
  for (float x : {52.0f, 612.0f}) {
    s.push_back(rect(x, 66, 8, 296, {timber_dark}));
    const float d = x < 300 ? -1.0f : 1.0f;
    s.push_back(polygon({{x + 4, 130}, {x + 4 + 44 * d, 66}, {x + 4 + 34 * d, 66}, {x + 4, 116}}, {timber_dark}));
  }
  // Sacks of meal slumped on the floor: background, dark, low in contrast
  // with the boards and soft-edged, nothing to press.
  for (int i = 0; i < 3; ++i) {
    const float x = 270 + 64 * fl(i) + (room % 2 ? 0 : 70), y = 384 + 8 * fl(i % 2);
    s.push_back(ellipse(x + 26, y + 34, 30, 6, {"#00000030"}));
    s.push_back(polygon({{x + 4, y + 36}, {x, y + 18}, {x + 8, y + 4}, {x + 20, y}, {x + 32, y}, {x + 44, y + 4},
                         {x + 52, y + 18}, {x + 48, y + 36}},
                        {"#4f4436"}));
    s.push_back(line({{x + 18, y + 4}, {x + 34, y + 4}}, "#453b2e", 2));
  }
  if (room == 1) {
    // A spare millstone leaning by the wall: furrowed, with its eye.
    s.push_back(ellipse(560, 420, 58, 40, {"#53524b"}));
    s.push_back(ellipse(560, 420, 46, 31, {"", "#4a4943", 2}));
    for (int k = 0; k < 6; ++k) {
      const float a = 3.14159f * fl(k) / 3;
      s.push_back(line({{560 + 14 * std::cos(a), 420 + 10 * std::sin(a)}, {560 + 52 * std::cos(a + 0.5f), 420 + 36 * std::sin(a + 0.5f)}},
                       "#4a4943", 1.5f));
    }
    s.push_back(ellipse(560, 420, 10, 7, {"#3a3934"}));
  }
  if (room == 2) {
    // A heap of grain run out of the chute above it, where the row ends.
    s.push_back(rect(548, 236, 20, 40, {timber_dark}));
    s.push_back(polygon({{512, 344}, {536, 300}, {558, 282}, {580, 300}, {604, 344}}, {"#a88a4e"}));
    for (int k = 0; k < 5; ++k) s.push_back(ellipse(530 + 14 * fl(k), 330 - 6 * fl(k % 2), 2, 2, {"#7d6535"}));
  }
  if (room == 3) {
    // The mill's gearing, part of its frame and nothing to work: the pit
    // wheel's top rising through a slot in the floor, and the great spur
    // wheel set in the wall round the upright shaft, both in the dull tones
    // of the boards they turn behind, with no hub or rim to look into.
    std::vector<Pt> pit;
    for (const Pt& p : gear_points(590, 436, 56, 47, 16))
      if (p.y < 404) pit.push_back(p);
    std::sort(pit.begin(), pit.end(), [](const Pt& a, const Pt& b) { return a.x < b.x; });
    pit.insert(pit.begin(), Pt{pit.front().x, 404});
    pit.push_back({pit.back().x, 404});
    s.push_back(polygon(pit, {"#3a2a1a"}));
    s.push_back(rect(524, 402, 132, 6, {"#00000040"}));
    const float wy = 266;
    s.push_back(polygon(gear_points(510, wy, 62, 54, 16), {"#39474b"}));
    for (int k = 0; k < 4; ++k) {
      const float a = 3.14159f * fl(k) / 4 + 0.39f;
      s.push_back(line({{510 - 50 * std::cos(a), wy - 50 * std::sin(a)}, {510 + 50 * std::cos(a), wy + 50 * std::sin(a)}},
                       "#00000018", 6));
    }
    s.push_back(rect(502, 220, 16, 142, {"#3b3f3c"}));
    // The shelf beam runs in front of its top: the wheel turns behind the frame.
    s.push_back(rect(440, 204, 140, 16, {timber_dark}));
    s.push_back(line({{440, 205}, {580, 205}}, timber, 2));
  }
  if (room == 4) {
    // Sacks stacked by the wall, dark and soft-edged like those on the floor.
    for (const auto& [x, y] : {std::pair{518.0f, 306.0f}, {562.0f, 306.0f}, {540.0f, 270.0f}})
      s.push_back(round_rect(x, y, 46, 38, 16, {"#54483a"}));
    // The loft's rafters, coming down under the roof.
    s.push_back(polygon({{0, 66}, {90, 66}, {0, 150}}, {"#00000026"}));
    s.push_back(polygon({{680, 66}, {590, 66}, {680, 150}}, {"#00000026"}));
  }
  if (l2::kRoomPickup.frame == room + 1) s.push_back(place(pickup_symbol(l2::kRoomPickup.item), "obj25_0", 612, 396, 1));
  return s;
}

void add_items(Book& book) {
  add_item_symbols(book, l2::GME_TOTAL, item_drawing);
  add_parts(book);
}

void add_window(Book& book) {
  Symbol w(l2::kWindowFrames + 1);
  for (const l2::WindowFrame& f : l2::window_frames()) {
    add_window_frame(book, f);
    w.label("a" + std::to_string(f.frame), f.frame);
    w.add(on_frame(place(level_symbol("Win" + std::to_string(f.frame)), "in_" + std::to_string(f.frame), 0, 0), f.frame));
  }
  w.label("empty", l2::kWindowFrames + 1).stop_every_frame();
  book.add(level_symbol("Window"), w);
}

void add_frame(Book& book) {
  FrameArt art;
  art.items = l2::GME_TOTAL;
  art.leave_question = "Leave Fenwick Mill?";
  art.play_art.add(mill_picture());
  art.play_art.add_all({text("Fenwick Mill", 0, 24, 800, 50, {38, flour, "center", true}),
                        text("The mill door is bolted. Find the way out to the river.", 0, 72, 800, 26,
                             {16, pal::mist, "center"})});
  art.final_art.add(mill_picture());
  art.final_art.add_all({rect(0, 0, 800, 480, {"#0a141b88"}), round_rect(190, 110, 420, 190, 18, {night, amber, 3}),
                         text("Out by the river!", 190, 124, 420, 44, {30, amber, "center", true}),
                         text("Your score", 190, 174, 420, 24, {16, pal::mist, "center"})});
  add_level_frame(book, art);
}

}  // namespace mill

bool write_level2_art(const std::string& dir, Book& levels) {
  Book frame, items, rooms[4];
  mill::add_frame(frame);
  mill::add_window(frame);
  mill::add_items(items);
  mill::add_rooms(rooms);
  bool ok = frame.write(dir + "/level2_frame.json") && items.write(dir + "/level2_items.json");
  for (int k = 0; k < 4 && ok; ++k) ok = rooms[k].write(dir + "/level2_room" + std::to_string(k + 1) + ".json");
  levels.add(level_clip_symbol(), level_clip(static_cast<int>(levels::level2_content().rooms.size())));
  return ok;
}

}  // namespace vm::artgen
