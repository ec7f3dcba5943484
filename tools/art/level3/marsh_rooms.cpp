// The four rooms of Marsh Keep and their zoom shots. Every zone is drawn from
// the level's own tables: the item a place takes shows as a silhouette in its
// slot, what it gives lies inside once it opens, a lock shows as many dials
// as its table has, and a clue shows the code or the order of the lock it
// opens, as that lock's table holds it.

#include <algorithm>
#include <map>

#include "furniture.hpp"
#include "item_kit.hpp"
#include "level_art.hpp"
#include "levels/kit/null_kit.hpp"
#include "levels/level3/level3_content.hpp"
#include "levels/level3/level3_puzzles.hpp"
#include "levels/level3/level3_tables.hpp"
#include "marsh_art.hpp"
#include "marsh_palette.hpp"
#include "palette.hpp"
#include "plan.hpp"
#include "room_kit.hpp"
#include "zone_kit.hpp"

namespace vm::artgen {
namespace {

using Shapes = std::vector<Json>;
namespace l3 = levels::level3;

// ---------------------------------------------------------------- what the tables say

const engine::LevelContent& content() { return levels::level3_content(); }

const std::vector<engine::ZoneTable>& zones() {
  static levels::kit::NullKit kit;
  static const std::vector<engine::ZoneTable> all = content().zones(kit);
  return all;
}

// The item whose use record names zone n, 0 when none.
int item_used_on(int n) {
  for (std::size_t i = 1; i < content().OBJECT_PROC_ARR.size(); ++i)
    for (const engine::UseTarget& t : content().OBJECT_PROC_ARR[i].targets)
      if (t.place == n) return static_cast<int>(i);
  return 0;
}

// The first item zone n offers, 0 when none.
int item_given_by(int n) {
  for (const engine::ZoneTable& z : zones())
    if (z.zoom == n)
      for (const engine::InnerHook& h : z.inner)
        if (!h.pickups.empty()) return h.pickups.front();
  return 0;
}

// The flag an item's use on zone n sets.
int flag_of_use(int n) {
  const int item = item_used_on(n);
  return item ? content().OBJECT_PROC_ARR[static_cast<std::size_t>(item)].targets.front().flag : 0;
}

// The dial lock whose clue the use on zone n gives, if any.
const puzzles::DialLockTable* lock_opened_by(int n) {
  const int f = flag_of_use(n);
  for (const puzzles::DialLockTable& t : l3::puzzles().dial_locks)
    if (f > 0 && t.gate_flag == f) return &t;
  return nullptr;
}

const puzzles::DialLockTable* dial_lock(int n) {
  for (const puzzles::DialLockTable& t : l3::puzzles().dial_locks)
    if (t.zoom == n) return &t;
  return nullptr;
}

// ---------------------------------------------------------------- the things in the rooms

enum class Thing { Chest, Cupboard, Jar, Niche, Crate, Barrel, Strongbox };

struct Place {
  int zoom;
  const char* caption;
  Thing thing;
  float cx, cy;  // where it stands in the room
};

// Zones drawn as one of the things above; the others are drawn by hand below.
constexpr Place kPlaces[] = {
    {1, "Signal box", Thing::Cupboard, 105, 135},   {2, "Iron chest", Thing::Chest, 215, 135},
    {3, "Gear housing", Thing::Crate, 565, 135},    {4, "Strongbox", Thing::Strongbox, 445, 135},
    {5, "Lamp niche", Thing::Niche, 330, 330},      {6, "Scale pan", Thing::Jar, 560, 330},
    {8, "Organ pipes", Thing::Cupboard, 105, 135},  {9, "Heron perch", Thing::Niche, 230, 135},
    {10, "Oil lamp", Thing::Jar, 355, 135},         {11, "Shell basin", Thing::Barrel, 480, 135},
    {12, "Warden's box", Thing::Strongbox, 180, 330}, {13, "Wall safe", Thing::Strongbox, 460, 330},
    {14, "Rope locker", Thing::Chest, 130, 135},    {15, "Flask rack", Thing::Crate, 300, 135},
    {16, "Reed chest", Thing::Chest, 480, 135},     {17, "Candle box", Thing::Jar, 200, 330},
    {18, "Grain bin", Thing::Strongbox, 430, 330},
    {20, "Tiny chest", Thing::Chest, 230, 135},     {22, "Telescope case", Thing::Strongbox, 458, 135},
    {24, "Bone casket", Thing::Barrel, 230, 330},
};

const Place* place_of(int n) {
  for (const Place& p : kPlaces)
    if (p.zoom == n) return &p;
  return nullptr;
}

}  // namespace

std::string place_caption(int zoom) {
  const Place* p = place_of(zoom);
  return p ? p->caption : "lock";
}

namespace {

const char* body_fill(Thing t) {
  switch (t) {
    case Thing::Chest: return marsh::peat;
    case Thing::Cupboard: return marsh::stone_dark;
    case Thing::Jar: return marsh::copper;
    case Thing::Niche: return marsh::stone;
    case Thing::Crate: return marsh::reed_dim;
    case Thing::Barrel: return marsh::peat_dark;
    case Thing::Strongbox: return marsh::verdigris;
  }
  return marsh::stone;
}

// The thing, `s` times its room size (90 x 76), centred on (cx, cy); open,
// its front shows the dark inside.
Shapes thing(Thing t, float cx, float cy, float s, bool open, int lock = 0) {
  const float w = 90 * s, h = 76 * s, x = cx - w / 2, y = cy - h / 2;
  const char* fill = lock ? lock_look(lock).colour : body_fill(t);
  Shapes out;
  switch (t) {
    case Thing::Chest:
      out = {rect(x, y + h * 0.3f, w, h * 0.7f, {fill, marsh::peat_dark, 2 * s}),
             rect(x - 2 * s, y + h * 0.12f, w + 4 * s, h * 0.2f, {marsh::peat_dark, marsh::ink, 2 * s}),
             rect(x + w * 0.44f, y + h * 0.3f, w * 0.12f, h * 0.16f, {marsh::reed})};
      break;
    case Thing::Cupboard:
      out = {rect(x + w * 0.1f, y, w * 0.8f, h, {fill, marsh::ink, 2 * s}),
             line({{cx, y + 4 * s}, {cx, y + h - 4 * s}}, marsh::ink, 2 * s),
             ellipse(cx - 6 * s, cy, 3 * s, 3 * s, {marsh::reed}), ellipse(cx + 6 * s, cy, 3 * s, 3 * s, {marsh::reed})};
      break;
    case Thing::Jar:
      out = {ellipse(cx, cy + h * 0.1f, w * 0.42f, h * 0.42f, {fill, marsh::peat_dark, 2 * s}),
             rect(cx - w * 0.2f, y + h * 0.02f, w * 0.4f, h * 0.16f, {marsh::peat_dark, marsh::ink, 2 * s})};
      break;
    case Thing::Niche:
      out = {rect(x, y, w, h, {fill, marsh::stone_dark, 2 * s}),
             round_rect(x + w * 0.18f, y + h * 0.14f, w * 0.64f, h * 0.72f, 14 * s, {marsh::ink})};
      for (int i = 1; i < 4; ++i)
        out.push_back(line({{x + w * (0.18f + 0.16f * fl(i)), y + h * 0.16f}, {x + w * (0.18f + 0.16f * fl(i)), y + h * 0.84f}},
                           marsh::stone, 3 * s));
      break;
    case Thing::Crate:
      out = box_front(x, y, w, h, fill, marsh::peat_dark);
      for (int i = 1; i < 3; ++i) out.push_back(line({{x, y + h * fl(i) / 3}, {x + w, y + h * fl(i) / 3}}, marsh::peat_dark, 2 * s));
      break;
    case Thing::Barrel:
      out = {round_rect(x + w * 0.12f, y, w * 0.76f, h, 18 * s, {fill, marsh::ink, 2 * s}),
             line({{x + w * 0.12f, y + h * 0.25f}, {x + w * 0.88f, y + h * 0.25f}}, marsh::copper, 3 * s),
             line({{x + w * 0.12f, y + h * 0.75f}, {x + w * 0.88f, y + h * 0.75f}}, marsh::copper, 3 * s)};
      break;
    case Thing::Strongbox:
      out = {rect(x, y, w, h, {fill, marsh::stone_dark, 2 * s}), rect(x + w * 0.08f, y + h * 0.1f, w * 0.84f, h * 0.8f, {"", marsh::stone_dark, 2 * s}),
             round_rect(cx - w * 0.3f, cy - h * 0.16f, w * 0.6f, h * 0.32f, 4 * s, {marsh::ink, marsh::reed, 1.5f * s})};
      {
        // One window per dial of the lock, spread over the dial plate.
        const int dials = lock ? dial_lock(lock)->dials : 3;
        const float step = w * 0.52f / fl(dials), win = step * 0.66f;
        for (int k = 0; k < dials; ++k)
          out.push_back(rect(cx - w * 0.26f + step * fl(k) + (step - win) / 2, cy - h * 0.1f, win, h * 0.2f, {marsh::bone}));
      }
      if (lock)
        for (auto& j : lock_emblem(lock, cx, y + h * 0.2f, 6 * s, marsh::bone, marsh::ink)) out.push_back(std::move(j));
      break;
  }
  if (open) {
    for (auto& j : opening(x + w * 0.2f, y + h * 0.38f, w * 0.6f, h * 0.5f)) out.push_back(std::move(j));
  }
  return out;
}

// The width of a thing's front, `s` times its room size, that a card laid on
// it must keep within.
float front_width(Thing t, float s) {
  switch (t) {
    case Thing::Jar: return 90 * s * 0.84f;
    case Thing::Cupboard: return 90 * s * 0.8f;
    case Thing::Barrel: return 90 * s * 0.76f;
    default: return 90 * s;
  }
}

// The size of a code card of `dials` tiles (code_plate) that fits on the
// thing's front with a margin each side, 40 at most.
float plate_size(Thing t, float s, int dials) {
  return std::min(40.0f, (front_width(t, s) - 24) / code_plate_width(dials, 1));
}

// The name of a thing in the room, under it.
Json caption(const char* name, float cx, float top) { return text(name, cx - 50, top, 100, 18, {11, marsh::bone, "center"}); }

// The closed zoom shot in the room: the thing, and its caption under it.
Shapes in_room(const Place& p, bool open, int item_inside, int lock = 0) {
  Shapes s = thing(p.thing, p.cx, p.cy, 1, open, lock);
  s.push_back(caption(p.caption, p.cx, p.cy + 40));
  // Shut, it wears the mark for a closer look: it is opened in its close-up,
  // not by dropping an item on it here.
  if (!open)
    for (auto& j : magnifier_mark(p.cx + 38, p.cy - 34, 8)) s.push_back(std::move(j));
  if (open && item_inside) s.push_back(room_item(item_inside, p.cx, p.cy + 10, 0.45f));
  return s;
}

// The picture of an item as a slot shows it: a dark hollow of the item's
// shape, each part edged in its own colour, dimmed, so the slot reads as a
// place to put something (a copper key's slot is not a brass one's) and
// never as the item itself lying there.
std::string slot_picture(Book& b, int item) {
  const std::string name = level_symbol("Slot" + std::to_string(item));
  if (b.has(name)) return name;
  Shapes parts = marsh_item(item);
  for (Json& j : parts) {
    const char* key = j.contains("fill") ? "fill" : j.contains("stroke") ? "stroke" : nullptr;
    if (!key) continue;
    const std::string colour = j[key].get<std::string>().substr(0, 7);
    if (j.contains("fill")) j["fill"] = "#07090899";
    j["stroke"] = colour + "8c";
    j["strokeWidth"] = 2;
  }
  return shape_symbol(b, name, std::move(parts));
}

// A slot that shows which item fits: the item's dark hollow in a box.
// It stands on frame `frame` only.
Shapes item_slot(Book& b, int item, float cx, float cy, int frame = 1) {
  return {on_frame(round_rect(cx - 38, cy - 38, 76, 76, 10, {"#00000099", marsh::reed_dim, 2}), frame),
          on_frame(place(slot_picture(b, item), "", cx, cy), frame)};
}

// A child drawn of shapes only, made once under the level's prefix.
Json drawn(Book& b, const std::string& name, Shapes shapes) {
  return place(shape_symbol(b, level_symbol(name), std::move(shapes)), "", 0, 0);
}

// The thing's open look fading in over `fade` and staying to `last`.
void add_open_state(Book& b, Symbol& in, const std::string& name, Shapes open_look, int last, Span fade) {
  in.add(fade_in(shape_symbol(b, level_symbol(name), std::move(open_look)), 0, 0, fade.first, last, fade));
}

// What the thing gave fading in over `fade`. It comes once the open look
// stands whole, so it is never drawn over a front (a dial window, a lid)
// that is still fading out under it.
Json item_shows(int item, float x, float y, Span fade) {
  return animate(pickup_symbol(item), "", fade.first, fade.last, fade,
                 {.x = x, .y = y, .sx = 1.3f, .sy = 1.3f, .alpha = 0}, {.alpha = 1});
}

// ---------------------------------------------------------------- zones after one pattern

// An item used on the close-up: its slot on "a1", the item moving in and the
// thing opening over "a2", and on "a3" what it gave, or the clue it shows.
void item_use_zone(Book& b, const Place& p) {
  const int n = p.zoom, used = item_used_on(n), given = item_given_by(n);
  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add(thing(p.thing, 340, 230, 2.6f, false));
  in.add(drop_area(b, 200, 110, 280, 240));
  in.add(item_slot(b, used, 500, 150));
  // In quarters: the item goes in, the thing opens, what it gave shows.
  const auto quarter = [&](int k) { return anim.first + (anim.last - anim.first) * k / 4; };
  in.add(item_moves_in(used, 500, 150, {anim.first, quarter(2)}));
  add_open_state(b, in, "Open" + std::to_string(n), thing(p.thing, 340, 230, 2.6f, true), last, {quarter(1), quarter(3)});
  in.add(on_frame(hint_line(b, std::string("It takes the thing shown in the slot.")), 1));
  if (given) {
    in.add(item_shows(given, 340, 260, {quarter(3), anim.last}));
    in.add(on_frame(pickup(given, 340, 260), last));
  } else if (const puzzles::DialLockTable* lock = lock_opened_by(n)) {
    const Place* lock_place = place_of(lock->zoom);
    in.add(on_frame(drawn(b, "Clue" + std::to_string(n),
                          code_plate(lock->zoom, lock->solution, 340, 250, plate_size(p.thing, 2.6f, lock->dials))),
                    last));
    in.add(on_frame(hint_line(b, std::string("A code, for the ") + (lock_place ? lock_place->caption : "lock") + "."), last));
  }
  b.add(inner_symbol(n), in);
  add_zoom_shot_with_done(b, n, p.caption, in_room(p, false, 0), in_room(p, true, given));
}

// Item 8 is used inside a hatch of the close-up, opened with a press.
void hatch_zone(Book& b, const Place& p) {
  const int n = p.zoom, used = item_used_on(n), given = item_given_by(n);
  const Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Wait}, {"a3", Kind::Anim}, {"a4", Kind::Wait}});
  Symbol in = plan.symbol();
  const Span anim = plan["a3"];
  const int sub = plan["a2"].first, last = plan.frames();
  in.add(thing(p.thing, 340, 230, 2.6f, false));
  in.add(on_frame(click_spot(b, 300, 196, 80, 70), 1));
  in.add(on_frame(hint_line(b, "A small hatch in the door. Press it."), 1));
  in.add_on(sub, sub, subzoom_frame("Behind the hatch: an empty socket"));
  in.add_on(sub + 1, last, subzoom_frame("Behind the hatch: the fuse sits in its socket"));
  in.add(on_frames(drop_area(b, 250, 130, 180, 200), sub, last));
  in.add(item_slot(b, used, 340, 230, sub));
  in.add(item_moves_in(used, 340, 230, first_half(anim)));
  in.add(on_frames(round_rect(296, 176, 88, 108, 10, {marsh::ink, marsh::reed_dim, 2}), first_half(anim).last + 1, last));
  in.add(on_frames(place(icon_symbol(used), "", 340, 230, 1.4f), first_half(anim).last + 1, last));
  if (given) {
    in.add(item_appears(given, 340, 330, anim));
    in.add(on_frame(pickup(given, 340, 330), last));
  }
  b.add(inner_symbol(n), in);
  add_zoom_shot_with_done(b, n, p.caption, in_room(p, false, 0), in_room(p, true, given));
}

