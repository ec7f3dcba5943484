#pragma once
// Symbols of the locks' moving parts: L1DialDie (6 faces), L1DialLamp (dark,
// lit), L1DialShape (circle, triangle, square), L1DialArrow (up, right, down,
// left), L1DialDigit (1..5), L1DialLever (down, up), L1Counter (0..5 notches
// lit), L1PressMoon / L1PressSun (idle, pressed), L1Tile (letters R A I N C),
// and the ball board's L1BoardSpot, L1BoardGoal, L1Ball, L1BoardArrow1..4.

#include <string>

#include "art_json.hpp"

namespace vm::artgen {

void add_puzzle_parts(Book& book);
// Dial c<k> of a lock panel.
Json dial(const std::string& symbol, int k, float x, float y);

}  // namespace vm::artgen
