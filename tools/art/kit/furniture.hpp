#pragma once
// Drawing helpers the rooms share: box fronts, dark openings, door leaves and
// lids as symbols, and the few motions every close-up uses (an item moving
// into place, a leaf swinging open, a lid lifting, a thing fading in).

#include <string>

#include "art_json.hpp"
#include "plan.hpp"

namespace vm::artgen {

using Shapes = std::vector<Json>;

Shapes box_front(float x, float y, float w, float h, const char* fill, const char* edge);
Shapes opening(float x, float y, float w, float h);
Shapes wood_planks(float x, float y, float w, float h, int planks);

// A flat leaf (door, lid, cover) drawn from its top-left corner, optionally
// with a keyhole near its right edge; made once per name.
std::string leaf_symbol(Book& book, const std::string& name, float w, float h, const char* fill,
                        const char* edge, bool keyhole);

Span first_half(Span s);
Span second_half(Span s);

// The item coming in from above right and settling on (x, y) over `anim`;
// it stands only during the animation (the item is used up).
Json item_moves_in(int item, float x, float y, Span anim, float scale = 1.4f);
// A leaf hinged on its left edge swinging open over `anim`.
Json swing_open(const std::string& leaf, float x, float y, int first, int last, Span anim);
// A door of w x h hinged on its left edge at (x, y) opening towards the
// viewer over `anim`: its front (with whatever is mounted on it) turns away
// in the first half, then its plain inside swings out to the left of the
// hinge, drawn in perspective, and stays there open.
std::vector<Json> door_opens(Book& book, const std::string& front, float x, float y, float w, float h,
                             const char* fill, const char* edge, int first, int last, Span anim);
// A leaf lifting `dy` up and flattening, as a lid opening backwards.
Json lift_lid(const std::string& leaf, float x, float y, int first, int last, Span anim, float dy);
// A leaf sliding by (dx, dy) and fading.
Json slide_away(const std::string& leaf, float x, float y, int first, int last, Span anim, float dx, float dy);
// The pick-up picture of `item` fading in over the second half of `anim`,
// where the wait state after it offers the pick-up itself.
Json item_appears(int item, float x, float y, Span anim, float scale = 1.3f);
// Anything fading in over `anim` and staying.
Json fade_in(const std::string& symbol, float x, float y, int first, int last, Span anim);
// Anything fading out over `anim` (standing until `anim` ends).
Json fade_out(const std::string& symbol, float x, float y, int first, Span anim);

}  // namespace vm::artgen