// A lock of dials behind the spot of the close-up: the dials on "a2", the
// door opening over "a3", what lay behind on "a4".
void dial_zone(Book& b, const Place& p) {
  const int n = p.zoom, given = item_given_by(n);
  const puzzles::DialLockTable& lock = *dial_lock(n);
  Symbol in = kLock.symbol();
  const Span panel = kLock["a2"], anim = kLock["a3"];
  const int last = kLock.frames();
  in.add(thing(p.thing, 340, 230, 2.6f, false, n));
  in.add(on_frame(click_spot(b, 250, 180, 180, 100), 1));
  in.add(on_frame(hint_line(b, "A lock of " + std::to_string(lock.dials) + " dials. Press it to look closer."), 1));
  in.add_on(panel.first, panel.last, subzoom_frame("The " + std::string(p.caption) + ": set its " + std::to_string(lock.dials) + " dials"));
  in.add_on(panel.first, panel.last, lock_emblem(n, 340, 140, 18, lock_look(n).colour, marsh::bone));
  const float step = 84, left = 340 - step * fl(lock.dials - 1) / 2;
  for (int k = 1; k <= lock.dials; ++k)
    in.add(on_frames(place(marsh_dial_symbol(n), "c" + std::to_string(k), left + step * fl(k - 1), 240), panel.first,
                     panel.last));
  in.add(on_frames(hint_line(b, "Each press turns a dial on by one.", 360), panel.first, panel.last));
  // The door opens over the first half; what lay behind shows over the second.
  add_open_state(b, in, "Open" + std::to_string(n), thing(p.thing, 340, 230, 2.6f, true, n), last, first_half(anim));
  if (given) {
    in.add(item_shows(given, 340, 260, second_half(anim)));
    in.add(on_frame(pickup(given, 340, 260), last));
  }
  b.add(inner_symbol(n), in);
  add_zoom_shot_with_done(b, n, p.caption, in_room(p, false, 0, n), in_room(p, true, given, n));
}

