// The level clip's furniture: play page and final page, and on every room
// frame the score bar with Home and Hint, the side and back buttons, the
// inventory panel on the right edge, the home dialog and the network popup.
// Buttons reuse the shell's faces (ButtonBase, ButtonSmall, ButtonQuiet,
// YesBtn, NoBtn, RateBtn) so the game looks like one piece.

#include "frame.hpp"

#include "glyphs.hpp"
#include "items.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

Symbol labelled_button(const std::string& face, float w, float h, const std::string& label, const char* color) {
  Symbol s;
  s.add(place(face, "face", 0, 0));
  s.add(text(label, 0, 0, w, h, {h > 50 ? 26.0f : 20.0f, color, "center", true}));
  return s;
}

Shapes round_button(float w, float h) {
  return {round_rect(2, 4, w, h, 12, {pal::shadow}), round_rect(0, 0, w, h, 12, {pal::slate, pal::amber, 2})};
}

void add_hud(Book& book) {
  book.add("LvHudBar", Symbol().add_all({round_rect(-16, -16, 356, 70, 16, {"#0f1d26e6", pal::slate, 2}),
                                     text("Score", 150, 6, 80, 16, {12, pal::mist, "left"}),
                                     text("Time", 244, 6, 80, 16, {12, pal::mist, "left"})}));
  Symbol home;
  home.add(round_button(44, 44));
  home.add(polygon({{22, 9}, {36, 21}, {32, 21}, {32, 35}, {12, 35}, {12, 21}, {8, 21}}, {pal::amber}));
  home.add(rect(19, 26, 7, 9, {pal::slate}));
  book.add("LvHomeBtn", home);
  Symbol hint;
  hint.add(round_button(44, 44));
  hint.add(ellipse(22, 19, 10, 10, {pal::amber}));
  hint.add(rect(17, 27, 10, 8, {pal::amber_dim}));
  hint.add(text("?", 12, 9, 20, 20, {15, pal::navy, "center", true}));
  book.add("LvHintBtn", hint);
  book.add("LvWatchVid", Symbol().add_all({round_rect(0, 0, 30, 18, 9, {"#c2543f", pal::parchment, 1.5f}),
                                       polygon({{11, 4}, {21, 9}, {11, 14}}, {pal::parchment})}));
}

Symbol side_button(bool right) {
  Symbol s;
  s.add(round_button(44, 80));
  const float tip = right ? 34 : 10, back = right ? 14 : 30;
  s.add(polygon({{back, 20}, {tip, 40}, {back, 60}}, {pal::amber}));
  return s;
}

void add_navigation(Book& book) {
  book.add("LvRightBtn", side_button(true));
  book.add("LvLeftBtn", side_button(false));
  Symbol up;
  up.add(round_button(44, 44));
  up.add(polygon({{22, 10}, {34, 30}, {10, 30}}, {pal::amber}));
  book.add("LvUpBtn", up);
  Symbol down;
  down.add(round_button(96, 46));
  down.add(polygon({{14, 16}, {32, 16}, {23, 30}}, {pal::amber}));
  down.add(text("Back", 36, 0, 56, 46, {18, pal::parchment, "center", true}));
  book.add("LvDownBtn", down);
}

// Slot k of the panel stands at (55, 95 + 99.75 k): four slots to a page of
// 399 units, the first where the pick-up flight ends (stage 735, 95).
Symbol panel_content() {
  Symbol s;
  for (int k = 0; k < kItemCount; ++k) s.add(place("LvSlot", "nn" + std::to_string(k), 55, 95 + 99.75f * fl(k)));
  // Items wait out of sight, right of the stage, until they are held.
  for (int i = 1; i <= kItemCount; ++i)
    s.add(place(icon_symbol(i), "md" + std::to_string(i), 260, 60 + 40 * fl(i)));
  return s;
}

Symbol scroll_button(bool points_up) {
  Symbol s;
  s.add(round_rect(0, 0, 64, 32, 10, {pal::slate, pal::amber_dim, 2}));
  if (points_up)
    s.add(polygon({{32, 7}, {46, 25}, {18, 25}}, {pal::amber}));
  else
    s.add(polygon({{18, 7}, {46, 7}, {32, 25}}, {pal::amber}));
  return s;
}

void add_panel(Book& book) {
  book.add("LvSlot", Symbol().add_all({round_rect(-40, -40, 80, 80, 12, {pal::teal, pal::slate, 2}),
                                   round_rect(-34, -34, 68, 68, 9, {"#1b304299"})}));
  book.add("L1PanelContent", panel_content());
  book.add("LvScrollBack", scroll_button(true));
  book.add("LvScrollOn", scroll_button(false));
  // The covers above the content hide the slots of other pages: the panel
  // shows one page of four slots between y 45 and 444.
  Symbol p;
  p.add_all({rect(0, 0, 120, 480, {pal::deep}), line({{1, 0}, {1, 480}}, pal::slate, 2)});
  p.add(place("L1PanelContent", "CONT_MC", 0, 0));
  p.add_all({rect(0, 0, 120, 45, {pal::deep}), rect(0, 444, 120, 36, {pal::deep}), line({{1, 0}, {1, 480}}, pal::slate, 2)});
  // Down_Arr takes the content back towards the first page, Up_Arr on to the next.
  p.add(place("LvScrollBack", "Down_Arr", 23, 7));
  p.add(place("LvScrollOn", "Up_Arr", 23, 446));
  book.add("L1Panel", p);
}

