// The needs of each of Level 1's 25 zones: the labels its zone script stops
// on and plays from, the clips it looks up by instance name in the inner
// clip m<n>_1 and in the room picture m<n>_2.

#include <array>

#include "levels/level1/art_contract.hpp"
#include "levels/level1/art_contract_parts.hpp"

namespace vm::levels::art_contract_detail {
namespace {

struct ZoneArt {
  int inner_labels;        // "a1" .. "a<k>" on the inner clip
  bool spot;               // clickmc: a press or a sub-zoom
  bool drop;               // hitMc: an item is used here
  int pickup;              // item whose pick-up the zone offers (0 none)
  int picture_labels;      // "a1" .. "a<k>" on the room picture (0: no room picture)
  bool picture_item;       // the room picture shows the pick-up's item
};

// Zoom shot n at index n - 1.
constexpr std::array<ZoneArt, 25> kZones = {{
    {3, false, true, 2, 2, true},    // 1 item 1 used, item 2 given
    {4, true, false, 3, 2, true},    // 2 dice lock
    {3, false, true, 5, 2, true},    // 3 item 4 used
    {4, true, false, 6, 2, true},    // 4 lamp lock
    {3, false, true, 8, 2, true},    // 5 item 7 used
    {6, true, true, 9, 2, true},     // 6 item 10, then the counter
    {6, true, true, 0, 2, false},    // 7 item 11, then the ball board; the exit door
    {3, false, true, 1, 2, true},    // 8 item 12 used
    {5, false, true, 15, 3, true},   // 9 items 6 and 20 in turn
    {4, true, false, 14, 2, true},   // 10 shape lock
    {3, false, true, 16, 2, true},   // 11 item 15 used
    {3, false, true, 0, 2, false},   // 12 item 17 used: the lamp clue
    {4, true, false, 4, 2, true},    // 13 arrow lock
    {4, true, false, 18, 2, true},   // 14 number lock
    {3, false, true, 0, 2, false},   // 15 item 2 used: the shape clue
    {3, false, true, 11, 2, true},   // 16 item 9 used
    {3, false, true, 0, 2, false},   // 17 item 13 used: the dice clue
    {3, false, true, 12, 2, true},   // 18 item 3 used
    {3, false, true, 17, 2, true},   // 19 item 19 used
    {4, true, false, 10, 2, true},   // 20 moon and sun presses
    {1, false, false, 0, 0, false},  // 21 seen only: the arrow clue
    {4, true, false, 19, 2, true},   // 22 lever lock
    {3, true, false, 20, 2, true},   // 23 a press
    {3, false, true, 13, 2, true},   // 24 item 18 used
    {6, true, true, 7, 2, true},     // 25 item 16, then the tiles
}};

std::vector<std::string> labels_up_to(int k) {
  std::vector<std::string> out;
  for (int i = 1; i <= k; ++i) out.push_back("a" + std::to_string(i));
  return out;
}

std::string pickup_name(int item) { return "obj" + std::to_string(item) + "_0"; }

}  // namespace

int room_of(int zoom) { return zoom <= 7 ? 1 : zoom <= 14 ? 2 : zoom <= 20 ? 3 : 4; }

std::string zoom_path(int zoom) {
  return std::string(kLevel1ClipPath) + "/Clip" + std::to_string(room_of(zoom)) + "/m" + std::to_string(zoom);
}

void add_zone(art::Contract& c, int zoom) {
  const ZoneArt& z = kZones[static_cast<std::size_t>(zoom - 1)];
  const std::string m = "m" + std::to_string(zoom), path = zoom_path(zoom);
  std::vector<std::string> kids = {m + "_1"};
  if (z.picture_labels > 0) kids.push_back(m + "_2");
  need(c, path, {"a1", "a2"}, kids);
  std::vector<std::string> inner;
  if (z.spot) inner.push_back("clickmc");
  if (z.drop) inner.push_back("hitMc");
  if (z.pickup > 0) inner.push_back(pickup_name(z.pickup));
  need(c, path + "/" + m + "_1", labels_up_to(z.inner_labels), inner);
  if (z.picture_labels == 0) return;
  std::vector<std::string> picture;
  if (z.picture_item) picture.push_back(pickup_name(z.pickup));
  need(c, path + "/" + m + "_2", labels_up_to(z.picture_labels), picture);
}

}  // namespace vm::levels::art_contract_detail
