// Fenwick Mill's rooms and zoom shots, drawn from the level's zone tables:
// each zone's labels, waits, animations, spots, drop areas, pick-ups and
// puzzle panels come from its script, its look (what it is and where it
// stands) from the table below, and the clue of every lock is drawn in the
// close-up whose task sets the lock's gate flag.
//
// A zoom-shot clip m<n> has four frames: "a1" the thing closed where it
// stands in the room, "a2" the close-up holding the inner clip m<n>_1, "a3"
// done (open, the pictures of its items inside) and "a4" a stage between
// (awake, glowing). Zoom shot 19 is the mill's door: its "a1" is the room
// picture m19_2 with the door in it.

#include <algorithm>
#include <map>
#include <string>

#include "furniture.hpp"
#include "glyphs.hpp"
#include "item_kit.hpp"
#include "level_art.hpp"
#include "levels/kit/null_kit.hpp"
#include "levels/level2/level2_content.hpp"
#include "levels/level2/level2_tables.hpp"
#include "mill_parts.hpp"
#include "mill_rooms.hpp"
#include "palette.hpp"
#include "platform/geometry.hpp"
#include "room_kit.hpp"
#include "zone_kit.hpp"

namespace vm::artgen::mill {
namespace {

namespace l2 = levels::level2;

enum class Kind { Cupboard, Chest, LockBox, BellBox, TileFrame, Ledge, Door, Hatch, Trapdoor };

struct Look {
  const char* caption;
  Kind kind;
  const char* colour;
};

// By zoom shot, 1 first.
const Look kLooks[] = {
    {"Flour bin", Kind::Chest, timber},          {"Grain safe", Kind::LockBox, iron},
    {"Tool chest", Kind::Chest, timber_light},   {"Sack hoist box", Kind::Cupboard, timber},
    {"Ledger box", Kind::LockBox, "#5a4a6a"},    {"Bell box", Kind::BellBox, timber_dark},
    {"Sluice bell", Kind::BellBox, river_dark},  {"Meal hopper", Kind::Hatch, timber_light},
    {"Miller's casket", Kind::LockBox, "#6a3b2e"}, {"Lantern niche", Kind::Cupboard, "#4e5b3a"},
    {"Sack cart", Kind::Chest, "#7a5a3a"},       {"Tithe box", Kind::LockBox, "#4a5a6a"},
    {"Seed cabinet", Kind::LockBox, moss},       {"Window ledge", Kind::Ledge, timber_light},
    {"Scale pan", Kind::Hatch, "#7d6a3a"},       {"Water clock", Kind::Cupboard, river},
    {"Coin drawer", Kind::LockBox, "#6a5a2a"},   {"Lamp board", Kind::LockBox, "#3a4a5a"},
    {"Mill door", Kind::Door, timber_dark},      {"Gear housing", Kind::Cupboard, iron},
    {"Tile mosaic", Kind::TileFrame, "#5b4a3a"}, {"Wheel lock", Kind::LockBox, "#4a3a5a"},
    {"Shaft box", Kind::Chest, "#5a6a4a"},       {"Cog safe", Kind::LockBox, "#5a3a3a"},
    {"Pattern chest", Kind::LockBox, "#3a5a5a"}, {"Oil cupboard", Kind::Cupboard, "#6a4a2a"},
    {"Loft hatch", Kind::Trapdoor, timber},         {"Bed chest", Kind::LockBox, "#6a3a4a"},
    {"Wardrobe", Kind::Cupboard, timber_light},  {"Wall niche", Kind::Cupboard, "#5a5a4a"},
    {"Music box", Kind::Chest, "#7a4a5a"},       {"Writing desk", Kind::Chest, timber},
    {"Twin safe", Kind::LockBox, iron},          {"Picture puzzle", Kind::TileFrame, "#4a4a6a"},
    {"Lamp grid", Kind::LockBox, "#2f3f4f"},     {"Four bells", Kind::BellBox, "#5a4a2a"},
};

const Look& look(int n) { return kLooks[n - 1]; }

constexpr int kAnim = 12;  // frames of an animation: 0.4 s

// Where zoom shot n stands in its room: five places in two rows.
Rect slot(int n) {
  const int room = engine::room_of(levels::level2_content(), n);
  const int i = n - l2::kRooms[room - 1].first;
  return {66 + 112 * fl(i % 5), 84 + 150 * fl(i / 5), 92, 110};
}

// The wall a close-up's thing stands against.
constexpr const char* kCloseUpWall = "#2a2218";
// The close-up's thing, large.
constexpr Rect kBig{190, 96, 300, 230};
// Where the socket of the item a zoom shot takes stands, on the close-up
// and in a sub-zoom alike.
constexpr Point kSocket{340, 236};

// ---------------------------------------------------------------- things

Shapes keyhole(float cx, float cy, float s) {
  return {ellipse(cx, cy, 5 * s, 5 * s, {brass, pal::brass_dark, 1.5f}),
          polygon({{cx - 2.5f * s, cy + 2 * s}, {cx + 2.5f * s, cy + 2 * s}, {cx + 4 * s, cy + 11 * s}, {cx - 4 * s, cy + 11 * s}},
                  {pal::dark_hole})};
}

// Whether a key opens zoom shot n: only then does it show a keyhole, so a
// socket for a cog or a bottle is never taken for the lock.
bool opens_by_key(int n) {
  const l2::ItemUse* use = l2::use_on_zoom(n);
  return use && is_key(use->item);
}

// The label zoom shot n's close-up waits on first for something of the
// player's: its item's socket, or the panel of its lock (dials, bells,
// tiles). Empty when it has neither.
std::string lock_panel_label(int n);

// Whether the close-up of zoom shot n first shows the socket of an item
// (before any lock of it): then the thing stands in the room as that flat
// front with the socket in it, as the close-up draws it.
bool shows_socket_first(int n) {
  const l2::ItemUse* use = l2::use_on_zoom(n);
  if (!use) return false;
  static levels::kit::NullKit kit;
  static const auto zones = levels::level2_content().zones(kit);
  const std::string panel = lock_panel_label(n);
  for (const engine::InnerHook& h : zones[static_cast<std::size_t>(n - 1)].inner) {
    if (h.label == use->label) return true;
    if (!panel.empty() && h.label == panel) return false;
  }
  return false;
}

// The face of zoom shot n's lock, small, on a brass plate of width w centred
// at (cx, cy): a square for each digit dial, a round lamp for each lamp
// dial (in the rows the close-up sets them in), a bell for each bell, the tiles as
// they start. The room and the cover of a lock looked at closer draw it, so
// what the player sees from across the room is what the close-up shows.
Shapes lock_face(int n, float cx, float cy, float w) {
  const auto& p = l2::puzzles();
  enum class Part { Dial, Lamp, Bell, Tile } part = Part::Dial;
  int count = 0, per_row = 6;
  std::vector<int> tiles;
  if (auto d = levels::kit::by_zoom(p.dial_locks, n)) {
    count = d->dials, per_row = dials_per_row(n, count);
    if (dial_positions(d->solution) == 2) part = Part::Lamp;
  }
  if (levels::kit::by_zoom(p.two_stage_locks, n)) count = 2;
  if (auto o = levels::kit::by_zoom(p.ordered_press_locks, n)) part = Part::Bell, count = o->buttons;
  if (auto t = levels::kit::by_zoom(p.swap_tiles, n))
    part = Part::Tile, tiles = t->start_frames, count = static_cast<int>(tiles.size());
  if (count == 0) return {};
  per_row = std::min(count, per_row);
  const int rows = (count + per_row - 1) / per_row;
  const float cell = std::min(w / (fl(per_row) + 0.5f), 0.45f * w), h = cell * (fl(rows) + 0.5f);
  Shapes s = {round_rect(cx - w / 2, cy - h / 2, w, h, cell / 4, {brass, pal::brass_dark, 2})};
  for (int k = 0; k < count; ++k) {
    const int row = k / per_row, col = k % per_row, in_row = std::min(per_row, count - row * per_row);
    const float x = cx - cell * fl(in_row) / 2 + cell / 2 + cell * fl(col);
    const float y = cy - cell * fl(rows) / 2 + cell / 2 + cell * fl(row), a = cell * 0.36f;
    switch (part) {
      case Part::Dial:
        s.push_back(rect(x - a, y - a, 2 * a, 2 * a, {flour, ink, 1.5f}));
        break;
      case Part::Lamp:
        for (auto& j : lamp(false, x, y, a)) s.push_back(std::move(j));
        break;
      case Part::Bell:
        s.push_back(polygon({{x - a, y + a * 0.8f}, {x - a * 0.6f, y - a * 0.5f}, {x, y - a}, {x + a * 0.6f, y - a * 0.5f},
                             {x + a, y + a * 0.8f}},
                            {amber, ink, 1.5f}));
        break;
      case Part::Tile:
        s.push_back(rect(x - a * 1.2f, y - a * 1.2f, 2.4f * a, 2.4f * a, {flour, timber_dark, 1}));
        for (auto& j : tile_picture(tiles[static_cast<std::size_t>(k)], x, y, 2.4f * a)) s.push_back(std::move(j));
        break;
    }
  }
  return s;
}

// What a closer look will show, under a magnifying glass: the item that
// goes in there, dimmed under the lens, with the glass's handle and glint,
// so it never reads as a socket that takes the item here.
std::string lens_symbol(Book& b, int item) {
  const std::string name = level_symbol("Lens" + std::to_string(item));
  if (b.has(name)) return name;
  Shapes s = {line({{22, 22}, {46, 46}}, amber, 10), ellipse(0, 0, 32, 32, {pal::navy})};
  for (auto& j : item_drawing(item)) s.push_back(std::move(j));
  s.push_back(ellipse(0, 0, 32, 32, {"#1d2a2f99", amber, 6}));
  s.push_back(ellipse(-12, -12, 9, 7, {"#f3e9d288"}));
  return shape_symbol(b, name, s);
}

// A flat front, framed, as the cover of a thing is drawn in its close-up.
Shapes flat_front(const Look& l, const Rect& r) {
  const float in = r.w * 10 / kBig.w;
  return {rect(r.x, r.y, r.w, r.h, {l.colour, ink, 2}), rect(r.x + in, r.y + in, r.w - 2 * in, r.h - 2 * in, {"", ink, 1})};
}

// The thing closed, in the box r: a look that says it can be opened.
Shapes closed_thing(int n, const Rect& r) {
  const Look& l = look(n);
  const float s = r.w / 92;
  Shapes out = {rect(r.x + 4, r.y + 6, r.w, r.h, {pal::shadow})};
  switch (l.kind) {
    case Kind::Cupboard:
      if (shows_socket_first(n)) {
        for (auto& j : flat_front(l, r)) out.push_back(std::move(j));
        break;
      }
      out.push_back(rect(r.x, r.y, r.w, r.h, {l.colour, ink, 2}));
      out.push_back(line({{r.x + r.w / 2, r.y + 6}, {r.x + r.w / 2, r.y + r.h - 6}}, ink, 2));
      if (opens_by_key(n))
        for (auto& j : keyhole(r.x + r.w / 2 + 8 * s, r.y + r.h / 2 - 6 * s, s)) out.push_back(std::move(j));
      break;
    case Kind::Chest:
    case Kind::Hatch:
      out.push_back(rect(r.x, r.y + r.h * 0.3f, r.w, r.h * 0.7f, {l.colour, ink, 2}));
      out.push_back(rect(r.x - 3 * s, r.y + r.h * 0.18f, r.w + 6 * s, r.h * 0.16f, {timber_light, ink, 2}));
      out.push_back(rect(r.x + r.w / 2 - 10 * s, r.y + r.h * 0.4f, 20 * s, 16 * s, {brass, pal::brass_dark, 1.5f}));
      break;
    case Kind::Trapdoor: {
      // A hatch in the wall: a planked leaf in a heavy frame, hung on two
      // strap hinges, with an iron ring to pull it by.
      out.push_back(rect(r.x, r.y, r.w, r.h, {timber_dark, ink, 2}));
      const Rect leaf{r.x + 6 * s, r.y + 6 * s, r.w - 12 * s, r.h - 12 * s};
      out.push_back(rect(leaf.x, leaf.y, leaf.w, leaf.h, {l.colour, ink, 2}));
      for (int k = 1; k < 4; ++k)
        out.push_back(line({{leaf.x + leaf.w * fl(k) / 4, leaf.y + 2}, {leaf.x + leaf.w * fl(k) / 4, leaf.bottom() - 2}}, ink, 1.5f));
      for (float y : {leaf.y + leaf.h * 0.12f, leaf.bottom() - leaf.h * 0.2f})
        out.push_back(rect(leaf.x - 2 * s, y, leaf.w * 0.45f, 6 * s, {pal::iron, ink, 1.5f}));
      const float ring_y = leaf.y + leaf.h * 0.22f;
      out.push_back(rect(leaf.x + leaf.w / 2 - 3 * s, ring_y - 9 * s, 6 * s, 5 * s, {pal::iron, ink, 1}));
      out.push_back(ellipse(leaf.x + leaf.w / 2, ring_y, 7 * s, 7 * s, {"", pal::iron, 3 * s}));
      break;
    }
    case Kind::LockBox:
    case Kind::BellBox:
    case Kind::TileFrame:
      // A lock shows the face its close-up shows first: the item's socket
      // in a flat front, or its dials, bells or tiles.
      if (shows_socket_first(n)) {
        for (auto& j : flat_front(l, r)) out.push_back(std::move(j));
        break;
      }
      out.push_back(rect(r.x, r.y, r.w, r.h, {l.colour, ink, 2}));
      for (auto& j : lock_face(n, r.x + r.w / 2, r.y + r.h * 0.52f, r.w * 0.8f)) out.push_back(std::move(j));
      break;
    case Kind::Ledge:
      out.push_back(rect(r.x, r.y, r.w, r.h * 0.75f, {river_dark, ink, 2}));
      out.push_back(line({{r.x + r.w / 2, r.y}, {r.x + r.w / 2, r.y + r.h * 0.75f}}, ink, 2));
      out.push_back(rect(r.x - 6 * s, r.y + r.h * 0.75f, r.w + 12 * s, r.h * 0.12f, {timber_light, ink, 2}));
      break;
    case Kind::Door: {
      // Taller than the things beside it, but never above the close-up's frame.
      const float top = std::max(r.y - r.h * 0.2f, 60.0f);
      out.push_back(rect(r.x, top, r.w, r.y + r.h - top, {l.colour, ink, 3}));
      // Its lock's plate, a window per dial, above the handle.
      for (auto& j : lock_face(n, r.x + r.w / 2, r.y + r.h * 0.3f, r.w * 0.8f)) out.push_back(std::move(j));
      break;
    }
  }
  // A lock carries its sign, the one its clue card shows, large enough for
  // its badge's outline to read across the room.
  for (auto& j : lock_emblem(n, r.x + r.w - 15 * s, r.y + 15 * s, 22 * s)) out.push_back(std::move(j));
  return out;
}

// The thing open in the box r: a dark inside, its cover standing open
// beside it, turned on its hinge (not squashed), so it reads as opened.
Shapes open_thing(const Look& l, const Rect& r, bool hinge_left = false) {
  const float s = r.w / 92;
  Shapes out = {rect(r.x, r.y, r.w, r.h, {l.colour, ink, 2})};
  out.push_back(rect(r.x + 6 * s, r.y + 6 * s, r.w - 12 * s, r.h - 12 * s, {pal::dark_hole, ink, 1}));
  out.push_back(rect(r.x + 6 * s, r.y + 6 * s, r.w - 12 * s, (r.h - 12 * s) * 0.2f, {"#00000066"}));
  // Things by the room's right edge open to the left, away from the arrow.
  const float hinge = hinge_left ? r.x : r.x + r.w, depth = hinge_left ? -16 * s : 16 * s;
  out.push_back(polygon({{hinge, r.y}, {hinge + depth, r.y + 8 * s}, {hinge + depth, r.y + r.h + 8 * s}, {hinge, r.y + r.h}},
                        {l.colour, ink, 2}));
  if (l.kind == Kind::Trapdoor) {
    // The way up stands open: a ladder climbing out of sight in the dark.
    const float x0 = r.x + r.w * 0.32f, x1 = r.x + r.w * 0.68f, top = r.y + 6 * s, foot = r.bottom() - 6 * s;
    out.push_back(line({{x0, top}, {x0, foot}}, timber_light, 3 * s));
    out.push_back(line({{x1, top}, {x1, foot}}, timber_light, 3 * s));
    for (float y = top + 10 * s; y < foot; y += 16 * s) out.push_back(line({{x0, y}, {x1, y}}, timber_light, 2.5f * s));
  }
  return out;
}


// The cover that goes when the thing opens: a leaf over the box r.
std::string cover_symbol(Book& b, int n, const Rect& r, bool looked_at_closer) {
  const Look& l = look(n);
  Shapes s = {rect(0, 0, r.w, r.h, {l.colour, ink, 3}), rect(10, 10, r.w - 20, r.h - 20, {"", ink, 1.5f})};
  const bool lock = l.kind == Kind::LockBox || l.kind == Kind::BellBox || l.kind == Kind::TileFrame ||
                    (l.kind == Kind::Door && !lock_face(n, 0, 0, 1).empty());
  if (lock && looked_at_closer && l.kind != Kind::TileFrame) {
    // The lock's face, to be looked at closer: what the sub-zoom shows, small.
    for (auto& j : lock_face(n, r.w / 2, r.h / 2, r.w * 0.5f)) s.push_back(std::move(j));
  }
  // A lock whose dials or bells stand on the cover keeps it plain under
  // them; a thing that takes an item, a key among them, shows only the
  // socket the close-up draws on it (or the lens over it), never a keyhole
  // of its own beside it, so there is one place to drop the item.
  // A lock looked at in a sub-zoom shows its sign in the cover's corner,
  // as on its clue card; one whose parts are on the cover shows it over them.
  if (looked_at_closer)
    for (auto& j : lock_emblem(n, r.w - 28, 28, 30)) s.push_back(std::move(j));
  return shape_symbol(b, level_symbol("Cover" + std::to_string(n)), s);
}


// ---------------------------------------------------------------- timelines

struct Span2 {
  int first = 1, last = 1;
};

struct Timeline {
  std::vector<std::pair<std::string, Span2>> spans;
  std::map<std::string, bool> anim;
  int frames = 0;