Shapes dialog_card(const std::string& title, const std::string& line2) {
  return {rect(0, 0, 800, 480, {"#0a141bcc"}),
          round_rect(200, 120, 400, 220, 18, {pal::navy, pal::amber, 3}),
          text(title, 200, 146, 400, 40, {26, pal::parchment, "center", true}),
          text(line2, 200, 192, 400, 30, {16, pal::mist, "center"})};
}

void add_dialogs(Book& book) {
  Symbol home;
  home.add(dialog_card("Leave Harrow Hall?", "Your game is kept for Load."));
  home.add(place("YesBtn", "hmeYesBtn", 222, 256));
  home.add(place("NoBtn", "hmeNoBtn", 418, 256));
  book.add("LvHomeDialog", home);
  book.add("LvOkBtn", labelled_button("ButtonSmall", 160, 48, "OK", pal::navy));
  Symbol net;
  net.add(dialog_card("No network", "Vellmoor needs a connection to go on."));
  net.add(place("LvOkBtn", "okBtn", 320, 256));
  book.add("LvNetPopup", net);
  Symbol close;
  close.add_all({ellipse(22, 24, 20, 20, {pal::shadow}), ellipse(20, 20, 20, 20, {pal::slate, pal::amber, 2}),
             line({{12, 12}, {28, 28}}, pal::parchment, 4), line({{28, 12}, {12, 28}}, pal::parchment, 4)});
  book.add("LvCloseBtn", close);
}

Shapes hall_picture() {
  Shapes s = {ellipse(690, 160, 40, 40, {"#f3e9d233"}), ellipse(690, 160, 28, 28, {pal::parchment}),
              polygon({{0, 300}, {200, 260}, {420, 285}, {620, 250}, {800, 280}, {800, 480}, {0, 480}}, {pal::teal}),
              // The roofs stay below the subtitle (y 98) and behind the final page's card (y 110).
              polygon({{250, 300}, {250, 176}, {330, 124}, {410, 176}, {470, 140}, {550, 190}, {550, 300}},
                      {pal::deep, pal::slate, 2}),
              rect(380, 236, 40, 64, {pal::amber_dim})};
  for (int i = 0; i < 3; ++i) s.push_back(rect(275 + 34 * fl(i), 192, 18, 24, {pal::amber}));
  for (int i = 0; i < 2; ++i) s.push_back(rect(470 + 34 * fl(i), 206, 18, 24, {pal::amber}));
  return s;
}

void add_pages(Book& book) {
  Symbol play;
  play.add(hall_picture());
  play.add_all({text("Harrow Hall", 0, 24, 800, 50, {38, pal::parchment, "center", true}),
            text("The door is barred. Find the way out of the old hall.", 0, 72, 800, 26, {16, pal::mist, "center"})});
  book.add("L1PlayArt", play);
  book.add("LvPlayLevelBtn", labelled_button("ButtonBase", 200, 60, "Play", pal::navy));
  Symbol load(2);
  load.add(on_frame(place("ButtonQuiet", "face", 0, 0), 1));
  load.add(on_frame(text("No saved game", 0, 0, 160, 48, {15, pal::mist, "center"}), 1));
  load.add(on_frame(place("ButtonSmall", "face", 0, 0), 2));
  load.add(on_frame(text("Load", 0, 0, 160, 48, {22, pal::navy, "center", true}), 2));
  load.stop_every_frame();
  book.add("LvLoadBtn", load);
  Symbol fin;
  fin.add(hall_picture());
  fin.add_all({rect(0, 0, 800, 480, {"#0a141b88"}),
           round_rect(190, 110, 420, 190, 18, {pal::navy, pal::amber, 3}),
           text("Out onto the moor!", 190, 124, 420, 44, {30, pal::amber, "center", true}),
           text("Your score", 190, 174, 420, 24, {16, pal::mist, "center"})});
  book.add("L1FinalArt", fin);
  book.add("LvAgainBtn", labelled_button("ButtonQuiet", 160, 48, "Play again", pal::parchment));
  book.add("LvNextLevelBtn", labelled_button("ButtonSmall", 160, 48, "Next", pal::navy));
}

}  // namespace

void add_level_frame(Book& book) {
  add_hud(book);
  add_navigation(book);
  add_panel(book);
  add_dialogs(book);
  add_pages(book);
}

}  // namespace vm::artgen