// ---------------------------------------------------------------- zones of their own

// Where stud k of the gate stands in its sub-zoom, three by three; the chalk
// board marks the same places.
float stud_x(int k) { return 260 + 80 * fl((k - 1) % 3); }
float stud_y(int k) { return 146 + 76 * fl((k - 1) / 3); }

// The gate (zoom shot 7): a horn in its socket wakes nine studs; pressed in
// their order they lift the bar, the close-up closes and the gate opens.
void gate_zone(Book& b) {
  constexpr int n = 7;
  const puzzles::OrderedPressTable& lock = l3::puzzles().ordered_press_locks.front();
  const int used = item_used_on(n);
  const Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}, {"a4", Kind::Wait},
                   {"a5", Kind::Anim}, {"a6", Kind::Wait}});
  Symbol in = plan.symbol();
  const Span wake = plan["a2"], panel = plan["a4"], lift = plan["a5"];
  const int rest = plan["a3"].first, last = plan.frames();
  // The gate stands clear of the hint strip under it; its bar lies across it
  // between the horn's socket and the plate of studs, over nothing to press.
  in.add_all({rect(190, 66, 300, 318, {marsh::peat, marsh::ink, 3}), rect(230, 96, 220, 266, {marsh::peat_dark})});
  in.add(drop_area(b, 190, 66, 300, 318));
  in.add(item_slot(b, used, 340, 136));
  in.add(item_moves_in(used, 340, 136, wake));
  in.add(on_frames(place(icon_symbol(used), "", 340, 136, 1.4f), wake.last + 1, last));  // the horn in its socket
  in.add(on_frame(hint_line(b, "The gate. Its socket is shaped for a horn."), 1));
  const std::string bar = shape_symbol(b, level_symbol("GateBar"), {rect(0, 0, 320, 24, {marsh::stone, marsh::ink, 2})});
  in.add(slide_away(bar, 180, 186, 1, last, lift, 0, -110));
  const std::string studs_plate = level_symbol("GateStuds");
  Shapes plate = {round_rect(250, 222, 180, 140, 10, {marsh::stone_dark, marsh::reed, 2})};
  for (int k = 0; k < 9; ++k) plate.push_back(ellipse(280 + 60 * fl(k % 3), 248 + 44 * fl(k / 3), 12, 12, {marsh::copper}));
  in.add(fade_in(shape_symbol(b, studs_plate, plate), 0, 0, wake.first, last, second_half(wake)));
  in.add(on_frame(click_spot(b, 250, 222, 180, 140), rest));
  in.add(on_frame(hint_line(b, "Nine studs under the horn. Press them to look closer."), rest));
  // The order stands on the chalk board, and the studs count every press as
  // wrong until the board has been read in this game: both are said here.
  in.add_on(panel.first, panel.last, subzoom_frame("Nine studs: their order is on the chalk board"));
  for (int k = 1; k <= lock.buttons; ++k)
    in.add(on_frames(place(marsh_button_symbol(), "c" + std::to_string(k), stud_x(k), stud_y(k)), panel.first,
                     panel.last));
  in.add(on_frames(place(marsh_tally_symbol(), lock.tally, 340, 352), panel.first, panel.last));
  in.add(on_frames(hint_line(b, "Read the chalk board first: until then no press counts.", 384), panel.first, panel.last));
  in.add(on_frame(hint_line(b, "The bar is up."), last));
  b.add(inner_symbol(n), in);

  // The gate in the room stands by the left wall, within x 66..180: right
  // of the left-hand button's place and inside the examine window's card,
  // which hides it wholly as it hides the rest of the room, and left of
  // where the escape card comes to rest, so the gate swinging open stays in
  // view under the escape card. Shut, or open onto the fen. The horn's socket is in the lintel over the leaf;
  // the horn shows there once it is placed, and stays as the gate opens.
  constexpr float gx = 66, frame_w = 112, leaf_y = 238, leaf_w = frame_w - 20, leaf_h = 164;
  const Plan door_plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Wait}, {"a4", Kind::Wait}});
  Symbol door = door_plan.symbol();
  const std::string leaf = leaf_symbol(b, level_symbol("GateLeaf"), leaf_w, leaf_h, marsh::peat, marsh::ink, false);
  door.add(rect(0, 0, leaf_w, leaf_h, {marsh::sky_blue}));
  door.add(polygon({{0, leaf_h - 40}, {leaf_w, leaf_h - 58}, {leaf_w, leaf_h}, {0, leaf_h}}, {marsh::water}));
  door.add(swing_open(leaf, 0, 0, 1, door_plan.frames(), door_plan["a2"]));
  b.add(level_symbol("GateDoor"), door);
  Symbol pic = two_state_picture();
  pic.add_all({rect(gx, 200, frame_w, 206, {marsh::stone_dark, marsh::ink, 3}),
               round_rect(gx + frame_w / 2 - 22, 204, 44, 30, 6, {marsh::ink, marsh::reed_dim, 2})});
  pic.add(on_frame(rect(gx + 10, leaf_y, leaf_w, leaf_h, {marsh::peat, marsh::ink, 2}), 1));
  pic.add(on_frame(rect(gx + 10, leaf_y + 24, leaf_w, 22, {marsh::stone}), 1));
  pic.add(on_frame(place(level_symbol("GateDoor"), "door", gx + 10, leaf_y), 2));
  // Shown by the zone once the horn is placed, on either frame.
  pic.add(on_frames(hidden(place(icon_symbol(used), "horn", gx + frame_w / 2, 219, 0.5f)), 1, 2));
  pic.add(caption("Gate", gx + frame_w / 2, 408));
  pic.add_on(1, 1, magnifier_mark(gx + frame_w - 8, 210, 8));
  b.add(picture_symbol(n), pic);
  add_zoom_shot(b, n, "Gate");
}

