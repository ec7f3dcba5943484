#pragma once
// Fenwick Mill's four rooms (L2Room1..4) with their zoom shots, its items,
// its examine window and its part of the level clip's furniture.
//   room "a1", the mill floor:    zoom shots 1..10
//   room "a2", the granary:       11..19 (the mill door is 19), item 25 lies loose
//   room "a3", the wheel room:    20..27 (the loft hatch, 27, opens the way on)
//   room "a4", the miller's loft: 28..36

#include <vector>

#include "art_json.hpp"

namespace vm::artgen::mill {

// Item i's colour and picture around its centre.
const char* item_colour(int item);
std::vector<Json> item_drawing(int item);
// Where the line at the foot of a close-up stands, and in a sub-zoom's inset.
constexpr float kHintY = 394, kSubZoomHintY = 386;
// Whether item i is drawn as a key.
bool is_key(int item);
// The socket where item i fits (L2Socket<i>), or the item fitted home in
// it (L2Fitted<i>), made in `b` on first use.
std::string socket_symbol(Book& b, int item, bool fitted);
// Whether zoom shot n shows its lock in a sub-zoom.
bool lock_in_sub_zoom(int zoom);
// The name zoom shot n goes by, as its close-up's caption says it.
const char* caption_of(int zoom);

// The room's walls and floor, its name, and what lies loose in it.
std::vector<Json> room_background(int room);
void add_rooms(Book (&rooms)[4]);
void add_items(Book& book);
void add_window(Book& book);
void add_frame(Book& book);

}  // namespace vm::artgen::mill
