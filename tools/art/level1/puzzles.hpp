#pragma once
// Symbols of the locks' moving parts: L1DialDie (6 faces), L1DialLamp (dark,
// lit), L1DialShape (circle, triangle, square), L1DialArrow (up, right, down,
// left), L1DialDigit (1..5), L1DialLever (down, up), L1Counter (0..5 notches
// lit), L1PressMoon / L1PressSun (idle, pressed), L1Tile (one letter of the
// carved word a frame), and the ball board's L1BoardSpot, L1BoardGoal, L1Ball,
// L1BoardArrow1..4.

#include <string>
#include <vector>

#include "art_json.hpp"

namespace vm::artgen {

void add_puzzle_parts(Book& book);
// Dial c<k> of a lock panel.
Json dial(const std::string& symbol, int k, float x, float y);

// The buttons of the moon-and-sun panel (zoom shot 20): c1 the moon, c2 the
// sun, as the level's press order numbers them.
inline constexpr int kMoonButton = 1;
inline constexpr int kSunButton = 2;

// The stone box's tiles (zoom shot 25), from the level's tile table: they
// stand in a row in their chain of neighbours, so every swap is between two
// tiles side by side, and solved they spell the word carved above them.
inline constexpr const char* kCarvedWord = "CAIRN";
// Tiles m1.. from the left: the chain walked from its lower-numbered end.
std::vector<int> tiles_from_left();
// The letter on tile picture `frame`: the letter of the carved word above the
// place of the tile whose target is that picture.
std::string tile_letter(int frame);

}  // namespace vm::artgen
