/*
 * Turns a level's own tables into a list of what its clips must offer: frame labels, child names,
 * least frame counts and text fields. level_art_contract runs the add_ functions one after
 * another, and each appends to the same contract, with Paths spelling the clip paths. Window and
 * zone hooks pass through hook_needs, which collects their labels, spot and pick-ups, while
 * takes_items tells whether a use record calls for a drop area as well. Requirements are not
 * merged here, so one clip can appear several times: a lock's needs come on top of those of its
 * zone.
 */
#include "levels/kit/level_art_contract.hpp"

#include <algorithm>
#include <memory>

#include "levels/kit/null_kit.hpp"
#include "puzzles/art_needs.hpp"

namespace vm::levels::kit {

namespace {

using engine::InnerHook;
using engine::LevelContent;
using engine::UseForm;
using engine::ZoneTable;

std::string num(int n) { return std::to_string(n); }

void need(art::Contract& c, const std::string& path, std::vector<std::string> labels,
          std::vector<std::string> children, int min_frames = 0, std::vector<std::string> text_fields = {}) {
  c.requirements.push_back({path, std::move(labels), std::move(children), min_frames, std::move(text_fields)});
}

void add_needs(art::Contract& c, const puzzles::Needs& needs) {
  c.requirements.insert(c.requirements.end(), needs.begin(), needs.end());
}

// Both ends are included, and a "to" below "from" gives an empty list, so a level without rooms or
// items asks for none.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + num(i));
  return out;
}

void add_unique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

std::string pickup_name(int item) { return "obj" + num(item) + "_0"; }

// The labels a clip's hooks stop on, play from or jump to: "a1" .. "a<k>"
// up to the highest one named, then any other label in the order met.
class Labels {
 public:
  void add(const std::string& label) {
    // "a4" raises the highest number to 4, while "a", "empty" and "a2x" are kept as they are; an
    // empty label is ignored.
    if (label.size() >= 2 && label[0] == 'a' && std::all_of(label.begin() + 1, label.end(), ::isdigit))
      highest_ = std::max(highest_, std::stoi(label.substr(1)));
    else if (!label.empty())
      add_unique(others_, label);
  }
  // After adding "a4", "open" and "a2" this gives "a1", "a2", "a3", "a4", "open": the unnamed "a3"
  // is asked for too.
  std::vector<std::string> list() const {
    std::vector<std::string> out = numbered("a", 1, highest_);
    out.insert(out.end(), others_.begin(), others_.end());
    return out;
  }

 private:
  int highest_ = 0;
  std::vector<std::string> others_;
};

// What the hooks of one clip ask of it: its labels, and the spot, drop area
// and pick-ups they arm.
struct HookNeeds {
  Labels labels;
  bool spot = false;
  std::vector<std::string> pickups;
};

HookNeeds hook_needs(const std::vector<InnerHook>& hooks) {
  HookNeeds n;
  for (const InnerHook& h : hooks) {
    n.labels.add(h.label);
    for (const auto& [ref, label] : h.skip) n.labels.add(label);
    // click_label counts for these two kinds of click only; the other kinds still ask for the
    // spot.
    if (h.click == engine::Click::PlayOn || h.click == engine::Click::SubZoom) n.labels.add(h.click_label);
    n.spot = n.spot || h.click != engine::Click::None;
    for (int item : h.pickups) add_unique(n.pickups, pickup_name(item));
  }
  return n;
}

// Some item's use record drops it on `place` in this form.
bool takes_items(const LevelContent& c, UseForm form, int place) {
  // A place number means something only within its form: zoom shot 3 and window frame 3 are
  // different places, so both must match.
  for (const engine::UseRecord& u : c.OBJECT_PROC_ARR)
    if (u.form == form)
      for (const engine::UseTarget& t : u.targets)
        if (t.place == place) return true;
  return false;
}

std::vector<std::string> hook_children(const HookNeeds& n, bool drop) {
  std::vector<std::string> kids;
  if (n.spot) kids.push_back("clickmc");
  if (drop) kids.push_back("hitMc");
  kids.insert(kids.end(), n.pickups.begin(), n.pickups.end());
  return kids;
}

// Holds a reference to the content, so it must not outlive it. With level "L" and zoom shot 5 in
// room 2, zoom gives "L/Clip2/m5", inner "L/Clip2/m5/m5_1" and picture "L/Clip2/m5/m5_2".
struct Paths {
  std::string level;
  const LevelContent& content;

