#pragma once
// The parts every zoom shot of Harrow Hall is made of.
//
// A zoom-shot clip m<n> stands at (0, 0) in its room clip and draws in room
// units: its "a1" frame is the closed picture (the room picture m<n>_2 drawn
// where the object stands in the room), its "a2" frame the close-up that
// covers the room, holding the inner clip m<n>_1. Close-ups keep their
// controls inside x 20..660, y 60..424: clear of the score bar at the top
// left, the back button at the bottom right and the advert strip at the
// bottom centre.

#include <string>
#include <vector>

#include "art_json.hpp"
#include "plan.hpp"

namespace vm::artgen {

using Shapes = std::vector<Json>;

std::string zoom_symbol(int n);
std::string inner_symbol(int n);
std::string picture_symbol(int n);
std::string m_name(int n);             // "m7"
std::string inner_name(int n);         // "m7_1"
std::string picture_name(int n);       // "m7_2"

// m<n>: frame "a1" shows the room picture m<n>_2 (or `closed` when the zone
// has none), frame "a2" the close-up with the inner clip m<n>_1.
void add_zoom_shot(Book& book, int n, const std::string& caption, Shapes closed = {});
// The same with a third frame "a3", the closed zoom shot once its task is
// done (the later levels' zones jump there), drawn by `done`.
void add_zoom_shot_with_done(Book& book, int n, const std::string& caption, Shapes closed, Shapes done);

// The sub-zoom look: the close-up dimmed, an inset with a bright amber
// border and the magnifier by its title, unlike any close-up.
Shapes subzoom_frame(const std::string& title);

// A magnifying glass round (cx, cy): the game's mark for "look closer".
Shapes magnifier_mark(float cx, float cy, float r);

// A short line of help on a dark strip, legible over any picture; a child
// made for its text.
Json hint_line(Book& book, const std::string& s, float y = 398);

// clickmc: a spot to press, marked by amber corner brackets; its symbol is
// made for the size on first use.
Json click_spot(Book& book, float x, float y, float w, float h);
// clickmc of a spot that opens a sub-zoom: the brackets with a magnifier on
// their top right corner, so the player taps for a closer look before
// trying an item there (a sub-zoom's spot takes no item itself).
Json closer_spot(Book& book, float x, float y, float w, float h);
// hitMc: the drop area for an item, an undrawn box.
Json drop_area(Book& book, float x, float y, float w, float h);

// A child that moves from `from` to `to` over `anim`, standing on
// first..last and holding `from` before and `to` after the animation.
Json animate(const std::string& symbol, const std::string& name, int first, int last, Span anim,
             Key from, Key to);

// A symbol made of shapes only (a door leaf, a lid, a glow), by name.
std::string shape_symbol(Book& book, const std::string& name, Shapes shapes);

// The two label plans most close-ups follow: an item used (wait, animation,
// wait) and a lock opened (wait, panel, animation, wait).
extern const Plan kUse;
extern const Plan kLock;

// A room picture with two labelled states, "a1" and "a2".
Symbol two_state_picture();

}  // namespace vm::artgen