// Zoom shot 19: the order of the gate's studs, marked 1 to 4 on a board.
void order_board_zone(Book& b) {
  constexpr int n = 19;
  const puzzles::OrderedPressTable& lock = l3::puzzles().ordered_press_locks.front();
  Symbol in;
  in.label("a1", 1).stop(1);
  in.add(round_rect(220, 90, 240, 260, 12, {marsh::peat, marsh::reed, 3}));
  std::map<int, int> order;  // button -> its press
  for (std::size_t i = 0; i < lock.order.size(); ++i) order[lock.order[i]] = static_cast<int>(i) + 1;
  for (int k = 1; k <= lock.buttons; ++k) {
    const float x = stud_x(k), y = stud_y(k);
    in.add(ellipse(x, y, 24, 24, {marsh::stone_dark, marsh::bone, 2}));
    if (order.count(k)) in.add(text(std::to_string(order[k]), x - 24, y - 20, 48, 40, {30, marsh::lantern, "center", true}));
  }
  in.add(hint_line(b, "Chalked on the board: one, two, three, four."));
  b.add(inner_symbol(n), in);
  Shapes closed = {rect(80, 100, 70, 80, {marsh::peat, marsh::reed, 2})};
  for (int k = 0; k < 9; ++k) closed.push_back(ellipse(95 + 20 * fl(k % 3), 120 + 20 * fl(k / 3), 5, 5, {marsh::bone}));
  closed.push_back(caption("Chalk board", 115, 184));
  for (auto& j : magnifier_mark(146, 102, 8)) closed.push_back(std::move(j));
  add_zoom_shot(b, n, "Chalk board", closed);
}

