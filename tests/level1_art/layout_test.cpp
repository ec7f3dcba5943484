// Where Level 1's controls stand: none under the advert strip at the bottom
// centre, none on the stage's edge, and in the close-ups none under the score
// bar or the back button, which are drawn above the rooms and would take the
// press.

#include <gtest/gtest.h>

#include <functional>

#include "level1_art_support.hpp"
#include "platform/stage.hpp"

namespace vm::level1_art_test {
namespace {

using test::kBackButton;
using test::kScoreBar;

class Level1Layout : public ::testing::Test {
 protected:
  Level1Layout() : stage_(game_pack(), "Level1Clip"), level_(stage_.root()) {}

  ClipPtr at(const std::string& path) const { return test::child_at(level_, path); }
  void check(const std::string& where, const Clip& control, const std::vector<Rect>& covers = {}) {
    test::expect_clear(where, control, covers);
  }
  void check_path(const std::string& path) {
    ClipPtr c = at(path);
    ASSERT_TRUE(c) << path;
    check(path, *c);
  }
  void check_controls_below(const std::string& where, const Clip& clip) { test::expect_clear_below(where, clip); }

  Stage stage_;
  ClipPtr level_;
};

TEST_F(Level1Layout, PlayPageAndFinalPageButtons) {
  level_->goto_and_stop("PLAYPAGE");
  for (const char* name : {"Play_level", "LOADBTN", "rateBtn"}) check_path(name);
  level_->goto_and_stop("FinalPage");
  for (const char* name : {"again_btn", "NextLevel", "rateBtn"}) check_path(name);
}

TEST_F(Level1Layout, RoomFurniture) {
  level_->goto_and_stop("a1");
  for (const char* name : {"HINT_BTN", "HOME_BTN", "RightBtn", "LeftBtn", "DownBtn", "CloseBtn", "PAN_MC/Up_Arr",
                           "PAN_MC/Down_Arr", "HomeMc/hmeYesBtn", "HomeMc/hmeNoBtn", "popUp/okBtn"})
    check_path(name);
  // The first page of the panel: four slots.
  for (int k = 0; k < 4; ++k) check_path("PAN_MC/CONT_MC/nn" + std::to_string(k));
}

TEST_F(Level1Layout, ZoomShotsInTheRoomsAndEveryStateOfTheirCloseUps) {
  level_->goto_and_stop("a1");
  ASSERT_TRUE(at("LeftBtn") && at("RightBtn"));
  const std::vector<Rect> room_covers = {kScoreBar, at("LeftBtn")->bounds(), at("RightBtn")->bounds()};
  for (int n = 1; n <= 25; ++n) {
    const int room = room_of(n);
    level_->goto_and_stop(room + 1);
    const std::string m = "m" + std::to_string(n), path = "Clip" + std::to_string(room) + "/" + m;
    ClipPtr zoom = at(path);
    ASSERT_TRUE(zoom) << path;
    if (ClipPtr picture = zoom->child(m + "_2")) {
      for (int f = 1; f <= picture->total_frames(); ++f) {
        picture->goto_and_stop(f);
        check(path + " closed, picture frame " + std::to_string(f), *zoom, room_covers);
      }
    } else {
      check(path + " closed", *zoom, room_covers);
    }
    zoom->goto_and_stop("a2");
    ClipPtr inner = zoom->child(m + "_1");
    ASSERT_TRUE(inner) << path;
    for (int f = 1; f <= inner->total_frames(); ++f) {
      inner->goto_and_stop(f);
      check_controls_below(path + "/" + m + "_1 frame " + std::to_string(f), *inner);
    }
  }
}

TEST_F(Level1Layout, ExamineWindowContents) {
  level_->goto_and_stop("a1");
  ClipPtr window = at("IN_WIN_PAN");
  ASSERT_TRUE(window);
  for (int k = 1; k <= 3; ++k) {
    window->goto_and_stop(k);
    ClipPtr content = window->child("in_" + std::to_string(k));
    ASSERT_TRUE(content);
    for (int f = 1; f <= content->total_frames(); ++f) {
      content->goto_and_stop(f);
      check_controls_below("IN_WIN_PAN/in_" + std::to_string(k) + " frame " + std::to_string(f), *content);
    }
  }
  window->goto_and_stop("empty");
  EXPECT_LE(window->bounds().w, 0) << "the empty window must leave the game pressable";
}

}  // namespace
}  // namespace vm::level1_art_test
