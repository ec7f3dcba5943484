// Where each level's controls stand: none under the advert strip at the bottom
// centre, none on the stage's edge, and in the close-ups none under the score
// bar or the back button, which are drawn above the rooms and would take the
// press.

#include <gtest/gtest.h>

#include <functional>

#include "level1_art_support.hpp"
#include "platform/stage.hpp"

namespace vm::level1_art_test {
namespace {

// Walks each drawn level through its pages, rooms, close-ups and examine windows, and tests the
// box of each control met against the fixed rectangles here. A test first moves the level to a
// frame, then finds clips by path with at() and hands them to check(), or lets
// check_controls_below() search a whole subtree. The order matters, since a lookup sees the clips
// of the frame the level stands on.
const Rect kBanner{240, 430, 320, 50};
const Rect kScoreBar{0, 0, 340, 52};
const Rect kBackButton{580, 428, 96, 46};
const Rect kStage{0, 0, 800, 480};

bool inside(const Rect& outer, const Rect& r) {
  // Shared edges count as inside: a box ending exactly at x = 800 is still on the stage.
  return r.x >= outer.x && r.y >= outer.y && r.right() <= outer.right() && r.y + r.h <= outer.y + outer.h;
}

std::string describe(const Rect& r) {
  // The casts drop fractions, so a box that leaves the stage at x = -0.4 is printed with x = 0.
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.w)) + " x " + std::to_string(static_cast<int>(r.h)) + ")";
}

class LevelLayout : public ::testing::TestWithParam<LevelArt> {
 protected:
  LevelLayout() : stage_(game_pack(), GetParam().clip), level_(stage_.root()) {}
  const engine::LevelContent& content() const { return *GetParam().content; }