  std::string room(int k) const { return level + "/Clip" + num(k); }
  std::string zoom(int n) const { return room(engine::room_of(content, n)) + "/m" + num(n); }
  std::string inner(int n) const { return zoom(n) + "/m" + num(n) + "_1"; }
  std::string picture(int n) const { return zoom(n) + "/m" + num(n) + "_2"; }
};

void add_level_clip(art::Contract& c, const Paths& p) {
  const int rooms = static_cast<int>(p.content.rooms.size());
  std::vector<std::string> kids = {"Play_level", "LOADBTN", "rateBtn", "HINT_BTN", "watch_vid", "HOME_BTN",
                                   "HomeMc", "popUp", "RightBtn", "LeftBtn", "UpBtn", "DownBtn",
                                   "CloseBtn", "IN_WIN_PAN", "PAN_MC", "called", "again_btn", "NextLevel"};
  for (auto& room : numbered("Clip", 1, rooms)) kids.push_back(room);
  std::vector<std::string> labels = {engine::kPlayPage};
  // Room k is shown at label "a<k>", the form of label that rooms_in_a_row gives its buttons as
  // targets.
  for (auto& room : numbered("a", 1, rooms)) labels.push_back(room);
  labels.push_back(engine::kFinalPage);
  need(c, p.level, labels, kids, 0, {"Scoretxt", "TimeTxt", "total_txt"});
  need(c, p.level + "/LOADBTN", {}, {}, 2);
  need(c, p.level + "/HomeMc", {}, {"hmeYesBtn", "hmeNoBtn"});
  need(c, p.level + "/popUp", {}, {"okBtn"});
}

void add_panel(art::Contract& c, const Paths& p) {
  const int items = p.content.GME_TOTAL;
  need(c, p.level + "/PAN_MC", {}, {"CONT_MC", "Up_Arr", "Down_Arr"});
  // As many slots as items: every item may be held at once.
  std::vector<std::string> kids = numbered("md", 1, items);
  // The two families start at different numbers: 3 items need md1 to md3 but nn0 to nn2.
  for (auto& slot : numbered("nn", 0, items - 1)) kids.push_back(slot);
  need(c, p.level + "/PAN_MC/CONT_MC", {}, kids);
  // The drag proxy shows item i on frame i.
  need(c, p.level + "/called", {}, {}, items);
}

void add_examine_window(art::Contract& c, const Paths& p, const std::vector<engine::WindowTable>& windows) {
  // Entry 0 stands for no frame, so 5 entries mean frames 1 to 4. An empty list gives -1 and, like
  // a list of one, asks for nothing.
  const int frames = static_cast<int>(p.content.GME_IN_WIN_ARR.size()) - 1;
  if (frames < 1) return;
  const std::string w = p.level + "/IN_WIN_PAN";
  std::vector<std::string> labels = numbered("a", 1, frames);
  labels.push_back("empty");
  need(c, w, labels, numbered("in_", 1, frames));
  for (const engine::WindowTable& t : windows) {
    const HookNeeds n = hook_needs(t.content);
    need(c, w + "/in_" + num(t.frame), n.labels.list(),
         hook_children(n, takes_items(p.content, UseForm::Window, t.frame)));
  }
}

void add_rooms(art::Contract& c, const Paths& p) {
  for (int k = 1; k <= static_cast<int>(p.content.rooms.size()); ++k) {
    std::vector<std::string> kids;
    for (int n : engine::room_zones(p.content, k)) kids.push_back("m" + num(n));
    // Loose pick-ups are filed by level-clip frame, not by room number; room 1 is on
    // kFirstRoomFrame and the others follow it.
    for (const engine::LoosePickup& l : p.content.loose_pickups)
      if (l.frame == engine::kFirstRoomFrame + k - 1) kids.push_back(pickup_name(l.item));
    need(c, p.room(k), {}, kids);
  }
}

void add_zone(art::Contract& c, const Paths& p, const ZoneTable& z, bool has_door) {
  const std::string m = "m" + num(z.zoom);
  // The hooks of such a zone are asked of the m<n> clip in the room itself, so no close-up,
  // picture or done state is required.
  if (z.room_target) {
    const HookNeeds n = hook_needs(z.inner);
    need(c, p.zoom(z.zoom), n.labels.list(), hook_children(n, takes_items(p.content, UseForm::Room, z.zoom)));
    return;
  }
  // Doors are armed on the picture clip, so a zone with a door needs that child whatever its
  // closed form; what the door needs inside it comes from add_puzzles.
  const bool picture = z.closed.form == engine::ClosedForm::RoomPicture || has_door;
  Labels zoom_labels;
  zoom_labels.add(engine::kZoomClosed);
  zoom_labels.add(engine::kZoomOpen);
  std::vector<std::string> kids = {m + "_1"};
  if (picture) kids.push_back(m + "_2");
  // With ZoomFrame the choices name labels of the zoom shot; with RoomPicture they name labels of
  // the picture clip and are read at the end.
  if (z.closed.form == engine::ClosedForm::ZoomFrame)
    for (const engine::ClosedChoice& choice : z.closed.choices) zoom_labels.add(choice.label);
  if (z.done) {
    zoom_labels.add(engine::kZoomDone);
    if (z.done->hide_item > 0) kids.push_back(pickup_name(z.done->hide_item));
  }
  need(c, p.zoom(z.zoom), zoom_labels.list(), kids);

  const HookNeeds n = hook_needs(z.inner);
  need(c, p.inner(z.zoom), n.labels.list(), hook_children(n, takes_items(p.content, UseForm::Zoom, z.zoom)));

  if (z.closed.form != engine::ClosedForm::RoomPicture) return;
  Labels picture_labels;
  picture_labels.add("a1");
  std::vector<std::string> shown;
  for (const engine::ClosedChoice& choice : z.closed.choices) {
    picture_labels.add(choice.label);
    if (choice.hide_item > 0) add_unique(shown, pickup_name(choice.hide_item));
  }
  need(c, p.picture(z.zoom), picture_labels.list(), shown);
}

// The locks, tiles and balls are looked for on the close-up, the doors on the room picture, hence
// the other path for the last list.
void add_puzzles(art::Contract& c, const Paths& p, const LevelPuzzles& all) {
  for (const auto& t : all.dial_locks) add_needs(c, puzzles::art_needs(t, p.inner(t.zoom)));
  for (const auto& t : all.two_stage_locks) add_needs(c, puzzles::art_needs(t, p.inner(t.zoom)));
  for (const auto& t : all.ordered_press_locks) add_needs(c, puzzles::art_needs(t, p.inner(t.zoom)));
  for (const auto& t : all.swap_tiles) add_needs(c, puzzles::art_needs(t, p.inner(t.zoom)));
  for (const auto& t : all.arrow_balls) add_needs(c, puzzles::art_needs(t, p.inner(t.zoom)));
  for (const auto& t : all.doors) add_needs(c, puzzles::art_needs(t, p.picture(t.zoom)));
}

}  // namespace

art::Contract level_art_contract(const std::string& clip_path, const LevelContent& content,
                                 const LevelPuzzles& puzzles) {
  art::Contract c;
  c.sounds = {"Button"};
  const Paths p{clip_path, content};
  // The scripts are read as data: building them never calls the kit.
  NullKit kit;
  add_level_clip(c, p);
  add_panel(c, p);
  // Either table builder may be unset, so it is tested before it is called; without windows, the
  // window's own frames are still asked for.
  add_examine_window(c, p, content.windows ? content.windows(kit) : std::vector<engine::WindowTable>{});
  add_rooms(c, p);
  if (content.zones)
    for (const ZoneTable& z : content.zones(kit)) add_zone(c, p, z, by_zoom(puzzles.doors, z.zoom).has_value());
  add_puzzles(c, p, puzzles);
  return c;
}

}  // namespace vm::levels::kit
