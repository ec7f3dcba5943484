#pragma once
// The swap-tiles panel: tiles "m1".."mT" of a zone's inner clip, each showing
// a picture (its frame). A first press selects a tile (it glows); a press on
// one of its neighbours slides the two into each other's place, after which
// both jump back home and exchange pictures. When every tile shows its target
// the inner clip plays on from the success label.
//
// The two levels read a second press differently: Level 1 clears the
// selection on any press that is no swap; Level 2 ignores a press on a tile
// that is no neighbour and clears the selection only on a press on the
// selected tile right after selecting it.

#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "puzzles/guard.hpp"
#include "puzzles/level_form.hpp"
#include "puzzles/puzzle_context.hpp"

namespace vm::puzzles {

struct SwapTilesTable {
  int zoom = 0;
  LevelForm form = LevelForm::First;
  std::vector<int> start_frames;             // Z_<n>_CLIP_frmArr, tile 1 first
  std::vector<std::vector<int>> neighbours;  // Z_<n>_CLIP_nextArr, tile 1 first
  std::vector<int> targets;                  // Z<n>_FIN_ARR, tile 1 first
  double slide_seconds = 0.4;
  Glow glow;
  std::string success_label;
  // Level 1: the solving swap takes the input lock and sets the solved flag
  // itself; 0 where the zone's success hook does both.
  int solved_flag_on_solve = 0;
};

class SwapTiles {
 public:
  SwapTiles(SwapTilesTable table, PuzzleContext& ctx);

  // Z_<n>_CLIP_MoveFun1: every tile on its start frame, at home, pressable.
  void arm(ClipPtr inner);
  // Z_<n>_CLIP_fun1
  void press(Clip& tile);
  // Z_<n>_CLIP_endFun: both slides have ended.
  void end_swap();
  // Z_<n>_CLIP_checkFun
  void check();

  std::string name(const std::string& step) const;  // "MoveFun1" → "Z_25_CLIP_MoveFun1"
  int tiles() const { return static_cast<int>(table_.start_frames.size()); }
  ClipPtr selected() const { return selected_; }  // Z_<n>_CLIP_temp
  ClipPtr partner() const { return partner_; }    // Z_<n>_CLIP_secondclip
  int press_count() const { return glow_count_; } // Z_<n>_CLIP_GlowCount
  bool solved() const { return solved_; }

 private:
  ClipPtr tile(int k) const;
  int number_of(const Clip& tile) const;
  bool neighbours(const Clip& a, const Clip& b) const;
  void select(Clip& tile);
  void second_press_first_form(Clip& tile);
  void second_press_later_form(Clip& tile);
  void start_swap(Clip& tile);
  void slide_ended();
  void disarm();

  SwapTilesTable table_;
  PuzzleContext& ctx_;
  ClipPtr inner_;
  std::vector<Point> home_;  // per tile, tile 1 at [0]
  ClipPtr selected_, partner_, last_pressed_;
  int slides_ended_ = 0;  // Z_<n>_CLIP_correctCount
  int glow_count_ = 0;
  bool solved_ = false;
  Guard guard_;
};

}  // namespace vm::puzzles
