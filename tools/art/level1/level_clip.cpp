/*
 * Assembles the level's six-frame clip from symbols placed by name. Each helper adds its children
 * to the one Symbol for its own span of frames: the play page, the rooms, the furniture shared by
 * the rooms, and the final page. The order of the calls is the stacking order, so the furniture
 * must follow the rooms.
 */
#include "level_clip.hpp"

#include <string>

#include "palette.hpp"

namespace vm::artgen {
namespace {

// The room span must stay four frames long: the loop in add_rooms and the literal frame numbers of
// labels "a1" to "a4" rely on it.
constexpr int kPlayPage = 1, kFirstRoom = 2, kLastRoom = 5, kFinalPage = 6;

void add_play_page(Symbol& s) {
  s.add_on(kPlayPage, kPlayPage,
           {place("L1PlayArt", "", 0, 0), place("LvPlayLevelBtn", "Play_level", 190, 330),
            place("LvLoadBtn", "LOADBTN", 430, 336), place("RateBtn", "rateBtn", 718, 18)});
}

void add_rooms(Symbol& s) {
  // Room k stands on frame k + 1 alone: Clip1 on frame 2, Clip4 on frame 5.
  for (int k = 1; k <= 4; ++k)
    s.add(on_frame(place("L1Room" + std::to_string(k), "Clip" + std::to_string(k), 0, 0), kFirstRoom + k - 1));
}

// Drawn over every room, bottom to top: score bar, side buttons, panel,
// examine window, drag proxy, then the two dialogs above everything.
void add_room_furniture(Symbol& s) {
  const TextStyle score{20, pal::parchment, "left", true};
  // The proxy waits at x 1000, beyond the right edge of the 800-wide page.
  s.add_on(kFirstRoom, kLastRoom,
           {place("LvHudBar", "", 0, 0), place("LvHomeBtn", "HOME_BTN", 8, 4), place("LvHintBtn", "HINT_BTN", 58, 4),
            place("LvWatchVid", "watch_vid", 96, 0), named_text("Scoretxt", "0", 150, 22, 90, 26, score),
            named_text("TimeTxt", "480", 244, 22, 90, 26, score), place("LvLeftBtn", "LeftBtn", 6, 200),
            place("LvRightBtn", "RightBtn", 630, 200), hidden(place("LvUpBtn", "UpBtn", 318, 4)),
            hidden(place("LvDownBtn", "DownBtn", 580, 428)), place("L1Panel", "PAN_MC", 680, 0),
            place("L1Window", "IN_WIN_PAN", 0, 0), hidden(place("LvCloseBtn", "CloseBtn", 500, 44)),
            place("L1Proxy", "called", 1000, 0), hidden(place("LvHomeDialog", "HomeMc", 0, 0)),
            hidden(place("LvNetPopup", "popUp", 0, 0))});
}

void add_final_page(Symbol& s) {
  // The total's box, y 200 to 270, sits inside the card that frame.cpp draws from y 110 to 300,
  // just under "Your score". Move them together.
  s.add_on(kFinalPage, kFinalPage,
           {place("L1FinalArt", "", 0, 0),
            named_text("total_txt", "0", 190, 200, 420, 70, {54, pal::parchment, "center", true}),
            place("LvAgainBtn", "again_btn", 210, 330), place("LvNextLevelBtn", "NextLevel", 430, 330),
            place("RateBtn", "rateBtn", 718, 18)});
}

}  // namespace

Symbol level1_clip() {
  Symbol s(kFinalPage);
  s.label("PLAYPAGE", kPlayPage).label("a1", 2).label("a2", 3).label("a3", 4).label("a4", 5);
  s.label("FinalPage", kFinalPage).stop_every_frame();
  // Added first, so the navy backdrop lies behind everything else.
  s.add(rect(0, 0, 800, 480, {pal::navy}));
  add_play_page(s);
  add_rooms(s);
  add_room_furniture(s);
  add_final_page(s);
  return s;
}

}  // namespace vm::artgen