  explicit Timeline(const std::vector<engine::InnerHook>& hooks) {
    for (const engine::InnerHook& h : hooks) add(h.label, h.plays_on);
  }
  Timeline() = default;
  void add(const std::string& label, bool plays_on) {
    const int first = frames + 1;
    frames += plays_on ? kAnim : 1;
    spans.push_back({label, {first, frames}});
    anim[label] = plays_on;
  }
  Span2 operator[](const std::string& label) const {
    for (const auto& [l, s] : spans)
      if (l == label) return s;
    return {0, -1};
  }
  Symbol symbol() const {
    Symbol s(frames);
    for (const auto& [l, span] : spans) {
      s.label(l, span.first);
      if (!anim.at(l)) s.stop(span.first);
    }
    return s;
  }
};

// ---------------------------------------------------------------- puzzle parts

void add_dials(Symbol& in, const std::string& symbol, int zoom, int n, Span2 on) {
  const int per_row = dials_per_row(zoom, n), rows = (n + per_row - 1) / per_row;
  const float step = per_row > 5 && !lock_in_sub_zoom(zoom) ? 48 : 56;
  for (int k = 0; k < n; ++k) {
    const int row = k / per_row, col = k % per_row;
    const int in_row = std::min(per_row, n - row * per_row);
    const float x = 340 - step * fl(in_row) / 2 + step / 2 + step * fl(col);
    const float y = rows > 1 ? 214 + 56 * fl(row) : 236;
    in.add(on_frames(place(symbol, "c" + std::to_string(k + 1), x, y), on.first, on.last));
  }
}

// The tile panel stands inside the frame of its thing (kBig, rimmed 10 in):
// the picture to make on a card at the top, the tiles in rows below it.
void add_tiles(Symbol& in, const puzzles::SwapTilesTable& t, Span2 on) {
  const int n = static_cast<int>(t.start_frames.size());
  const int pictures = std::max(*std::max_element(t.targets.begin(), t.targets.end()),
                                *std::max_element(t.start_frames.begin(), t.start_frames.end()));
  const int per_row = n > 6 ? 6 : n, rows = (n + per_row - 1) / per_row;
  const float card_top = kBig.y + 16;
  // The picture to make, small, above the tiles.
  Shapes ref;
  for (int k = 0; k < n; ++k) {
    const int row = k / per_row, col = k % per_row;
    for (auto& j : tile_picture(t.targets[static_cast<std::size_t>(k)], 340 - 15 * fl(per_row) + 15 + 30 * fl(col),
                                card_top + 40 + 28 * fl(row), 26))
      ref.push_back(std::move(j));
  }
  const float ref_h = 28 * fl(rows) + 32;
  in.add_on(on.first, on.last, clue_card(340 - 15 * fl(per_row) - 20, card_top, 30 * fl(per_row) + 40, ref_h, "make the picture", ref));
  // Six in a row are drawn smaller, so the row keeps clear of the frame.
  const float scale = per_row > 5 ? 0.9f : 1.0f, step = per_row > 5 ? 44 : 58;
  // The first row stands where it always stood, the second close under it.
  const float first_row = 240;
  for (int k = 0; k < n; ++k) {
    const int row = k / per_row, col = k % per_row;
    const float x = 340 - step * fl(per_row) / 2 + step / 2 + step * fl(col);
    in.add(on_frames(place(tile_symbol(pictures), "m" + std::to_string(k + 1), x, first_row + (44 * scale + 6) * fl(row), scale),
                     on.first, on.last));
  }
}

std::string lock_panel_label(int n) {
  const auto& p = l2::puzzles();
  if (auto d = levels::kit::by_zoom(p.dial_locks, n)) return d->panel_label;
  if (auto s = levels::kit::by_zoom(p.two_stage_locks, n)) return s->panel_label;
  if (auto o = levels::kit::by_zoom(p.ordered_press_locks, n)) return o->panel_label;
  if (auto s = levels::kit::by_zoom(p.swap_tiles, n)) return s->success_label;
  return "";
}

void add_puzzle(Book& b, Symbol& in, int n, const Timeline& t) {
  const auto& p = l2::puzzles();
  // The lock's sign over its dials or bells, as its clue card shows it.
  std::string panel_label;
  if (auto d = levels::kit::by_zoom(p.dial_locks, n)) panel_label = d->panel_label;
  if (auto s = levels::kit::by_zoom(p.two_stage_locks, n)) panel_label = s->panel_label;
  if (auto o = levels::kit::by_zoom(p.ordered_press_locks, n)) panel_label = o->panel_label;
  if (!panel_label.empty()) {
    const Span2 on = t[panel_label];
    in.add_on(on.first, on.last, lock_emblem(n, 340, 152, 34));
  }
  if (auto d = levels::kit::by_zoom(p.dial_locks, n)) add_dials(in, dial_symbol(d->solution), n, d->dials, t[d->panel_label]);
  if (auto s = levels::kit::by_zoom(p.two_stage_locks, n)) {
    const Span2 on = t[s->panel_label];
    // Under the first dial, what stays once it is fixed: its number, set.
    // Once set the first dial is fixed: its number stays, ringed in green
    // under the lit lamp.
    Shapes fixed = dial_face({9}, s->first_target, 0, 0, 44);
    fixed.push_back(round_rect(-22, -22, 44, 44, 8, {"", "#8fd694", 3}));
    in.add(on_frames(place(shape_symbol(b, level_symbol("DialFixed"), fixed), "", 270, 250), on.first, on.last));
    in.add_on(on.first, on.last, {text("1st dial", 220, 276, 100, 18, {13, amber, "center", true}),
                                  text("2nd dial", 360, 276, 100, 18, {13, amber, "center", true})});
    in.add(on_frames(place(level_symbol("DialDigit"), "c1", 270, 250), on.first, on.last));
    in.add(on_frames(place(level_symbol("DialDigit"), "c2", 410, 250), on.first, on.last));
    in.add(on_frames(place(indicator_symbol(), s->first_indicator, 270, 196), on.first, on.last));
    in.add(on_frames(place(indicator_symbol(), s->second_indicator, 410, 196), on.first, on.last));
  }
  if (auto o = levels::kit::by_zoom(p.ordered_press_locks, n)) {
    const Span2 on = t[o->panel_label];
    for (int k = 1; k <= o->buttons; ++k) {
      const float x = o->buttons == 1 ? 340 : 340 - 45 * fl(o->buttons) + 45 + 90 * fl(k - 1);
      in.add(on_frames(place(bell_symbol(o->buttons == 1 ? 0 : k), "c" + std::to_string(k), x, o->buttons == 1 ? 224 : 232),
                       on.first, on.last));
    }
    if (!o->tally.empty())
      in.add(on_frames(place(tally_symbol(static_cast<int>(o->order.size())), o->tally, 340, 286), on.first, on.last));
  }
  if (auto s = levels::kit::by_zoom(p.swap_tiles, n)) {
    // The tile panel is the label whose hook arms the tiles: the wait before the success label.
    std::string panel;
    for (std::size_t i = 1; i < t.spans.size(); ++i)
      if (t.spans[i].first == s->success_label) panel = t.spans[i - 1].first;
    add_tiles(in, *s, t[panel]);
  }
}

// The flags the zone's own steps set: its item's use and its hooks.
std::vector<int> flags_set(const engine::ZoneTable& z) {
  std::vector<int> flags;
  if (const l2::ItemUse* use = l2::use_on_zoom(z.zoom)) flags.push_back(use->flag);
  for (const engine::InnerHook& h : z.inner)
    if (h.set_flag > 0) flags.push_back(h.set_flag);
  return flags;
}

bool has_clue(const engine::ZoneTable& z) {
  for (int f : flags_set(z))
    if (!clue_for_gate(f, 0, 0).empty()) return true;
  return false;
}

std::string hint_for(const engine::ZoneTable& z, const engine::InnerHook& h) {
  const auto& p = l2::puzzles();
  if (h.click == engine::Click::SubZoom)
    return l2::use_on_zoom(z.zoom) ? "Look closer: something fits in here." : "Look closer: press the lock. Its card bears its sign.";
  if (auto tiles = h.then ? levels::kit::by_zoom(p.swap_tiles, z.zoom) : std::nullopt) {
    const bool any = tiles->neighbours.front().size() + 1 == tiles->start_frames.size();
    return any ? "Press a tile, then any other to swap them." : "Press a tile, then one beside it to swap them.";
  }
  if (auto o = h.then ? levels::kit::by_zoom(p.ordered_press_locks, z.zoom) : std::nullopt)
    return o->buttons == 1 ? "Ring the bell as often as the card with this sign says."
                           : "Ring the bells in the order of the card with this sign.";
  if (h.then && levels::kit::by_zoom(p.two_stage_locks, z.zoom))
    return "Set the 1st dial, then the 2nd, as the card with this sign says.";
  if (h.then) return "Set the dials as the card with this sign shows.";
  if (const l2::ItemUse* use = l2::use_on_zoom(z.zoom); use && h.label == use->label)
    return "Something fits the socket: drag it here from your panel.";
  if (h.pickups.empty() && !h.plays_on && h.lock != engine::Lock::Off && &h == &z.inner.front())
    return "Something is missing here.";
  return "";
}

// ---------------------------------------------------------------- one zone

void add_zone(Book& b, const engine::ZoneTable& z) {
  const int n = z.zoom;
  const Look& l = look(n);
  const Rect r = slot(n);
  Timeline t(z.inner);
  Symbol in = t.symbol();
  const int last = t.frames;
  const std::string final_label = z.inner.back().label;

  // The sub-zoom: from the spot's label to the label that ends it.
  Span2 sub{0, -1};
  for (std::size_t i = 0; i < z.inner.size(); ++i) {
    if (z.inner[i].click != engine::Click::SubZoom) continue;
    sub.first = t[z.inner[i].click_label].first;
    sub.last = last;
    for (std::size_t j = i + 1; j < z.inner.size(); ++j)
      if (z.inner[j].end_subzoom) {
        sub.last = t[z.inner[j].label].first - 1;
        break;
      }
  }
  // The thing opens over the last animation before the final wait.
  Span2 opening{0, -1};
  for (const auto& [label, span] : t.spans)
    if (t.anim.at(label)) opening = span;
  const int open_from = opening.last >= opening.first ? opening.first : 1;

  if (l.kind != Kind::Ledge) {
    // Once open, the closed thing drawn behind the close-up (its lid's or
    // door's ends, its handle, its plate) is painted out with the wall, so
    // no part of the shut front stays beside the open one.
    in.add_on(open_from, last, {rect(kBig.x - 16, 56, kBig.w + 32, kBig.bottom() + 12 - 56, {kCloseUpWall}),
                                rect(kBig.x + 4, kBig.y + 6, kBig.w, kBig.h, {pal::shadow})});
    in.add_on(open_from, last, open_thing(l, kBig));
  }
  if (opening.last >= opening.first) {
    const std::string cover = cover_symbol(b, n, kBig, sub.last >= sub.first);
    in.add(animate(cover, "", 1, opening.last, {opening.first, opening.last}, {.x = kBig.x, .y = kBig.y, .alpha = 1},
                   {.x = kBig.x, .y = kBig.y - 40, .alpha = 0}));
  } else if (l.kind == Kind::Ledge) {
    in.add(rect(kBig.x - 20, kBig.y + kBig.h - 30, kBig.w + 40, 30, {timber_light, ink, 2}));
  }
  // Every animation shows the thing giving way where its lock or socket is.
  for (const auto& [label, span] : t.spans)
    if (t.anim.at(label))
      in.add(animate(give_symbol(), "", span.first, span.last, {span.first, span.last},
                     {.x = kSocket.x, .y = kSocket.y, .sx = 0.8f, .sy = 0.8f, .alpha = 1},
                     {.x = kSocket.x, .y = kSocket.y, .sx = 1.4f, .sy = 1.4f, .alpha = 0}));
  // The clue this zone's task uncovers, on its last wait, lying inside the
  // open thing below the shade under its inner rim.
  const Span2 end = t[final_label];
  const float in_scale = kBig.w / 92;
  const float below_rim = kBig.y + 6 * in_scale + (kBig.h - 12 * in_scale) * 0.2f + 6;
  for (int f : flags_set(z)) {
    Shapes clue = clue_for_gate(f, 340, below_rim + 30);
    if (!clue.empty()) in.add_on(end.first, end.last, std::move(clue));
  }
  if (sub.last >= sub.first) in.add_on(sub.first, sub.last, subzoom_frame(l.caption));

  const l2::ItemUse* use = l2::use_on_zoom(n);
  for (const engine::InnerHook& h : z.inner) {
    const Span2 on = t[h.label];
    const bool in_sub = on.first >= sub.first && on.first <= sub.last;
    if (use && h.label == use->label) {
      const Rect area = in_sub ? Rect{200, 120, 280, 200} : kBig;
      in.add(on_frames(drop_area(b, area.x, area.y, area.w, area.h), on.first, on.last));
      // Seen closer, the socket is set in a plate of the thing's own
      // wood or iron, bolted at its corners.
      if (in_sub) {
        Shapes plate = {round_rect(232, 150, 216, 172, 14, {l.colour, ink, 3})};
        for (float x : {250.0f, 430.0f})
          for (float y : {168.0f, 304.0f}) plate.push_back(ellipse(x, y, 6, 6, {brass, pal::brass_dark, 1.5f}));
        in.add_on(on.first, on.last, plate);
      }
      in.add(on_frames(place(socket_symbol(b, use->item, false), "", kSocket.x, kSocket.y), on.first, on.last));
      // Once used the item sits home in its socket, spent, while the thing
      // opens, and stays there when nothing else needs the room after.
      const auto at = std::find_if(t.spans.begin(), t.spans.end(), [&](const auto& sp) { return sp.first == h.label; });
      const auto next = at + 1;
      if (next != t.spans.end() && t.anim.at(next->first)) {
        int until = next->second.last;
        const bool then_final = next + 2 == t.spans.end();
        if (then_final && z.inner.back().pickups.empty() && !has_clue(z)) until = last;
        if (in_sub) until = std::min(until, sub.last);
        if (until > on.last)
          in.add(on_frames(place(socket_symbol(b, use->item, true), "", kSocket.x, kSocket.y), on.last + 1, until));
      }
    }
    // A spot that opens a sub-zoom wears the magnifier, and where an item
    // goes in there it shows the item under a lens, not a socket: nothing
    // is dropped here, the socket is in the closer look.
    if (use && h.click == engine::Click::SubZoom && !in_sub)
      in.add(on_frames(place(lens_symbol(b, use->item), "", 330, 205), on.first, on.last));
    if (h.click == engine::Click::SubZoom) in.add(on_frames(closer_spot(b, 250, 150, 180, 130), on.first, on.last));
    else if (h.click != engine::Click::None) in.add(on_frames(click_spot(b, 250, 150, 180, 130), on.first, on.last));
    const std::string hint = hint_for(z, h);
    // In a sub-zoom the line stands inside its inset.
    if (!hint.empty()) in.add(on_frames(hint_line(b, hint, in_sub ? kSubZoomHintY : kHintY), on.first, on.last));
  }
  add_puzzle(b, in, n, t);
  for (const engine::InnerHook& h : z.inner) {
    if (h.pickups.empty()) continue;
    const Span2 on = t[h.label];
    // Right to left: the first item, taken first, stands nearest the panel,
    // so its flight there passes over no other item still to be taken.
    float x = 340 + 45 * fl(static_cast<int>(h.pickups.size())) - 45;
    for (int item : h.pickups) {
      in.add(on_frames(pickup(item, x, 246), on.first, on.last));
      x -= 90;
    }
  }
  b.add(inner_symbol(n), in);

  // The zoom-shot clip.
  Symbol m(4);
  m.label("a1", 1).label("a2", 2).label("a3", 3).label("a4", 4).stop_every_frame();
  if (l.kind == Kind::Door) {
    m.add(on_frame(place(picture_symbol(n), picture_name(n), 0, 0), 1));
  } else {
    m.add_on(1, 1, closed_thing(n, r));
    // A thing that takes an item shows a small ring of the item's colour,
    // the socket seen from across the room.
    // Where the close-up shows the socket first, it stands large in the
    // thing's front, as there.
    if (use && l.kind != Kind::Ledge) {
      const bool first = shows_socket_first(n);
      m.add_on(1, 1, {ellipse(r.x + r.w / 2, first ? r.y + r.h * 0.55f : r.y + r.h - 14, first ? 14 : 8, first ? 14 : 8,
                              {pal::dark_hole, item_colour(use->item), 3})});
    }
    // What lies on the ledge stands on its board, large, in a patch of
    // daylight, so it shows against the dark panes across the room.
    if (l.kind == Kind::Ledge)
      for (int item : l2::pickups_of(n)) {
        const float cx = r.x + r.w / 2, cy = r.y + r.h * 0.75f - 17;
        m.add_on(1, 1, {ellipse(cx, cy, 26, 22, {"#e8f4f8b3"})});
        m.add(on_frame(room_item(item, cx, cy, 0.8f), 1));
      }
  }
  const bool by_right_edge = r.right() > 560;
  Shapes done = l.kind == Kind::Ledge ? closed_thing(n, r) : open_thing(l, r, by_right_edge);
  m.add_on(3, 3, done);
  float px = r.x + r.w / 2 - 14 * fl(static_cast<int>(l2::pickups_of(n).size()) - 1);
  for (int item : l2::pickups_of(n)) {
    if (l.kind != Kind::Ledge) m.add(on_frame(room_item(item, px, r.y + r.h * 0.55f, 0.42f), 3));
    px += 28;
  }
  m.add_on(4, 4, closed_thing(n, r));
  m.add_on(4, 4, {rect(r.x - 4, r.y - 4, r.w + 8, r.h + 8, {"", amber, 3}),
                  text("awake", r.x, r.y + r.h - 22, r.w, 18, {13, amber, "center", true})});
  m.add_on(2, 2, {rect(0, 0, 680, 480, {night}), rect(12, 54, 656, 374, {kCloseUpWall, timber_dark, 2})});
  m.add_on(2, 2, closed_thing(n, kBig));
  m.add(on_frame(place(inner_symbol(n), inner_name(n), 0, 0), 2));
  m.add(on_frame(text(l.caption, 14, 434, 222, 40, {15, pal::mist, "left", true}), 2));
  b.add(zoom_symbol(n), m);
}

// Zoom shot 19's room picture: the mill door, closed ("a1") or with the door
// clip that opens onto the river ("a2").
void add_door(Book& b) {
  const Rect r = slot(19);
  const Rect d{r.x, r.y - 30, r.w, r.h + 40};
  Symbol door(1 + kAnim + 2);
  door.label("a1", 1).label("a2", 2).label("a3", kAnim + 2).label("a4", kAnim + 3);
  door.stop(1).stop(kAnim + 2).stop(kAnim + 3);
  door.add(rect(d.x, d.y, d.w, d.h, {"#cfe8f0", ink, 3}));  // daylight on the river outside
  door.add(rect(d.x, d.y + d.h * 0.7f, d.w, d.h * 0.3f, {river}));
  for (int f = 1; f <= kAnim + 3; ++f) {
    const float open = std::min(1.0f, fl(f - 1) / fl(kAnim));
    const float edge = d.x + d.w * (1 - open * 0.85f);
    // The leaf turns on its left hinge: its free edge comes forward and its
    // far corners spread, so it reads as a door standing open.
    door.add(on_frame(polygon({{d.x, d.y}, {edge, d.y - 10 * open}, {edge, d.y + d.h + 10 * open}, {d.x, d.y + d.h}},
                              {timber_dark, ink, 2}),
                      f));
  }
  door.add(on_frames(text("OUT", d.x, d.y + 8, d.w, 20, {14, ink, "center", true}), kAnim + 2, kAnim + 3));
  b.add(level_symbol("MillDoor"), door);
  Symbol pic = two_state_picture();
  pic.add_on(1, 1, closed_thing(19, r));
  pic.add_on(1, 1, {rect(d.x + d.w - 22, d.y + d.h / 2, 10, 10, {brass})});
  pic.add(on_frame(place(level_symbol("MillDoor"), "door", 0, 0), 2));
  b.add(picture_symbol(19), pic);
}

}  // namespace

const char* caption_of(int zoom) { return look(zoom).caption; }

bool lock_in_sub_zoom(int zoom) {
  static levels::kit::NullKit kit;
  static const auto zones = levels::level2_content().zones(kit);
  for (const engine::InnerHook& h : zones[static_cast<std::size_t>(zoom - 1)].inner)
    if (h.click == engine::Click::SubZoom) return true;
  return false;
}

// Where an item fits: a dark socket holding the item's shape, dimmed, in a
// ring of its colour, so the eye matches it with the item on the panel.
// `fitted` draws it home instead: bright, sunk in its socket.
std::string socket_symbol(Book& b, int item, bool fitted) {
  const std::string name = level_symbol((fitted ? "Fitted" : "Socket") + std::to_string(item));
  if (b.has(name)) return name;
  Shapes s = {ellipse(0, 2, 34, 34, {pal::dark_hole, item_colour(item), 3})};
  for (auto& j : item_drawing(item)) s.push_back(std::move(j));
  if (!fitted) s.push_back(ellipse(0, 2, 31, 31, {"#0a0f14a6"}));
  else s.push_back(ellipse(0, 2, 34, 34, {"", ink, 4}));
  return shape_symbol(b, name, s);
}


void add_rooms(Book (&rooms)[4]) {
  levels::kit::NullKit kit;
  const auto zones = levels::level2_content().zones(kit);
  for (int room = 1; room <= 4; ++room) {
    Book& b = rooms[room - 1];
    const auto range = l2::kRooms[room - 1];
    if (room == 2) add_door(b);
    for (int n = range.first; n <= range.last; ++n) add_zone(b, zones[static_cast<std::size_t>(n - 1)]);
    std::vector<Json> background = room_background(room);
    add_room_clip(b, room, std::move(background), range.first, range.last);
  }
}

}  // namespace vm::artgen::mill