// Zoom shots 23 and 25: an item to take, nothing to do first.
void offer_zone(Book& b, int n, const char* caption, Shapes closed, Shapes done) {
  const int given = item_given_by(n);
  Symbol in;
  in.label("a1", 1).stop(1);
  in.add(round_rect(200, 110, 280, 240, 14, {marsh::peat_dark, marsh::reed_dim, 2}));
  in.add(pickup(given, 340, 230, 1.6f));
  b.add(inner_symbol(n), in);
  add_zoom_shot_with_done(b, n, caption, std::move(closed), std::move(done));
}

void rope_hook(Book& b) {
  const Shapes hook = {line({{110, 280}, {110, 300}}, marsh::stone, 4), ellipse(110, 304, 8, 6, {"", marsh::stone, 3})};
  Shapes closed = hook, done = hook;
  closed.push_back(room_item(item_given_by(23), 110, 330, 0.6f));
  for (Shapes* s : {&closed, &done}) s->push_back(caption("Hook", 110, 362));
  for (auto& j : magnifier_mark(132, 296, 8)) closed.push_back(std::move(j));
  offer_zone(b, 23, "Hook by the stairs", closed, done);
}

// The cage: it hangs high under its pulley, out of reach, until the winch
// has a cog; then it is down on the floor with the card in it. The lowered
// cage is the picture obj21_0 the winch shows: it covers the raised cage
// with the bare wall behind it.
constexpr float kCageX = 570, kPulleyY = 50, kCageUp = 62, kCageDown = 244;

