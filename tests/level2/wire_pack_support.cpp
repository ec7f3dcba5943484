/*
 * Generates a playable pack for Level 2 in memory from the level's own tables. A Builder collects
 * symbols by name: items and panel, then windows, then rooms, where each zone's close-up takes its
 * labels from the zone's inner hooks and its parts from the puzzle tables. A Timeline turns those
 * labels into frame numbers, so it has to be complete before parts are placed on it. The result,
 * with a reworked copy of Level 1's clip, is merged into the game pack's JSON and loaded once per
 * process.
 */
#include "tests/level2/wire_pack_support.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "levels/level2/level2_content.hpp"
#include "levels/level2/level2_tables.hpp"
#include "platform/art_loader.hpp"
#include "levels/kit/null_kit.hpp"

namespace vm::test {
namespace {

using Json = nlohmann::ordered_json;
namespace l2 = levels::level2;

constexpr int kAnimFrames = 3;

Json rect(float x, float y, float w, float h, const std::string& fill) {
  return {{"shape", "rect"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"fill", fill}};
}

// An empty name leaves the key out altogether, so the child is placed without an instance name.
Json child(const std::string& symbol, const std::string& name, float x, float y) {
  Json c = {{"clip", symbol}, {"x", x}, {"y", y}};
  if (!name.empty()) c["name"] = name;
  return c;
}

// Limits an item to frames first to last, both included and counted from 1.
Json on(Json item, int first, int last) {
  item["frames"] = Json::array({first, last});
  return item;
}

// Lays labels end to end and records where each begins and ends. Adding a1 still, a2 animated and
// a3 still gives a1 = 1, a2 = 2 to 4, a3 = 5, with stops on 1 and 5 only.
struct Timeline {
  Json labels = Json::object();
  Json stops = Json::array();
  int frames = 0;
  // Frames of each label: first..last.
  std::vector<std::pair<std::string, std::pair<int, int>>> spans;

  void add(const std::string& label, bool anim) {
    const int first = frames + 1;
    frames += anim ? kAnimFrames : 1;
    labels[label] = first;
    // An animated label gets no stop, so its frames run on into the label added after it.
    if (!anim) stops.push_back(first);
    spans.push_back({label, {first, frames}});
  }
  std::pair<int, int> span(const std::string& label) const {
    for (const auto& [l, s] : spans)
      if (l == label) return s;
    // Throwing here makes a puzzle table that names a label its zone lacks fail while the pack is
    // built, not later as a part that never shows.
    throw std::logic_error("no label " + label);
  }
};

class Builder {
 public:
  Json symbols = Json::object();

  // Labels and stops left at their null default are not written at all. A second symbol under the
  // same name replaces the first.
  void symbol(const std::string& name, int frames, Json items, Json labels = {}, Json stops = {}) {
    Json s = {{"frames", frames}, {"items", std::move(items)}};
    if (!labels.is_null()) s["labels"] = std::move(labels);
    if (!stops.is_null()) s["stops"] = std::move(stops);
    symbols[name] = std::move(s);
  }

  // A box of `frames` frames, one shade per frame, stopping on each.
  std::string part(int frames, float w, float h) {
    // The name carries the frame count and the size, so equal parts share one symbol: eight frames
    // at 60 by 60 give W2Part8_60x60. Sizes are cut to whole numbers, so two that differ only in
    // the fraction would share one too.
    const std::string name = "W2Part" + std::to_string(frames) + "_" + std::to_string(static_cast<int>(w)) + "x" +
                             std::to_string(static_cast<int>(h));
    if (symbols.contains(name)) return name;
    Json items = Json::array();
    Json stops = Json::array();
    for (int f = 1; f <= frames; ++f) {
      Json r = rect(0, 0, w, h, f == 1 ? "#556677" : "#8899aa");
      r["frames"] = f;
      items.push_back(r);
      stops.push_back(f);
    }
    symbol(name, frames, items, {}, stops);
    return name;
  }

  std::string box(float w, float h) { return part(1, w, h); }

