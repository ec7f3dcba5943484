#pragma once
// What Fenwick Mill's drawings share: its colours, the moving parts of its
// locks (one symbol per kind of dial, button and tile) and the clue cards,
// which draw exactly what a lock's parts show on the frames it wants.

#include <string>
#include <vector>

#include "art_json.hpp"
#include "levels/kit/level_puzzles.hpp"

namespace vm::artgen::mill {

using Shapes = std::vector<Json>;

inline constexpr const char* timber = "#6e5238";
inline constexpr const char* timber_dark = "#47331f";
inline constexpr const char* timber_light = "#93704c";
inline constexpr const char* flour = "#efe6cf";
inline constexpr const char* river = "#3f7f9a";
inline constexpr const char* river_dark = "#2b5a6e";
inline constexpr const char* moss = "#6f8f4e";
inline constexpr const char* iron = "#3f4b52";
inline constexpr const char* brass = "#c9a24a";
inline constexpr const char* amber = "#e9c46a";
inline constexpr const char* ink = "#2a1f14";
inline constexpr const char* night = "#1d2a2f";

// The dial symbol a lock's dials use: lamps (dark, lit) for locks whose
// every target is 1 or 2, else digits 1 to 9.
std::string dial_symbol(const std::vector<int>& solution);
int dial_positions(const std::vector<int>& solution);
// Buttons of the ordered-press locks: a bell (one-button locks) or a
// numbered bell (idle, pressed).
std::string bell_symbol(int number);  // 0: the plain bell
// Tiles: picture k of a tile panel.
std::string tile_symbol(int pictures);
// The ring a thing gives way in while it opens (L2Give).
std::string give_symbol();
Shapes tile_picture(int picture, float cx, float cy, float size);
// The indicator of the two-stage lock (lit, dark).
std::string indicator_symbol();

// The tally of an ordered-press lock of `presses` presses: frame 1 + n
// shows n presses made; K + 1 frames further on the same, marked spoilt.
std::string tally_symbol(int presses);

void add_parts(Book& book);

// The face a dial shows on `frame`, drawn round (cx, cy) at `size`: the
// same picture the dial symbol draws, for clues.
Shapes dial_face(const std::vector<int>& solution, int frame, float cx, float cy, float size);
// How many dials of the lock of zoom shot `zoom` stand in a row: in a
// sub-zoom's wide inset nine at most, on the close-up's thing five at most
// (six for twelve), so the rows stay inside what they are drawn on.
int dials_per_row(int zoom, int dials);
// The sign of the lock of zoom shot n (a shape in a colour on a dark
// badge), drawn on the lock and on its clue card alike; empty for a zoom
// shot that is no lock.
Shapes lock_emblem(int zoom, float cx, float cy, float size);
// A paper card at (x, y) holding the clue of a lock.
Shapes clue_card(float x, float y, float w, float h, const std::string& title, Shapes marks);
// The clue of the lock whose gate is `flag`, as a card centred at (cx, cy);
// empty when no lock of the level has that gate.
Shapes clue_for_gate(int flag, float cx, float cy);

}  // namespace vm::artgen::mill