Shapes cage_at(float top) {
  const float x = kCageX;
  Shapes s = {line({{x, kPulleyY}, {x, top}}, marsh::reed_dim, 3), rect(x - 30, top, 60, 8, {marsh::peat_dark}),
              round_rect(x - 40, top + 8, 80, 90, 10, {"#00000033", marsh::stone, 3})};
  for (float bar : {x - 20, x, x + 20}) s.push_back(line({{bar, top + 8}, {bar, top + 98}}, marsh::stone, 2));
  return s;
}

void cage_zone(Book& b) {
  Shapes closed = cage_at(kCageUp), done = cage_at(kCageDown);
  closed.push_back(caption("Out of reach", kCageX, kCageUp + 100));
  done.push_back(caption("Cage", kCageX, kCageDown + 100));
  // The bare wall where the cage hung, down to where it now stands, so the
  // lowered cage answers a tap anywhere from its pulley to its floor.
  Shapes down = {rect(kCageX - 52, kPulleyY + 8, 104, kCageDown - kPulleyY - 8, {marsh::sky})};
  for (auto& j : done) down.push_back(j);
  // Down, it opens a closer look at the card in it, and wears the mark.
  for (auto& j : magnifier_mark(kCageX + 46, kCageDown + 4, 8)) down.push_back(std::move(j));
  Symbol lowered;
  lowered.add(std::move(down));
  lowered.add(place(icon_symbol(21), "", kCageX, kCageDown + 56, 0.55f));
  b.add(level_symbol("CageDown"), lowered);
  // Hidden until the zone shows it, so the lowered cage never flashes up
  // before the winch has turned.
  closed.push_back(hidden(place(level_symbol("CageDown"), "obj21_0", 0, 0)));
  offer_zone(b, l3::kLateZoom, "Cage", closed, done);
}