  void items() {
    Json proxy_items = Json::array();
    Json proxy_stops = Json::array();
    for (int i = 1; i <= l2::GME_TOTAL; ++i) {
      symbol("W2Icon" + std::to_string(i), 1, Json::array({rect(-30, -30, 60, 60, "#c0a060")}));
      Json c = child("W2Icon" + std::to_string(i), "", 0, 0);
      c["frames"] = i;
      proxy_items.push_back(c);
      proxy_stops.push_back(i);
    }
    symbol("W2Proxy", l2::GME_TOTAL, proxy_items, {}, proxy_stops);
    Json content = Json::array();
    // Slots nn count from 0 while the md pictures and the icons count from 1, so the two loops
    // have different bounds but the same number of turns.
    for (int k = 0; k < l2::GME_TOTAL; ++k)
      content.push_back(child("LvSlot", "nn" + std::to_string(k), 55, 95 + 99.75f * static_cast<float>(k)));
    for (int i = 1; i <= l2::GME_TOTAL; ++i)
      content.push_back(child("W2Icon" + std::to_string(i), "md" + std::to_string(i), 260, 60 + 40.0f * static_cast<float>(i)));
    symbol("W2PanelContent", 1, content);
    symbol("W2Panel", 1,
           Json::array({rect(0, 0, 120, 480, "#0f1d26"), child("W2PanelContent", "CONT_MC", 0, 0),
                        rect(0, 0, 120, 45, "#0f1d26"), rect(0, 444, 120, 36, "#0f1d26"),
                        child("LvScrollBack", "Down_Arr", 23, 7), child("LvScrollOn", "Up_Arr", 23, 446)}));
  }

  // The obj<item>_0 name is what the tests press and look up, in windows, close-ups and rooms
  // alike.
  Json pickup(int item, float x, float y) { return child("W2Icon" + std::to_string(item), "obj" + std::to_string(item) + "_0", x, y); }

  // Pick-ups of a close-up, bottom left, in a row.
  void pickups(Json& items, const std::vector<int>& list, int first, int last) {
    float x = 80;
    for (int item : list) {
      items.push_back(on(pickup(item, x, 400), first, last));
      x += 80;
    }
  }

  void window() {
    Json frames = Json::array();
    for (const l2::WindowFrame& w : l2::window_frames()) {
      Timeline t;
      t.add("a1", false);
      // A window that is only looked at has the single frame a1; the other kinds play a2 and come
      // to rest on a3, five frames in all.
      if (w.kind != l2::WindowFrame::Kind::Seen) {
        t.add("a2", true);
        t.add("a3", false);
      }
      // Small, so that a close-up's controls below it stay free while it shows.
      Json items = Json::array({rect(200, 64, 280, 170, "#142231")});
      // The drop area and the press area exist on frame 1 only, so neither can be used again once
      // the window has moved on.
      if (w.kind == l2::WindowFrame::Kind::ItemDropped) items.push_back(on(child(box(200, 100), "hitMc", 240, 100), 1, 1));
      if (w.kind == l2::WindowFrame::Kind::Pressed) items.push_back(on(child(box(80, 60), "clickmc", 300, 100), 1, 1));
      // The pick-up sits on the last frame alone, which is a3 for a window that plays, so it
      // cannot be taken before the animation ends.
      if (w.pickup > 0) items.push_back(on(pickup(w.pickup, 340, 200), t.frames, t.frames));
      const std::string name = "W2Win" + std::to_string(w.frame);
      symbol(name, t.frames, items, t.labels, t.stops);
      Json c = child(name, "in_" + std::to_string(w.frame), 0, 0);
      c["frames"] = w.frame;
      frames.push_back(c);
    }
    Json labels = Json::object();
    Json stops = Json::array();
    // Runs one past the last window: that extra frame is labelled "empty" and has no child, which
    // is how a closed window looks.
    for (int k = 1; k <= l2::kWindowFrames + 1; ++k) {
      labels[k <= l2::kWindowFrames ? "a" + std::to_string(k) : std::string("empty")] = k;
      stops.push_back(k);
    }
    symbol("W2Window", l2::kWindowFrames + 1, frames, labels, stops);
  }

