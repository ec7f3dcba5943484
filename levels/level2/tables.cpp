// Level 2's constant tables: navigation, completion conditions, where items
// lie and where they are used, the examine-window frames and the puzzles.
#include <algorithm>
#include <stdexcept>

#include "levels/kit/navigation.hpp"
#include "levels/level2/level2_tables.hpp"

namespace vm::levels::level2 {

using engine::Ref;
using engine::UseForm;

// Four rooms in a row, but room "a3" starts with no way right: zoom shot 27
// opens it.
engine::Rows GME_BTNARR() {
  engine::Rows rows = kit::rooms_in_a_row(4).GME_BTNARR;
  // Room n stands on row n + 1, so row 4 is room "a3". Once item 10 has been used on zoom shot 27,
  // way_zone shows this button again through the game state; this table is just the starting
  // position.
  rows[kLockedWayFrame][engine::kRightBtn] = 0;
  return rows;
}

// The labels keep the plain row layout even for the closed way, so way_zone has only the button to
// switch on.
std::vector<std::vector<std::string>> GME_LBLARR() { return kit::rooms_in_a_row(4).GME_LBLARR; }

// A row's position is its zoom shot number, so the empty first row must stay. Zoom shots that give
// items list those items, both 9 and 10 for zoom shot 13. Others list a flag, often one set
// elsewhere: zoom shot 7 waits for flag 43, which is set by solving the lock of zoom shot 36.
std::vector<std::vector<Ref>> completion_table() {
  const auto item = [](int i) { return std::vector<Ref>{Ref::item(i)}; };
  const auto flag = [](int f) { return std::vector<Ref>{Ref::flag(f)}; };
  return {{},
          // room "a1": 1 .. 10
          item(1), item(2), item(3), item(4), item(5), item(6), flag(43), flag(28), item(7), flag(42),
          // room "a2": 11 .. 19
          flag(2), item(8), {Ref::item(9), Ref::item(10)}, item(11), flag(5), flag(20), item(12), item(13),
          flag(20),
          // room "a3": 20 .. 27
          item(14), item(15), flag(9), flag(32), flag(6), item(16), item(17), flag(30),
          // room "a4": 28 .. 36
          item(18), item(19), flag(7), flag(27), flag(18), item(20), item(21), flag(25), item(22)};
}

// Items 23 and 24 come from window frames 4 and 6, and 25 from room "a2", so they have no row
// here. The label has to match the hook on which the zone script offers the item, such as "a6" for
// item 21 in four_tiles_zone; pickups_of does not read it.
const std::vector<ItemSource>& item_sources() {
  static const std::vector<ItemSource> sources = {
      {.item = 1, .zoom = 1, .label = "a3"},   {.item = 2, .zoom = 2, .label = "a4"},
      {.item = 3, .zoom = 3, .label = "a3"},   {.item = 4, .zoom = 4, .label = "a3"},
      {.item = 5, .zoom = 5, .label = "a4"},   {.item = 6, .zoom = 6, .label = "a3"},
      {.item = 7, .zoom = 9, .label = "a5"},   {.item = 8, .zoom = 12, .label = "a4"},
      {.item = 9, .zoom = 13, .label = "a4"},  {.item = 10, .zoom = 13, .label = "a4"},
      {.item = 11, .zoom = 14, .label = "a1"}, {.item = 12, .zoom = 17, .label = "a4"},
      {.item = 13, .zoom = 18, .label = "a4"}, {.item = 14, .zoom = 20, .label = "a3"},
      {.item = 15, .zoom = 21, .label = "a5"}, {.item = 16, .zoom = 25, .label = "a4"},
      {.item = 17, .zoom = 26, .label = "a3"}, {.item = 18, .zoom = 28, .label = "a4"},
      {.item = 19, .zoom = 29, .label = "a3"}, {.item = 20, .zoom = 33, .label = "a3"},
      {.item = 21, .zoom = 34, .label = "a6"}, {.item = 22, .zoom = 36, .label = "a4"},
  };
  return sources;
}

// Keeps the order of item_sources: zoom shot 13 gives {9, 10}. A zoom shot without items, such as
// 7, gives an empty list, which callers pass on as it is.
std::vector<int> pickups_of(int zoom) {
  std::vector<int> items;
  for (const ItemSource& s : item_sources())
    if (s.zoom == zoom) items.push_back(s.item);
  return items;
}

// Rows that leave out form and label use the defaults, a zoom shot and "a1". The two "a2" rows
// name the label at which the sub-zoom waits for its item. Items 1, 4, 6, 7, 11 and 14 have no
// row: they are the ones examined in the window frames.
const std::vector<ItemUse>& item_uses() {
  static const std::vector<ItemUse> uses = {
      {.item = 2, .place = 30, .label = "a2", .flag = 34},  // inside zoom shot 30's sub-zoom
      {.item = 3, .place = 34, .label = "a2", .flag = 40},  // inside zoom shot 34's sub-zoom
      {.item = 5, .place = 16, .flag = 15},
      {.item = 8, .place = 10, .flag = 10},
      {.item = 9, .place = 23, .flag = 26},
      {.item = 10, .place = 27, .flag = 30},
      {.item = 12, .place = 21, .flag = 24},
      {.item = 13, .place = 11, .flag = 11},
      {.item = 15, .place = 31, .flag = 35},
      {.item = 16, .place = 29, .flag = 33},
      {.item = 17, .place = 15, .flag = 14},
      {.item = 18, .form = UseForm::Window, .place = 2, .flag = 45},  // on item 4 in window frame 2
      {.item = 19, .place = 1, .flag = 1},
      {.item = 20, .place = 3, .flag = 3},
      {.item = 21, .place = 20, .flag = 23},
      {.item = 22, .place = 26, .flag = 29},
      {.item = 23, .place = 32, .flag = 38},
      {.item = 24, .place = 8, .flag = 8},
      {.item = 25, .place = 4, .flag = 4},
  };
  return uses;
}

// The test on form matters because places overlap: item 18 has place 2, but that is window frame
// 2, so zoom shot 2 must give nullptr. The pointer leads into the static list and stays valid;
// use_flag turns nullptr into flag 0.
const ItemUse* use_on_zoom(int zoom) {
  const auto& uses = item_uses();
  auto it = std::find_if(uses.begin(), uses.end(),
                         [zoom](const ItemUse& u) { return u.form == UseForm::Zoom && u.place == zoom; });
  return it == uses.end() ? nullptr : &*it;
}

// Indexed by item number, 28 records with entry 0 spare, so items in item_uses must stay within 1
// to 27. Items without a use keep the none record. Item 10, for example, gets flag 30, place 27
// and label "a1".
std::vector<engine::UseRecord> OBJECT_PROC_ARR() {
  std::vector<engine::UseRecord> records(static_cast<std::size_t>(GME_TOTAL + 1), engine::UseRecord::none());
  for (const ItemUse& u : item_uses())
    records[static_cast<std::size_t>(u.item)] = {u.form, {{.flag = u.flag, .place = u.place, .label = u.label}}};
  return records;
}

const std::vector<WindowFrame>& window_frames() {
  using Kind = WindowFrame::Kind;
  // Rows must stay in frame order from 1, because the two builders below go by position and not by
  // the frame field. Flag 45 of frame 2 must equal the flag of item 18's use: the drop sets that
  // one, and the frame's script skips on this one. In frames 4 and 6 the item offered is also the
  // one whose taking removes the frame's own item.
  static const std::vector<WindowFrame> frames = {
      {.frame = 1, .item = 7, .flag = 44, .kind = Kind::Seen},
      {.frame = 2, .item = 4, .flag = 45, .kind = Kind::ItemDropped},
      {.frame = 3, .item = 6, .flag = 46, .kind = Kind::Seen},
      {.frame = 4, .item = 1, .leaves_when_taken = 23, .flag = 47, .kind = Kind::Pressed, .pickup = 23},
      {.frame = 5, .item = 11, .flag = 48, .kind = Kind::Pressed},
      {.frame = 6, .item = 14, .leaves_when_taken = 24, .flag = 49, .kind = Kind::Pressed, .pickup = 24},
  };
  return frames;
}

// Gives {0, 7, 4, 6, 1, 11, 14}: the leading 0 fills the unused entry so that the index is the
// frame number.
std::vector<int> GME_IN_WIN_ARR() {
  std::vector<int> items{0};
  for (const WindowFrame& w : window_frames()) items.push_back(w.item);
  return items;
}

std::vector<engine::CollectRule> GME_IN_WIN_OBJ_ARR() {
  // Kind 1 never holds: the frame's item stays whatever is taken.
  std::vector<engine::CollectRule> rules{{}};
  // Frame 4 gets {0}, {23}, so item 1 leaves once item 23 is taken; frame 1 waits for nothing and
  // gets {1}, {0}.
  for (const WindowFrame& w : window_frames())
    rules.push_back(w.leaves_when_taken > 0 ? engine::CollectRule{{0}, {w.leaves_when_taken}}
                                            : engine::CollectRule{{1}, {0}});
  return rules;
}

namespace {

template <typename Table>
Table by_zoom(const std::vector<Table>& all, int zoom) {
  // The kit's lookup gives a pointer, empty when nothing matches. Throwing here makes a wrong zoom
  // number fail while the zones are being built. The kit:: prefix is needed to reach that lookup
  // and not this template.
  if (auto t = kit::by_zoom(all, zoom)) return *t;
  throw std::out_of_range("Level 2 has no such puzzle in zoom shot " + std::to_string(zoom));
}

}  // namespace

// Each of these four returns a copy, so a caller may change its table without touching the shared
// one. The list matters as well as the number: zoom shot 19 has both a dial lock and a
// self-closing entry.
puzzles::DialLockTable dial_lock(int zoom) { return by_zoom(puzzles().dial_locks, zoom); }
puzzles::OrderedPressTable ordered_press_lock(int zoom) { return by_zoom(puzzles().ordered_press_locks, zoom); }
puzzles::SwapTilesTable tile_panel(int zoom) { return by_zoom(puzzles().swap_tiles, zoom); }
puzzles::SelfClosingTable self_closing(int zoom) { return by_zoom(puzzles().self_closing, zoom); }

}  // namespace vm::levels::level2