// Zoom shot 21: the lantern lights the cupboard; the close-up closes and the
// cupboard door opens in the room on the stone disc.
void cupboard_zone(Book& b) {
  constexpr int n = 21;
  const int used = item_used_on(n);
  Symbol in = kUse.symbol();
  const Span anim = kUse["a2"];
  const int last = kUse.frames();
  in.add(rect(200, 90, 280, 300, {marsh::ink, marsh::stone_dark, 3}));
  in.add(drop_area(b, 200, 90, 280, 300));
  in.add(item_slot(b, used, 340, 240));
  in.add(item_moves_in(used, 340, 240, anim));
  in.add(fade_in(shape_symbol(b, level_symbol("CupboardLight"), {ellipse(340, 240, 120, 120, {"#f0a84855"})}), 0, 0,
                 anim.first, last, second_half(anim)));
  in.add(on_frame(hint_line(b, "Too dark to see. A hook for a lantern."), 1));
  b.add(inner_symbol(n), in);

  // In the room the lantern lights the cupboard from inside. While the door
  // swings open (the game takes no taps then), a warm light spills out of
  // the widening gap and glows round the frame, so something plainly
  // happens; the glow dies down as the door stands open. The disc shows in
  // the light, and its ring and "Take" tag, below the disc, come once it
  // can be taken.
  const Plan door_plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Anim}, {"a4", Kind::Wait}});
  Symbol door = door_plan.symbol();
  const Span swing = door_plan.through("a2", "a3");
  const int door_last = door_plan.frames();
  door.add(rect(0, 0, 90, 90, {marsh::ink}));
  const std::string lit = shape_symbol(b, level_symbol("CupboardLit"),
                                       {rect(0, 0, 90, 90, {"#6b4a22"}), ellipse(45, 40, 40, 36, {"#f0a84888"}),
                                        ellipse(45, 40, 22, 20, {"#ffd79a99"})});
  door.add(fade_in(lit, 0, 0, swing.first, door_last, first_half(swing)));
  const std::string spill = shape_symbol(b, level_symbol("CupboardSpill"),
                                         {round_rect(-7, -7, 104, 104, 12, {"#f0a84844", marsh::lantern, 3})});
  door.add(fade_in(spill, 0, 0, swing.first, first_half(swing).last, first_half(swing)));
  door.add(fade_out(spill, 0, 0, second_half(swing).first + 1, second_half(swing)));
  const int inside = l3::puzzles().doors.back().pickup_item;
  constexpr float kDiscX = 45, kDiscY = 32;
  door.add(on_frames(place(icon_symbol(inside), "", kDiscX, kDiscY, 0.7f), door_plan["a3"].first, door_last - 1));
  Symbol take;
  take.add_all({ellipse(0, 0, 25, 25, {"#f0a84833", marsh::lantern, 3}), place(pickup_symbol(inside), "", 0, 0, 0.7f),
                round_rect(-26, 31, 52, 17, 6, {marsh::ink, marsh::lantern, 1.5f}),
                text("Take", -26, 31, 52, 17, {12, marsh::lantern, "center", true})});
  b.add(level_symbol("CupboardTake"), take);
  door.add(on_frame(place(level_symbol("CupboardTake"), "obj" + std::to_string(inside) + "_0", kDiscX, kDiscY), door_last));
  const std::string leaf = leaf_symbol(b, level_symbol("CupboardLeaf"), 90, 90, marsh::stone_dark, marsh::ink, true);
  door.add(swing_open(leaf, 0, 0, 1, door_last, swing));
  b.add(level_symbol("CupboardDoor"), door);
  Symbol pic = two_state_picture();
  pic.add(rect(300, 110, 100, 100, {marsh::stone, marsh::ink, 3}));
  pic.add(on_frame(rect(305, 115, 90, 90, {marsh::stone_dark, marsh::ink, 2}), 1));
  pic.add(on_frame(place(level_symbol("CupboardDoor"), "door1", 305, 115), 2));
  pic.add(caption("Dark cupboard", 350, 212));
  pic.add_on(1, 1, magnifier_mark(392, 112, 8));
  b.add(picture_symbol(n), pic);
  add_zoom_shot(b, n, "Dark cupboard");
}