  // The puzzle parts of zoom shot n's close-up on the frames of its panel.
  void puzzle_parts(int n, Json& items, const Timeline& t) {
    const auto& dials = l2::puzzles().dial_locks;
    auto d = std::find_if(dials.begin(), dials.end(), [n](const auto& x) { return x.zoom == n; });
    if (d != dials.end()) {
      // A dial needs a frame for the highest number in the solution, or that setting could not be
      // reached; the floor of two keeps a dial turning even if the solution is all ones.
      const int positions = std::max(2, *std::max_element(d->solution.begin(), d->solution.end()));
      const auto [first, last] = t.span(d->panel_label);
      for (int k = 1; k <= d->dials; ++k)
        items.push_back(on(child(part(positions, 44, 44), "c" + std::to_string(k), 30 + 52.0f * static_cast<float>(k - 1), 260), first, last));
    }
    for (const auto& ts : l2::puzzles().two_stage_locks) {
      if (ts.zoom != n) continue;
      const auto [first, last] = t.span(ts.panel_label);
      items.push_back(on(child(part(8, 60, 60), "c1", 200, 240), first, last));
      items.push_back(on(child(part(8, 60, 60), "c2", 400, 240), first, last));
      items.push_back(on(child(part(2, 30, 30), ts.first_indicator, 215, 180), first, last));
      items.push_back(on(child(part(2, 30, 30), ts.second_indicator, 415, 180), first, last));
    }
    for (const auto& o : l2::puzzles().ordered_press_locks) {
      if (o.zoom != n) continue;
      const auto [first, last] = t.span(o.panel_label);
      for (int k = 1; k <= o.buttons; ++k)
        items.push_back(on(child(part(2, 60, 60), "c" + std::to_string(k), 100 + 110.0f * static_cast<float>(k - 1), 250), first, last));
    }
    for (const auto& p : l2::puzzles().swap_tiles) {
      if (p.zoom != n) continue;
      // Both lists count, since a tile must be able to show its starting picture as well as its
      // target.
      const int pictures = std::max(*std::max_element(p.targets.begin(), p.targets.end()),
                                    *std::max_element(p.start_frames.begin(), p.start_frames.end()));
      // The label is picked here by zoom number: zoom shot 21 shows its tiles on a3, any other
      // tile panel on a4. Twelve tiles at a step of 52 end at 30 + 572 + 44 = 646, inside the 680
      // wide stage.
      const std::string label = n == 21 ? "a3" : "a4";
      const auto [first, last] = t.span(label);
      const int count = static_cast<int>(p.start_frames.size());
      for (int k = 1; k <= count; ++k)
        items.push_back(on(child(part(pictures, 44, 44), "m" + std::to_string(k), 30 + 52.0f * static_cast<float>(k - 1), 240), first,
                           last));
    }
  }

  // m<n>: "a1" closed (a box where it stands in the room), "a2" the close-up,
  // "a3" done and "a4" a stage between, both the box with its pick-ups' pictures.
  void zone(const engine::ZoneTable& z, int slot) {
    const int n = z.zoom;
    // Five zones to a row: slot 7 falls in column 2 of row 1, at x = 70 + 216 = 286 and y = 70 +
    // 120 = 190.
    const float x = 70 + 108.0f * static_cast<float>(slot % 5);
    const float y = 70 + 120.0f * static_cast<float>(slot / 5);
    Timeline t;
    // Labels follow the order of the hooks, so a hook that plays on runs into the next one in the
    // table. All are added before any part is placed, because hitMc below spans the full frame
    // count.
    for (const engine::InnerHook& h : z.inner) t.add(h.label, h.plays_on);
    Json inner = Json::array({on(child(box(480, 150), "hitMc", 100, 240), 1, t.frames)});
    for (const engine::InnerHook& h : z.inner) {
      const auto [first, last] = t.span(h.label);
      if (h.click != engine::Click::None) inner.push_back(on(child(box(120, 60), "clickmc", 280, 330), first, last));
      if (!h.pickups.empty()) pickups(inner, h.pickups, first, last);
    }
    puzzle_parts(n, inner, t);
    const std::string ns = std::to_string(n);
    symbol("W2Inner" + ns, t.frames, inner, t.labels, t.stops);

    Json zoom = Json::array();
    // The door's zone keeps its room picture in a clip of its own, so the door can play in the
    // room while the zone itself rests on frame 1. The names W2Pic19 and m19_2 are fixed and fit
    // zoom shot 19 only.
    if (n == l2::puzzles().doors.front().zoom) {
      Timeline door;
      door.add("a1", false);
      door.add("a2", true);
      door.add("a3", false);
      door.add("a4", false);
      symbol("W2Door", door.frames, Json::array({rect(0, 0, 40, 80, "#775533")}), door.labels, door.stops);
      symbol("W2Pic19", 2, Json::array({rect(x, y, 90, 90, "#334455"), on(child("W2Door", "door", x + 25, y + 5), 2, 2)}),
             {{"a1", 1}, {"a2", 2}}, Json::array({1, 2}));
      zoom.push_back(on(child("W2Pic19", "m19_2", 0, 0), 1, 1));
    } else {
      zoom.push_back(on(rect(x, y, 90, 90, "#334455"), 1, 1));
      zoom.push_back(on(rect(x, y, 90, 90, "#445566"), 3, 4));
      float px = x + 20;
      for (int item : l2::pickups_of(n)) {
        zoom.push_back(on(pickup(item, px, y + 45), 3, 4));
        px += 30;
      }
    }
    // The close-up's backing fills the whole stage and, like the close-up itself, exists on frame
    // 2 only.
    zoom.push_back(on(rect(0, 0, 680, 480, "#101820"), 2, 2));
    zoom.push_back(on(child("W2Inner" + ns, "m" + ns + "_1", 0, 0), 2, 2));
    symbol("W2Zoom" + ns, 4, zoom, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}}, Json::array({1, 2, 3, 4}));
  }

