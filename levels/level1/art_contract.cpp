#include "levels/level1/art_contract.hpp"

#include "levels/level1/art_contract_parts.hpp"
#include "puzzles/art_needs.hpp"
#include "puzzles/catalogue.hpp"

namespace vm::levels {

using art_contract_detail::need;
using art_contract_detail::zoom_path;

namespace art_contract_detail {

void need(art::Contract& c, const std::string& path, std::vector<std::string> labels,
          std::vector<std::string> children, int min_frames, std::vector<std::string> text_fields) {
  art::Requirement r;
  r.symbol_path = path;
  r.labels = std::move(labels);
  r.children = std::move(children);
  r.min_frames = min_frames;
  r.text_fields = std::move(text_fields);
  c.requirements.push_back(std::move(r));
}

}  // namespace art_contract_detail

namespace {

constexpr int kItems = 20;
const std::string kLevel = kLevel1ClipPath;

std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

void add_level_clip(art::Contract& c) {
  std::vector<std::string> kids = {"Play_level", "LOADBTN", "rateBtn", "HINT_BTN", "watch_vid", "HOME_BTN",
                                   "HomeMc", "popUp", "RightBtn", "LeftBtn", "UpBtn", "DownBtn",
                                   "CloseBtn", "IN_WIN_PAN", "PAN_MC", "called", "again_btn", "NextLevel"};
  for (auto& room : numbered("Clip", 1, 4)) kids.push_back(room);
  need(c, kLevel, {"PLAYPAGE", "a1", "a2", "a3", "a4", "FinalPage"}, kids, 0, {"Scoretxt", "TimeTxt", "total_txt"});
  need(c, kLevel + "/LOADBTN", {}, {}, 2);
  need(c, kLevel + "/HomeMc", {}, {"hmeYesBtn", "hmeNoBtn"});
  need(c, kLevel + "/popUp", {}, {"okBtn"});
}

void add_panel(art::Contract& c) {
  need(c, kLevel + "/PAN_MC", {}, {"CONT_MC", "Up_Arr", "Down_Arr"});
  // As many slots as items: every item may be held at once.
  std::vector<std::string> kids = numbered("md", 1, kItems);
  for (auto& slot : numbered("nn", 0, kItems - 1)) kids.push_back(slot);
  need(c, kLevel + "/PAN_MC/CONT_MC", {}, kids);
  // The drag proxy shows item i on frame i.
  need(c, kLevel + "/called", {}, {}, kItems);
}

void add_examine_window(art::Contract& c) {
  const std::string w = kLevel + "/IN_WIN_PAN";
  need(c, w, {"a1", "a2", "a3", "empty"}, {"in_1", "in_2", "in_3"});
  need(c, w + "/in_1", {"a1", "a2", "a3"}, {"clickmc"});
  need(c, w + "/in_2", {"a1", "a2", "a3"}, {"clickmc"});
  need(c, w + "/in_3", {"a1"}, {});
}

void add_rooms(art::Contract& c) {
  const int first[4] = {1, 8, 15, 21}, last[4] = {7, 14, 20, 25};
  for (int k = 0; k < 4; ++k) need(c, kLevel + "/Clip" + std::to_string(k + 1), {}, numbered("m", first[k], last[k]));
  for (int n = 1; n <= 25; ++n) art_contract_detail::add_zone(c, n);
}

void add(art::Contract& c, const std::vector<art::Requirement>& needs) {
  c.requirements.insert(c.requirements.end(), needs.begin(), needs.end());
}

std::string inner_path(int zoom) { return zoom_path(zoom) + "/m" + std::to_string(zoom) + "_1"; }

void add_puzzles(art::Contract& c) {
  for (const auto& lock : puzzles::dial_locks(1)) add(c, puzzles::art_needs(lock, inner_path(lock.zoom)));
  for (const auto& lock : puzzles::ordered_press_locks(1)) add(c, puzzles::art_needs(lock, inner_path(lock.zoom)));
  for (const auto& tiles : puzzles::swap_tile_panels(1)) add(c, puzzles::art_needs(tiles, inner_path(tiles.zoom)));
  add(c, puzzles::art_needs(puzzles::level1_arrow_ball(), inner_path(7)));
  for (const auto& door : puzzles::doors(1))
    add(c, puzzles::art_needs(door, zoom_path(door.zoom) + "/m" + std::to_string(door.zoom) + "_2"));
}

}  // namespace

art::Contract level1_art_contract() {
  art::Contract c;
  c.sounds = {"Button"};
  add_level_clip(c);
  add_panel(c);
  add_examine_window(c);
  add_rooms(c);
  add_puzzles(c);
  return c;
}

}  // namespace vm::levels