// The winch m26 in the room: a cog dropped on its empty axle turns it and
// lowers the cage.
Json winch(Book& b) {
  const Plan plan({{"a1", Kind::Wait}, {"a2", Kind::Anim}, {"a3", Kind::Anim}, {"a4", Kind::Wait}});
  Symbol s = plan.symbol();
  const int used = item_used_on(l3::kRoomTarget), last = plan.frames();
  s.add_all({rect(340, 300, 90, 70, {marsh::peat, marsh::ink, 2}), ellipse(385, 318, 6, 6, {marsh::ink})});
  s.add(drop_area(b, 330, 270, 110, 100));
  s.add(on_frame(round_rect(355, 288, 60, 60, 30, {"#f0a84833", marsh::lantern, 3}), 1));
  s.add(on_frame(keyed(icon_symbol(used), "", {{.frame = 1, .x = 385, .y = 318, .sx = 0.8f, .sy = 0.8f, .alpha = 0.35f}}), 1));
  s.add(on_frame(text("A cog is missing", 330, 372, 110, 18, {11, marsh::lantern, "center", true}), 1));
  s.add(on_frames(keyed(icon_symbol(used), "", {{.frame = plan["a2"].first, .x = 420, .y = 290, .tween = true},
                                                {.frame = plan["a3"].first, .x = 385, .y = 318, .rot = 0, .tween = true},
                                                {.frame = last, .x = 385, .y = 318, .rot = 180}}),
                  plan["a2"].first, last));
  s.add(on_frames(caption("Winch", 385, 372), plan["a2"].first, last));
  b.add(level_symbol("Winch"), s);
  return place(level_symbol("Winch"), "m26", 0, 0);
}

// ---------------------------------------------------------------- rooms

struct RoomLook {
  const char* wall;
  const char* floor;
  const char* name;
};
constexpr RoomLook kRooms[] = {{marsh::stone_dark, marsh::peat_dark, "Gatehouse"},
                               {marsh::fen, marsh::peat, "Great hall"},
                               {marsh::peat_dark, marsh::stone_dark, "Store room"},
                               {marsh::sky, marsh::stone_dark, "Tower top"}};

}  // namespace

void add_marsh_room(Book& b, int room) {
  const engine::RoomRange& range = content().rooms.at(static_cast<std::size_t>(room - 1));
  for (int n = range.first; n <= range.last; ++n) {
    if (n == 7) gate_zone(b);
    else if (n == 19) order_board_zone(b);
    else if (n == 21) cupboard_zone(b);
    else if (n == 23) rope_hook(b);
    else if (n == l3::kLateZoom) cage_zone(b);
    else if (n == 1) hatch_zone(b, *place_of(n));
    else if (dial_lock(n)) dial_zone(b, *place_of(n));
    else item_use_zone(b, *place_of(n));
  }
  const RoomLook& look = kRooms[room - 1];
  std::vector<Json> background = room_shell(look.wall, look.floor, look.name);
  for (int extra : range.extra_zones)
    if (extra == l3::kRoomTarget) {
      // The winch's rope, up the wall and over the pulley to the cage.
      background.push_back(line({{430, 312}, {510, 312}, {510, kPulleyY}, {kCageX, kPulleyY}}, marsh::reed_dim, 2));
      background.push_back(rect(496, kPulleyY - 12, 130, 6, {marsh::peat_dark}));
      background.push_back(ellipse(kCageX, kPulleyY, 8, 8, {marsh::stone, marsh::ink, 2}));
      background.push_back(winch(b));
    }
  add_room_clip(b, room, std::move(background), range.first, range.last);
}

}  // namespace vm::artgen