  void rooms(engine::ZoneKit& kit) {
    const auto& content = levels::level2_content();
    std::vector<engine::ZoneTable> zones = content.zones(kit);
    for (int r = 0; r < 4; ++r) {
      Json items = Json::array({rect(0, 0, 680, 480, "#203040")});
      const auto range = l2::kRooms[r];
      for (int n = range.first; n <= range.last; ++n) {
        auto z = std::find_if(zones.begin(), zones.end(), [n](const auto& t) { return t.zoom == n; });
        // Each number in a room's range must have a zone; a gap stops the build here.
        if (z == zones.end()) throw std::logic_error("Level 2 has no zone " + std::to_string(n));
        // The slot restarts at 0 in every room, so each room fills its grid from the top left.
        zone(*z, n - range.first);
        items.push_back(child("W2Zoom" + std::to_string(n), "m" + std::to_string(n), 0, 0));
      }
      // The pick-up's frame is numbered from 2 for the first room, hence r + 2: frame 3 means r =
      // 1, drawn in W2Room2.
      if (l2::kRoomPickup.frame == r + 2) items.push_back(pickup(l2::kRoomPickup.item, 300, 420));
      symbol("W2Room" + std::to_string(r + 1), 1, items);
    }
  }
};

// Works on a copy of Level 1's clip and changes symbol names only, so positions, instance names
// and any other clips stay as they were.
Json level_clip(const Json& level1) {
  Json clip = level1;
  for (Json& item : clip["items"]) {
    if (!item.contains("clip")) continue;
    std::string s = item["clip"];
    if (s == "L1Panel") s = "W2Panel";
    if (s == "L1Window") s = "W2Window";
    if (s == "L1Proxy") s = "W2Proxy";
    // The prefix L1Room is six characters long, so substr(6) keeps the room number: L1Room3
    // becomes W2Room3.
    if (s.rfind("L1Room", 0) == 0) s = "W2Room" + s.substr(6);
    item["clip"] = s;
  }
  return clip;
}

// A file that cannot be opened comes back as an empty string, which the JSON parser then rejects
// by throwing.
std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

const art::Pack& level2_wire_pack() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for every test. If the build throws, the next call tries again.
  static const art::Pack pack = [] {
    const std::string dir = std::string(VELLMOOR_ASSET_DIR) + "/game";
    Json main = Json::parse(read(dir + "/pack.json"));
    const Json levels = Json::parse(read(dir + "/levels.json"));
    Builder b;
    levels::kit::NullKit kit;  // building the pack only reads the zones' labels
    b.items();
    b.window();
    b.rooms(kit);
    b.symbols[kLevel2WireClip] = level_clip(levels["symbols"]["Level1Clip"]);
    // A generated symbol replaces one of the same name in the game pack; the rest of that pack
    // stays available to the clips that refer to it.
    for (auto it = b.symbols.begin(); it != b.symbols.end(); ++it) main["symbols"][it.key()] = it.value();
    auto result = art::load_pack_from_string(main.dump(), "level 2 wire pack", dir);
    if (!result.ok()) throw std::runtime_error("the level 2 wire pack does not load: " + result.errors.front());
    return *result.pack;
  }();
  return pack;
}

Level2Test::Level2Test() : LevelGameTest(level2_wire_pack(), kLevel2WireClip, levels::level2_content()) {}

}  // namespace vm::test
