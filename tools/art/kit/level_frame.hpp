#pragma once
// Symbols of the level clip's furniture: score bar, Home and Hint, side and
// back buttons, inventory panel (L<n>Panel), home dialog (L<n>HomeDialog),
// network popup, close button, play page and final page. The looks every
// level shares are named Lv* and made once; what is the level's own comes in
// a FrameArt.

#include <string>

#include "art_json.hpp"

namespace vm::artgen {

struct FrameArt {
  int items = 0;               // panel slots and item clips md1 .. md<items>
  std::string leave_question;  // the home dialog's title ("Leave Harrow Hall?")
  Symbol play_art;             // the play page's picture, under its buttons
  Symbol final_art;            // the final page's picture, under the score
};

void add_level_frame(Book& book, const FrameArt& art);

}  // namespace vm::artgen
