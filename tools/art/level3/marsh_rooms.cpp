// The four rooms of Marsh Keep and their zoom shots. Every zone is drawn from
// the level's own tables: the item a place takes shows as a silhouette in its
// slot, what it gives lies inside once it opens, a lock shows as many dials
// as its table has, and a clue shows the code or the order of the lock it
// opens, as that lock's table holds it.

#include <algorithm>
#include <cmath>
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

enum class Thing {
  SignalBox, IronChest, GearHousing, Strongbox, LampNiche, ScalePan, OrganPipes, HeronPerch,
  OilLamp, ShellBasin, RopeLocker, FlaskRack, ReedChest, CandleBox, TinyChest, BoneCasket
};

struct Place {
  int zoom;
  const char* caption;
  Thing thing;
  float cx, cy;  // where it stands in the room
};

// Zones drawn as one of the things above; the others are drawn by hand below.
constexpr Place kPlaces[] = {
    {1, "Signal box", Thing::SignalBox, 105, 135},     {2, "Iron chest", Thing::IronChest, 215, 135},
    {3, "Gear housing", Thing::GearHousing, 565, 135}, {4, "Strongbox", Thing::Strongbox, 445, 135},
    {5, "Lamp niche", Thing::LampNiche, 330, 330},     {6, "Scale pan", Thing::ScalePan, 560, 330},
    {8, "Organ pipes", Thing::OrganPipes, 105, 135},   {9, "Heron perch", Thing::HeronPerch, 230, 135},
    {10, "Oil lamp", Thing::OilLamp, 355, 135},        {11, "Shell basin", Thing::ShellBasin, 480, 135},
    {12, "Warden's box", Thing::Strongbox, 180, 330},  {13, "Wall safe", Thing::Strongbox, 460, 330},
    {14, "Rope locker", Thing::RopeLocker, 130, 135},  {15, "Flask rack", Thing::FlaskRack, 300, 135},
    {16, "Reed chest", Thing::ReedChest, 480, 135},    {17, "Candle box", Thing::CandleBox, 200, 330},
    {18, "Grain bin", Thing::Strongbox, 430, 330},
    {20, "Tiny chest", Thing::TinyChest, 230, 135},    {22, "Telescope case", Thing::Strongbox, 458, 135},
    {24, "Bone casket", Thing::BoneCasket, 230, 330},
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

// A part of a thing's 90 x 76 box, in fractions of it.
struct Part {
  float x0, y0, x1, y1;
};

// Where a thing shows its dark inside once open, in its lower body: below
// a chest's clasp, clear of a box's lid and of what stands on top.
Part opening_of(Thing t) {
  switch (t) {
    case Thing::IronChest:
    case Thing::ReedChest: return {0.12f, 0.42f, 0.88f, 0.92f};
    case Thing::TinyChest: return {0.2f, 0.44f, 0.8f, 0.88f};
    default: return {0.16f, 0.4f, 0.84f, 0.9f};
  }
}

// A chest's body under its lid band, the clasp hanging from the lid above
// where the chest opens.
Shapes chest(float x, float y, float w, float h, float s, const char* fill, const char* edge, const char* lid,
             const char* clasp) {
  return {rect(x, y + h * 0.3f, w, h * 0.7f, {fill, edge, 2 * s}),
          rect(x - 2 * s, y + h * 0.12f, w + 4 * s, h * 0.2f, {lid, marsh::ink, 2 * s}),
          rect(x + w * 0.44f, y + h * 0.28f, w * 0.12f, h * 0.11f, {clasp, marsh::ink, 1 * s})};
}

// The thing, `s` times its room size (90 x 76), centred on (cx, cy); open,
// its front shows the dark inside. Each thing is drawn as what it is, so
// no two places of the keep share a picture: what stands on top (pipes, a
// perch, a chimney, candles, flasks, a cog) says what it is, and its body
// below holds what it keeps.
Shapes thing(Thing t, float cx, float cy, float s, bool open, int lock = 0) {
  const float w = 90 * s, h = 76 * s, x = cx - w / 2, y = cy - h / 2;
  const auto X = [&](float f) { return x + w * f; };
  const auto Y = [&](float f) { return y + h * f; };
  const auto box = [&](Part p, const Paint& paint) { return rect(X(p.x0), Y(p.y0), w * (p.x1 - p.x0), h * (p.y1 - p.y0), paint); };
  Shapes out;
  const auto add = [&](Shapes more) {
    for (Json& j : more) out.push_back(std::move(j));
  };
  switch (t) {
    case Thing::SignalBox:
      // A cabinet with the signal levers standing out of its top, red and
      // white handles, and the small hatch in its door.
      for (int i = 0; i < 4; ++i) {
        const float lx = 0.18f + 0.16f * fl(i), tip = i % 2 ? 0.03f : -0.03f;
        out.push_back(line({{X(lx), Y(0.28f)}, {X(lx + tip), Y(0.04f)}}, marsh::stone, 3 * s));
        out.push_back(ellipse(X(lx + tip), Y(0.04f), 3.5f * s, 3.5f * s, {i % 2 ? marsh::bone : marsh::berry_bright, marsh::ink, 1 * s}));
      }
      out.push_back(box({0.1f, 0.24f, 0.9f, 1}, {marsh::stone_dark, marsh::ink, 2 * s}));
      out.push_back(box({0.06f, 0.24f, 0.94f, 0.32f}, {marsh::peat_dark, marsh::ink, 1.5f * s}));
      out.push_back(box({0.34f, 0.38f, 0.66f, 0.66f}, {marsh::stone, marsh::ink, 1.5f * s}));
      out.push_back(ellipse(X(0.6f), Y(0.52f), 2.5f * s, 2.5f * s, {marsh::reed}));
      break;
    case Thing::IronChest:
      // Grey iron, strapped and riveted.
      add(chest(x, y, w, h, s, marsh::stone_dark, marsh::ink, marsh::stone, marsh::reed));
      for (float sx : {0.02f, 0.9f}) {
        out.push_back(box({sx, 0.12f, sx + 0.08f, 1}, {"#2b302d", marsh::ink, 1 * s}));
        for (float ry : {0.22f, 0.5f, 0.8f}) out.push_back(ellipse(X(sx + 0.04f), Y(ry), 1.8f * s, 1.8f * s, {marsh::stone}));
      }
      break;
    case Thing::GearHousing:
      // A cog wheel half out of an iron housing, a smaller one beside it.
      out.push_back(polygon(gear_points(X(0.24f), Y(0.22f), 0.16f * h, 0.11f * h, 8), {marsh::copper, marsh::peat_dark, 1.5f * s}));
      out.push_back(polygon(gear_points(X(0.56f), Y(0.3f), 0.28f * h, 0.21f * h, 12), {marsh::copper, marsh::peat_dark, 1.5f * s}));
      out.push_back(ellipse(X(0.56f), Y(0.3f), 4 * s, 4 * s, {marsh::ink}));
      out.push_back(box({0.04f, 0.32f, 0.96f, 1}, {marsh::stone, marsh::ink, 2 * s}));
      for (float bx : {0.1f, 0.9f})
        for (float by : {0.4f, 0.92f}) out.push_back(ellipse(X(bx), Y(by), 2 * s, 2 * s, {marsh::stone_dark}));
      break;
    case Thing::Strongbox: {
      const char* fill = lock ? lock_look(lock).colour : marsh::verdigris;
      out = {rect(x, y, w, h, {fill, marsh::stone_dark, 2 * s}), rect(x + w * 0.08f, y + h * 0.1f, w * 0.84f, h * 0.8f, {"", marsh::stone_dark, 2 * s})};
      // Shut, the dial plate with one window per dial of the lock; open, the
      // plate has gone with the door and only the dark inside shows.
      if (!open) {
        out.push_back(round_rect(cx - w * 0.3f, cy - h * 0.16f, w * 0.6f, h * 0.32f, 4 * s, {marsh::ink, marsh::reed, 1.5f * s}));
        const int dials = lock ? dial_lock(lock)->dials : 3;
        const float step = w * 0.52f / fl(dials), win = step * 0.66f;
        for (int k = 0; k < dials; ++k)
          out.push_back(rect(cx - w * 0.26f + step * fl(k) + (step - win) / 2, cy - h * 0.1f, win, h * 0.2f, {marsh::bone}));
      }
      if (lock) add(lock_emblem(lock, cx, y + h * 0.2f, 6 * s, marsh::bone, marsh::ink));
      break;
    }
    case Thing::LampNiche:
      // An arched niche in the wall, its lamp hook empty and soot above it.
      out.push_back(rect(x, y, w, h, {marsh::stone, marsh::stone_dark, 2 * s}));
      out.push_back(round_rect(X(0.18f), Y(0.08f), w * 0.64f, h * 0.86f, 16 * s, {marsh::ink}));
      out.push_back(ellipse(cx, Y(0.18f), 0.2f * w, 0.08f * h, {"#00000088"}));
      out.push_back(line({{cx, Y(0.1f)}, {cx, Y(0.22f)}}, marsh::reed_dim, 2 * s));
      out.push_back(ellipse(cx, Y(0.26f), 4 * s, 4 * s, {"", marsh::reed_dim, 2 * s}));
      out.push_back(box({0.14f, 0.9f, 0.86f, 0.98f}, {marsh::stone_dark, marsh::ink, 1.5f * s}));
      break;
    case Thing::ScalePan:
      // A balance on its box: a post, a beam and a pan hanging from each end,
      // the beam low enough to keep clear of the magnifier.
      out.push_back(box({0.47f, 0.16f, 0.53f, 0.38f}, {marsh::copper, marsh::peat_dark, 1 * s}));
      out.push_back(line({{X(0.16f), Y(0.16f)}, {X(0.84f), Y(0.16f)}}, marsh::copper, 3 * s));
      out.push_back(ellipse(cx, Y(0.16f), 3 * s, 3 * s, {marsh::reed, marsh::ink, 1 * s}));
      for (float px : {0.2f, 0.8f}) {
        out.push_back(line({{X(px), Y(0.16f)}, {X(px - 0.08f), Y(0.28f)}}, marsh::reed_dim, 1.2f * s));
        out.push_back(line({{X(px), Y(0.16f)}, {X(px + 0.08f), Y(0.28f)}}, marsh::reed_dim, 1.2f * s));
        out.push_back(polygon({{X(px - 0.11f), Y(0.28f)}, {X(px + 0.11f), Y(0.28f)}, {X(px + 0.07f), Y(0.34f)}, {X(px - 0.07f), Y(0.34f)}},
                              {marsh::copper, marsh::peat_dark, 1.5f * s}));
      }
      out.push_back(box({0.1f, 0.36f, 0.9f, 0.98f}, {marsh::peat, marsh::ink, 2 * s}));
      break;
    case Thing::OrganPipes:
      // A row of brass pipes, tallest in the middle, over the organ's case.
      for (int i = 0; i < 7; ++i) {
        const float px = 0.1f + 0.115f * fl(i), top = 0.02f + 0.05f * std::abs(fl(i) - 3);
        out.push_back(box({px, top, px + 0.09f, 0.4f}, {marsh::reed, marsh::peat_dark, 1 * s}));
        out.push_back(polygon({{X(px + 0.015f), Y(0.32f)}, {X(px + 0.075f), Y(0.32f)}, {X(px + 0.045f), Y(0.27f)}}, {marsh::ink}));
      }
      out.push_back(box({0.04f, 0.36f, 0.96f, 1}, {marsh::peat, marsh::ink, 2 * s}));
      out.push_back(box({0.04f, 0.36f, 0.96f, 0.4f}, {marsh::peat_dark}));
      break;
    case Thing::HeronPerch:
      // A heron of grey stone on a perch, its post on a feed box.
      out.push_back(box({0.47f, 0.3f, 0.53f, 0.4f}, {marsh::peat, marsh::ink, 1 * s}));
      out.push_back(round_rect(X(0.1f), Y(0.27f), w * 0.8f, h * 0.06f, 2 * s, {marsh::peat, marsh::ink, 1 * s}));
      out.push_back(line({{X(0.3f), Y(0.27f)}, {X(0.3f), Y(0.19f)}}, marsh::reed_dim, 1.5f * s));
      out.push_back(line({{X(0.35f), Y(0.27f)}, {X(0.35f), Y(0.19f)}}, marsh::reed_dim, 1.5f * s));
      out.push_back(polygon({{X(0.16f), Y(0.1f)}, {X(0.26f), Y(0.2f)}, {X(0.22f), Y(0.12f)}}, {marsh::stone_dark}));
      out.push_back(ellipse(X(0.33f), Y(0.14f), 0.14f * w, 0.07f * h, {marsh::stone, marsh::ink, 1 * s}));
      out.push_back(line({{X(0.43f), Y(0.12f)}, {X(0.47f), Y(0.01f)}}, marsh::stone, 3 * s));
      out.push_back(ellipse(X(0.48f), Y(0.02f), 3 * s, 2.5f * s, {marsh::stone, marsh::ink, 0.8f * s}));
      out.push_back(line({{X(0.51f), Y(0.02f)}, {X(0.66f), Y(0.06f)}}, marsh::reed, 1.8f * s));
      out.push_back(box({0.12f, 0.38f, 0.88f, 0.98f}, {marsh::stone_dark, marsh::ink, 2 * s}));
      break;
    case Thing::OilLamp:
      // A copper lamp: its font below, a glass chimney over a bare wick.
      // It stands unlit until it has its oil.
      out.push_back(box({0.3f, 0.92f, 0.7f, 1}, {marsh::peat_dark, marsh::ink, 1 * s}));
      out.push_back(ellipse(X(0.92f), Y(0.62f), 0.08f * w, 0.13f * h, {"", marsh::copper, 2.5f * s}));
      out.push_back(ellipse(cx, Y(0.64f), 0.42f * w, 0.3f * h, {marsh::copper, marsh::peat_dark, 2 * s}));
      out.push_back(box({0.38f, 0.28f, 0.62f, 0.36f}, {marsh::reed_dim, marsh::ink, 1 * s}));
      out.push_back(round_rect(X(0.37f), Y(0.0f), w * 0.26f, h * 0.28f, 6 * s, {"#7fa8c94d", marsh::bone, 1.5f * s}));
      out.push_back(line({{cx, Y(0.28f)}, {cx, Y(0.2f)}}, marsh::ink, 1.5f * s));
      if (open)
        out.push_back(polygon({{cx, Y(0.06f)}, {X(0.54f), Y(0.17f)}, {cx, Y(0.23f)}, {X(0.46f), Y(0.17f)}}, {marsh::lantern}));
      break;
    case Thing::ShellBasin:
      // A stone basin of water on a plinth, scallop shells set in its rim
      // and the hollow of one more between them, filled once it is given.
      out.push_back(polygon({{X(0.02f), Y(0.1f)}, {X(0.98f), Y(0.1f)}, {X(0.84f), Y(0.38f)}, {X(0.16f), Y(0.38f)}},
                            {marsh::stone, marsh::stone_dark, 2 * s}));
      out.push_back(ellipse(cx, Y(0.1f), 0.48f * w, 0.06f * h, {marsh::water, marsh::stone_dark, 1.5f * s}));
      for (float sx : {0.3f, 0.5f, 0.7f}) {
        const float c = X(sx);
        out.push_back(polygon({{c, Y(0.35f)}, {c - 0.08f * w, Y(0.24f)}, {c - 0.05f * w, Y(0.18f)}, {c, Y(0.16f)},
                               {c + 0.05f * w, Y(0.18f)}, {c + 0.08f * w, Y(0.24f)}},
                              sx == 0.5f && !open ? Paint{marsh::ink, marsh::stone_dark, 1 * s} : Paint{"#e8c9b0", marsh::copper, 1 * s}));
        if (sx != 0.5f || open) out.push_back(line({{c, Y(0.34f)}, {c, Y(0.18f)}}, marsh::copper, 0.8f * s));
      }
      out.push_back(box({0.12f, 0.38f, 0.88f, 0.98f}, {marsh::stone_dark, marsh::ink, 2 * s}));
      break;
    case Thing::RopeLocker:
      // A tall locker, vents at its top, the peg where the rope hangs once
      // it is given.
      out.push_back(box({0.12f, 0, 0.88f, 1}, {"#3d5750", marsh::ink, 2 * s}));
      for (int i = 0; i < 3; ++i) out.push_back(line({{X(0.2f), Y(0.05f + 0.04f * fl(i))}, {X(0.36f), Y(0.05f + 0.04f * fl(i))}}, marsh::ink, 1.5f * s));
      out.push_back(ellipse(X(0.56f), Y(0.08f), 2.5f * s, 2.5f * s, {marsh::stone, marsh::ink, 1 * s}));
      out.push_back(line({{X(0.56f), Y(0.08f)}, {X(0.56f), Y(0.16f)}, {X(0.62f), Y(0.14f)}}, marsh::stone, 2 * s));
      if (open)
        for (float r : {1.0f, 0.78f, 0.56f})
          out.push_back(ellipse(X(0.56f), Y(0.24f), 0.2f * w * r, 0.13f * h * r, {"", marsh::reed, 2 * s}));
      break;
    case Thing::FlaskRack:
      // A wooden rack: two flasks on its shelf and the ring where a third
      // stands once it is given, a cabinet under.
      out.push_back(line({{X(0.04f), Y(0.36f)}, {X(0.04f), Y(0.02f)}, {X(0.96f), Y(0.02f)}, {X(0.96f), Y(0.36f)}}, marsh::peat, 2.5f * s));
      for (int i = 0; i < 3; ++i) {
        const float fx = X(0.24f + 0.26f * fl(i));
        if (i == 1) {
          out.push_back(ellipse(fx, Y(0.32f), 0.1f * w, 0.03f * h, {marsh::ink, marsh::reed_dim, 1 * s}));
          if (open)
            out.push_back(polygon({{fx - 0.025f * w, Y(0.08f)}, {fx + 0.025f * w, Y(0.08f)}, {fx + 0.025f * w, Y(0.17f)},
                                   {fx + 0.1f * w, Y(0.33f)}, {fx - 0.1f * w, Y(0.33f)}, {fx - 0.025f * w, Y(0.17f)}},
                                  {"#e06a7a", marsh::ink, 1.2f * s}));
          continue;
        }
        out.push_back(rect(fx - 0.025f * w, Y(0.08f), 0.05f * w, 0.12f * h, {"#7fa8c94d", marsh::bone, 1 * s}));
        out.push_back(ellipse(fx, Y(0.25f), 0.1f * w, 0.1f * h, {i == 0 ? marsh::moss : marsh::water, marsh::bone, 1.2f * s}));
      }
      out.push_back(box({0.0f, 0.34f, 1, 0.4f}, {marsh::peat, marsh::ink, 1.5f * s}));
      out.push_back(box({0.06f, 0.4f, 0.94f, 1}, {marsh::reed_dim, marsh::peat_dark, 2 * s}));
      break;
    case Thing::ReedChest:
      // Woven reed, a bundle of reeds tied on its lid.
      for (int i = 0; i < 7; ++i)
        out.push_back(line({{X(0.32f + 0.06f * fl(i)), Y(0.13f)}, {X(0.3f + 0.07f * fl(i)), Y(0.0f)}}, marsh::reed, 1.5f * s));
      add(chest(x, y, w, h, s, marsh::reed_dim, marsh::peat_dark, marsh::peat, marsh::lantern));
      for (int i = 1; i < 10; ++i) out.push_back(line({{X(0.1f * fl(i)), Y(0.34f)}, {X(0.1f * fl(i)), Y(0.98f)}}, marsh::reed, 1 * s));
      for (float ly : {0.55f, 0.76f}) out.push_back(line({{X(0.01f), Y(ly)}, {X(0.99f), Y(ly)}}, marsh::peat_dark, 1 * s));
      break;
    case Thing::CandleBox:
      // An open wooden box with a row of candles standing in it, one gone
      // until it is given back.
      for (int i = 0; i < 5; ++i) {
        const float cxi = 0.2f + 0.15f * fl(i), top = 0.08f + 0.05f * fl(i % 3);
        if (i == 3 && !open) continue;
        out.push_back(box({cxi, top, cxi + 0.09f, 0.4f}, {marsh::bone, marsh::reed_dim, 1 * s}));
        out.push_back(line({{X(cxi + 0.045f), Y(top)}, {X(cxi + 0.045f), Y(top - 0.05f)}}, marsh::ink, 1.2f * s));
      }
      out.push_back(box({0.08f, 0.36f, 0.92f, 0.98f}, {marsh::copper, marsh::peat_dark, 2 * s}));
      out.push_back(box({0.06f, 0.34f, 0.94f, 0.4f}, {marsh::peat, marsh::ink, 1.5f * s}));
      break;
    case Thing::TinyChest:
      // A small domed casket on little feet, trimmed in gold.
      for (float fx : {0.2f, 0.8f}) out.push_back(ellipse(X(fx), Y(0.95f), 3 * s, 3 * s, {marsh::reed, marsh::ink, 1 * s}));
      out.push_back(box({0.14f, 0.38f, 0.86f, 0.94f}, {marsh::berry, marsh::ink, 2 * s}));
      out.push_back(round_rect(X(0.12f), Y(0.14f), w * 0.76f, h * 0.26f, 12 * s, {marsh::berry, marsh::ink, 2 * s}));
      out.push_back(line({{X(0.12f), Y(0.38f)}, {X(0.88f), Y(0.38f)}}, marsh::lantern, 2 * s));
      out.push_back(rect(X(0.46f), Y(0.32f), w * 0.08f, h * 0.1f, {marsh::lantern, marsh::ink, 1 * s}));
      break;
    case Thing::BoneCasket:
      // A casket with crossed bones on its domed lid.
      out.push_back(box({0.08f, 0.36f, 0.92f, 0.98f}, {marsh::peat, marsh::ink, 2 * s}));
      out.push_back(round_rect(X(0.06f), Y(0.08f), w * 0.88f, h * 0.32f, 14 * s, {marsh::peat_dark, marsh::ink, 2 * s}));
      for (float d : {-1.0f, 1.0f}) {
        const float x0 = cx - d * 0.16f * w, x1 = cx + d * 0.16f * w;
        out.push_back(line({{x0, Y(0.14f)}, {x1, Y(0.34f)}}, marsh::bone, 3 * s));
        for (const Pt& e : {Pt{x0, Y(0.14f)}, Pt{x1, Y(0.34f)}})
          out.push_back(ellipse(e.x, e.y, 3 * s, 3 * s, {marsh::bone}));
      }
      break;
  }
  if (open) add(opening(X(opening_of(t).x0), Y(opening_of(t).y0), w * (opening_of(t).x1 - opening_of(t).x0),
                        h * (opening_of(t).y1 - opening_of(t).y0)));
  return out;
}

// Where a card laid in the open thing lies: the middle of its dark inside.
float plate_y(Thing t, float cy, float s) { return cy - 38 * s + 76 * s * (opening_of(t).y0 + opening_of(t).y1) / 2; }

// The size of a code card of `dials` tiles (code_plate) that lies wholly in
// the thing's dark inside with a margin all round, 40 at most.
float plate_size(Thing t, float s, int dials) {
  const Part o = opening_of(t);
  constexpr float margin = 10, head = 24, rows = 1.25f * 1.15f + 0.3f * 1.5f;  // as code_plate lays it out
  const float w = 90 * s * (o.x1 - o.x0) - 2 * margin, h = 76 * s * (o.y1 - o.y0) - 2 * margin;
  return std::min({40.0f, w / code_plate_width(dials, 1), (h - head) / rows});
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
    j["stroke"] = colour + "d9";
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
                          code_plate(lock->zoom, lock->solution, 340, plate_y(p.thing, 230, 2.6f), plate_size(p.thing, 2.6f, lock->dials))),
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
  in.add(on_frames(hint_line(b, "Read the chalk board first, or every press spoils the try.", 384), panel.first, panel.last));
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
  in.add(hint_line(b, "The gate's studs, chalked in order: one, two, three, four."));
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
