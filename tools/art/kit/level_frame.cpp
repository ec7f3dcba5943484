// The level clip's furniture: play page and final page, and on every room
// frame the score bar with Home and Hint, the side and back buttons, the
// inventory panel on the right edge, the home dialog and the network popup.
// The looks every level shares (Lv*) are written once, with the first level.
// Buttons reuse the shell's faces (ButtonBase, ButtonSmall, ButtonQuiet,
// YesBtn, NoBtn, RateBtn) so the game looks like one piece.

#include "level_frame.hpp"

#include "item_kit.hpp"
#include "level_art.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

using Shapes = std::vector<Json>;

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
  if (!first_use("LvHudBar")) return;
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
  if (!first_use("LvRightBtn")) return;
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
Symbol panel_content(int items) {
  Symbol s;
  for (int k = 0; k < items; ++k) s.add(place("LvSlot", "nn" + std::to_string(k), 55, 95 + 99.75f * fl(k)));
  // Items wait out of sight, right of the stage, until they are held.
  for (int i = 1; i <= items; ++i)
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

void add_panel(Book& book, int items) {
  const bool shared = first_use("LvSlot");
  if (shared)
    book.add("LvSlot", Symbol().add_all({round_rect(-40, -40, 80, 80, 12, {pal::teal, pal::slate, 2}),
                                     round_rect(-34, -34, 68, 68, 9, {"#1b304299"})}));
  book.add(level_symbol("PanelContent"), panel_content(items));
  if (shared) {
    book.add("LvScrollBack", scroll_button(true));
    book.add("LvScrollOn", scroll_button(false));
  }
  // The covers above the content hide the slots of other pages: the panel
  // shows one page of four slots between y 45 and 444.
  Symbol p;
  p.add_all({rect(0, 0, 120, 480, {pal::deep}), line({{1, 0}, {1, 480}}, pal::slate, 2)});
  p.add(place(level_symbol("PanelContent"), "CONT_MC", 0, 0));
  p.add_all({rect(0, 0, 120, 45, {pal::deep}), rect(0, 444, 120, 36, {pal::deep}), line({{1, 0}, {1, 480}}, pal::slate, 2)});
  // Down_Arr takes the content back towards the first page, Up_Arr on to the next.
  p.add(place("LvScrollBack", "Down_Arr", 23, 7));
  p.add(place("LvScrollOn", "Up_Arr", 23, 446));
  book.add(level_symbol("Panel"), p);
}

Shapes dialog_card(const std::string& title, const std::string& line2) {
  return {rect(0, 0, 800, 480, {"#0a141bcc"}),
          round_rect(200, 120, 400, 220, 18, {pal::navy, pal::amber, 3}),
          text(title, 200, 146, 400, 40, {26, pal::parchment, "center", true}),
          text(line2, 200, 192, 400, 30, {16, pal::mist, "center"})};
}

void add_dialogs(Book& book, const std::string& leave_question) {
  Symbol home;
  home.add(dialog_card(leave_question, "Your game is kept for Load."));
  home.add(place("YesBtn", "hmeYesBtn", 222, 256));
  home.add(place("NoBtn", "hmeNoBtn", 418, 256));
  book.add(level_symbol("HomeDialog"), home);
  if (!first_use("LvOkBtn")) return;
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

void add_page_buttons(Book& book) {
  book.add("LvPlayLevelBtn", labelled_button("ButtonBase", 200, 60, "Play", pal::navy));
  Symbol load(2);
  load.add(on_frame(place("ButtonQuiet", "face", 0, 0), 1));
  load.add(on_frame(text("No saved game", 0, 0, 160, 48, {15, pal::mist, "center"}), 1));
  load.add(on_frame(place("ButtonSmall", "face", 0, 0), 2));
  load.add(on_frame(text("Load", 0, 0, 160, 48, {22, pal::navy, "center", true}), 2));
  load.stop_every_frame();
  book.add("LvLoadBtn", load);
}

void add_pages(Book& book, const FrameArt& art) {
  book.add(level_symbol("PlayArt"), art.play_art);
  const bool shared = first_use("LvPlayLevelBtn");
  if (shared) add_page_buttons(book);
  book.add(level_symbol("FinalArt"), art.final_art);
  if (!shared) return;
  book.add("LvAgainBtn", labelled_button("ButtonQuiet", 160, 48, "Play again", pal::parchment));
  book.add("LvNextLevelBtn", labelled_button("ButtonSmall", 160, 48, "Next", pal::navy));
}

}  // namespace

void add_level_frame(Book& book, const FrameArt& art) {
  add_hud(book);
  add_navigation(book);
  add_panel(book, art.items);
  add_dialogs(book, art.leave_question);
  add_pages(book, art);
}

}  // namespace vm::artgen
