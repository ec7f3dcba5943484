/*
 * Assembles one level's whole timeline as a single symbol whose frames are pages. level_clip works
 * out the frame numbers and labels, then lets one helper per kind of page place its symbols on
 * those frames. Only placements are made here: the symbols are referred to by name and have to be
 * put in the book elsewhere, with the same level current so that the prefixes agree.
 */
#include "level_clip.hpp"

#include <string>

#include "level_art.hpp"
#include "palette.hpp"

namespace vm::artgen {
namespace {

constexpr int kPlayPage = 1, kFirstRoom = 2;

void add_play_page(Symbol& s) {
  s.add_on(kPlayPage, kPlayPage,
           {place(level_symbol("PlayArt"), "", 0, 0), place("LvPlayLevelBtn", "Play_level", 190, 330),
            place("LvLoadBtn", "LOADBTN", 430, 336), place("RateBtn", "rateBtn", 718, 18)});
}

void add_rooms(Symbol& s, int rooms) {
  // Room k goes on frame k + 1, the frame level_clip labels a<k>; the two formulas must change
  // together.
  for (int k = 1; k <= rooms; ++k)
    s.add(on_frame(place(level_symbol("Room" + std::to_string(k)), "Clip" + std::to_string(k), 0, 0),
                   kFirstRoom + k - 1));
}

// Drawn over every room, bottom to top: score bar, side buttons, panel,
// examine window, drag proxy, then the two dialogs above everything.
void add_room_furniture(Symbol& s, int last_room) {
  // Both score texts share this style. Items wrapped in hidden() still get their instance names on
  // each room frame.
  const TextStyle score{20, pal::parchment, "left", true};
  s.add_on(kFirstRoom, last_room,
           {place("LvHudBar", "", 0, 0), place("LvHomeBtn", "HOME_BTN", 8, 4), place("LvHintBtn", "HINT_BTN", 58, 4),
            place("LvWatchVid", "watch_vid", 96, 0), named_text("Scoretxt", "0", 150, 22, 90, 26, score),
            named_text("TimeTxt", "480", 244, 22, 90, 26, score), place("LvLeftBtn", "LeftBtn", 6, 200),
            place("LvRightBtn", "RightBtn", 630, 200), hidden(place("LvUpBtn", "UpBtn", 318, 4)),
            hidden(place("LvDownBtn", "DownBtn", 580, 428)), place(level_symbol("Panel"), "PAN_MC", 680, 0),
            place(level_symbol("Window"), "IN_WIN_PAN", 0, 0), hidden(place("LvCloseBtn", "CloseBtn", 500, 44)),
            place(level_symbol("Proxy"), "called", 1000, 0), hidden(place(level_symbol("HomeDialog"), "HomeMc", 0, 0)),
            hidden(place("LvNetPopup", "popUp", 0, 0))});
}

void add_final_page(Symbol& s, int final_page) {
  s.add_on(final_page, final_page,
           {place(level_symbol("FinalArt"), "", 0, 0),
            named_text("total_txt", "0", 190, 200, 420, 70, {54, pal::parchment, "center", true}),
            place("LvAgainBtn", "again_btn", 210, 330), place("LvNextLevelBtn", "NextLevel", 430, 330),
            place("RateBtn", "rateBtn", 718, 18)});
}

}  // namespace

Symbol level_clip(int rooms) {
  // With 3 rooms the rooms take frames 2 to 4 and the final page frame 5, which is also the length
  // of the clip.
  const int last_room = kFirstRoom + rooms - 1, final_page = last_room + 1;
  Symbol s(final_page);
  s.label("PLAYPAGE", kPlayPage);
  for (int k = 1; k <= rooms; ++k) s.label("a" + std::to_string(k), kFirstRoom + k - 1);
  s.label("FinalPage", final_page).stop_every_frame();
  // The backdrop is added before the pages, as anything added earlier would lie under it.
  s.add(rect(0, 0, 800, 480, {pal::navy}));
  add_play_page(s);
  add_rooms(s, rooms);
  add_room_furniture(s, last_room);
  add_final_page(s, final_page);
  return s;
}

}  // namespace vm::artgen