  // Follows one child name per step: "PAN_MC/CONT_MC/nn0" is cut at 6 and 14 into three names. A
  // name that is not found ends the walk and gives null, so callers test the result before using
  // it.
  ClipPtr at(const std::string& path) const {
    ClipPtr c = level_;
    std::size_t start = 0;
    while (c && start <= path.size()) {
      const std::size_t end = path.find('/', start);
      c = c->child(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return c;
  }

  // Every control must stand on the stage, clear of the advert strip and of
  // each of `covers`.
  void check(const std::string& where, const Clip& control, const std::vector<Rect>& covers = {}) {
    const Rect b = control.bounds();
    // A clip without area offers nothing to press, so it passes unchecked.
    if (b.w <= 0 || b.h <= 0) return;
    EXPECT_TRUE(inside(kStage, b)) << where << " " << describe(b) << " leaves the stage";
    EXPECT_FALSE(b.overlaps(kBanner)) << where << " " << describe(b) << " is under the advert strip";
    for (const Rect& cover : covers)
      EXPECT_FALSE(b.overlaps(cover)) << where << " " << describe(b) << " is under " << describe(cover);
  }

  void check_path(const std::string& path) {
    ClipPtr c = at(path);
    // The assertion leaves only this helper, so a caller's loop still goes on to its next name.
    ASSERT_TRUE(c) << path;
    check(path, *c);
  }

  // The named clips below `clip` that a press can reach in a close-up.
  void check_controls_below(const std::string& where, const Clip& clip) {
    for (const ClipPtr& k : clip.children()) {
      if (!k->name().empty()) check(where + "/" + k->name(), *k, {kScoreBar, kBackButton});
      // Unnamed clips are not checked themselves but are still searched, since named ones may lie
      // inside them; the printed path then shows an empty step, as in "a//b".
      check_controls_below(where + "/" + k->name(), *k);
    }
  }

  // Must be declared before level_, which is initialised from its root.
  Stage stage_;
  ClipPtr level_;
};

TEST_P(LevelLayout, PlayPageAndFinalPageButtons) {
  level_->goto_and_stop(engine::kPlayPage);
  for (const char* name : {"Play_level", "LOADBTN", "rateBtn"}) check_path(name);
  level_->goto_and_stop(engine::kFinalPage);
  for (const char* name : {"again_btn", "NextLevel", "rateBtn"}) check_path(name);
}

TEST_P(LevelLayout, RoomFurniture) {
  level_->goto_and_stop(engine::kRoom1);
  for (const char* name : {"HINT_BTN", "HOME_BTN", "RightBtn", "LeftBtn", "DownBtn", "CloseBtn", "PAN_MC/Up_Arr",
                           "PAN_MC/Down_Arr", "HomeMc/hmeYesBtn", "HomeMc/hmeNoBtn", "popUp/okBtn"})
    check_path(name);
  // The first page of the panel: four slots.
  for (int k = 0; k < 4; ++k) check_path("PAN_MC/CONT_MC/nn" + std::to_string(k));
}

TEST_P(LevelLayout, ZoomShotsInTheRoomsAndEveryStateOfTheirCloseUps) {
  level_->goto_and_stop(engine::kRoom1);
  ASSERT_TRUE(at("LeftBtn") && at("RightBtn"));
  // The arrows' boxes are measured once, in the first room, and serve for every room.
  const std::vector<Rect> room_covers = {kScoreBar, at("LeftBtn")->bounds(), at("RightBtn")->bounds()};
  for (int n = 1; n <= content().zoom_count; ++n) {
    const int room = engine::room_of(content(), n);
    // Room r stands on frame r + 1, so room 3 opens on frame 4.
    level_->goto_and_stop(room + 1);
    const std::string m = "m" + std::to_string(n), path = "Clip" + std::to_string(room) + "/" + m;
    ClipPtr zoom = at(path);
    ASSERT_TRUE(zoom) << path;
    // A zone with an m<n>_2 picture shows its closed states as frames of that picture; one without
    // has them as labelled frames of the zoom clip itself.
    if (ClipPtr picture = zoom->child(m + "_2")) {
      for (int f = 1; f <= picture->total_frames(); ++f) {
        picture->goto_and_stop(f);
        check(path + " closed, picture frame " + std::to_string(f), *zoom, room_covers);
      }
    } else {
      // Every closed state: "a1", and the done and in-between frames a zone may have.
      const auto labels = zoom->symbol().labels;
      for (const auto& [frame, label] : labels) {
        if (label == "a2") continue;
        zoom->goto_and_stop(frame);
        check(path + " closed, " + label, *zoom, room_covers);
      }
    }
    // The inner clip is looked up only after the zoom is opened on "a2".
    zoom->goto_and_stop("a2");
    ClipPtr inner = zoom->child(m + "_1");
    ASSERT_TRUE(inner) << path;
    for (int f = 1; f <= inner->total_frames(); ++f) {
      inner->goto_and_stop(f);
      check_controls_below(path + "/" + m + "_1 frame " + std::to_string(f), *inner);
    }
  }
}

TEST_P(LevelLayout, ExamineWindowContents) {
  level_->goto_and_stop(engine::kRoom1);
  // The cast comes before the subtraction, so an empty array gives -1 and not a huge unsigned
  // number.
  each_window_content_frame(*level_, static_cast<int>(content().GME_IN_WIN_ARR.size()) - 1,
                            [&](const std::string& where, Clip& content) { check_controls_below(where, content); });
  ClipPtr window = at("IN_WIN_PAN");
  ASSERT_TRUE(window);
  window->goto_and_stop("empty");
  // Tested directly because check() would pass over a box of no width.
  EXPECT_LE(window->bounds().w, 0) << "the empty window must leave the game pressable";
}

INSTANTIATE_TEST_SUITE_P(DrawnLevels, LevelLayout, ::testing::ValuesIn(drawn_levels()),
                         [](const auto& param_info) { return "Level" + std::to_string(param_info.param.level); });

}  // namespace
}  // namespace vm::level1_art_test
