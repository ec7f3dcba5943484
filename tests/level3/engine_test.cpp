// What Level 3 has that the other levels do not, played on its art: the
// winch m26 that takes an item in the room view, zoom shot 25 kept shut
// until then, the card seen in the window as a clue, the cupboard that opens
// in the room, and the gate whose studs close their zoom shot and open the
// exit door.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/level3/level3_game_support.hpp"

namespace vm::test {
namespace {

constexpr const char* kWinch = "Clip4/m26";
constexpr const char* kWinchArea = "Clip4/m26/hitMc";
constexpr int kStrongboxCode[] = {8, 4, 6, 9};  // zoom shot 12's dials

// ---------------------------------------------------------------- the winch and zoom shot 25

class Winch : public Level3Test {
 protected:
  void SetUp() override { play(); }
};

TEST_F(Winch, ZoomShot25IsShutFromTheStartAndShowsNoCard) {
  go_to_room(4);
  ticks(1);
  EXPECT_TRUE(level->engine().tables().complete(25));
  EXPECT_FALSE(pressable("Clip4/m25"));
  EXPECT_FALSE(visible("Clip4/m25/obj21_0"));
  press("Clip4/m25");
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0);
}

TEST_F(Winch, TheCogInTheRoomViewTurnsItAndOpensZoomShot25) {
  give(3);
  go_to_room(4);
  EXPECT_EQ(label(kWinch), "a1");
  drag(3, kWinchArea);
  EXPECT_TRUE(flag(29));
  EXPECT_FALSE(input_on()) << "the winch turns under the input lock";
  EXPECT_EQ(panel(), std::vector<int>{});
  ASSERT_TRUE(rests_on(kWinch, "a4"));
  EXPECT_TRUE(flag(30));
  EXPECT_FALSE(level->engine().tables().complete(25));
  EXPECT_TRUE(pressable("Clip4/m25")) << "the room's zoom shots are armed again";
  EXPECT_TRUE(visible("Clip4/m25/obj21_0"));

  open_zoom(25);
  press(inner(25) + "/obj21_0");
  EXPECT_TRUE(held(21));
  down();
  ticks(2);
  EXPECT_TRUE(level->engine().tables().complete(25));
  EXPECT_FALSE(pressable("Clip4/m25"));
}

TEST_F(Winch, TheCogIsRefusedWithAZoomShotOrTheWindowOpen) {
  give(21);
  give(3);
  open_zoom(20);
  drag(3, kWinchArea);
  EXPECT_FALSE(flag(29));
  EXPECT_EQ(label(kWinch), "a1");
  EXPECT_EQ(panel(), (std::vector<int>{3, 21}));
  EXPECT_TRUE(visible("PAN_MC/CONT_MC/md3")) << "back in its slot";
  down();

  press("PAN_MC/CONT_MC/md21");
  ASSERT_EQ(label("IN_WIN_PAN"), "a3");
  drag(3, kWinchArea);
  EXPECT_FALSE(flag(29));
  EXPECT_EQ(label(kWinch), "a1");
  press("CloseBtn");
  drag(3, kWinchArea);
  EXPECT_TRUE(flag(29));
}

TEST_F(Winch, ItsWorkIsDoneOnceAndShownAtOnceLater) {
  turn_winch();
  const int turns = count_traced("hook Z_26_CLIP_FUN_2");
  EXPECT_EQ(turns, 1);
  go_to_room(3);
  go_to_room(4);
  ticks(2);
  EXPECT_EQ(label(kWinch), "a4");
  EXPECT_EQ(count_traced("hook Z_26_CLIP_FUN_2"), turns) << "no second turn";
  EXPECT_TRUE(pressable("Clip4/m25")) << "kept open by its completion cell until item 21 is taken";
  EXPECT_TRUE(visible("Clip4/m25/obj21_0"));
}

// ---------------------------------------------------------------- the card, seen only

TEST_F(Winch, TheCardSeenInTheWindowIsTheClueOfZoomShot12) {
  give(21);
  open_zoom(12);
  press(inner(12) + "/clickmc");
  for (int k = 1; k <= 4; ++k) set_dial(12, k, kStrongboxCode[k - 1]);
  ms(500);
  EXPECT_FALSE(flag(15)) << "shut while the card has not been seen";
  down();
  down();

  press("PAN_MC/CONT_MC/md21");
  ticks(2);
  EXPECT_EQ(label("IN_WIN_PAN"), "a3");
  EXPECT_TRUE(flag(33)) << "seeing the card is the clue";
  EXPECT_FALSE(pressable("IN_WIN_PAN/in_3/clickmc")) << "nothing to press in a card";
  EXPECT_EQ(panel(), std::vector<int>{21}) << "the card stays in the panel";
  press("CloseBtn");
  EXPECT_EQ(label("IN_WIN_PAN"), "empty");

  open_zoom(12);
  press(inner(12) + "/clickmc");
  for (int k = 1; k <= 4; ++k) set_dial(12, k, kStrongboxCode[k - 1]);
  ASSERT_TRUE(rests_on(inner(12), "a4"));
  EXPECT_TRUE(flag(15));
  EXPECT_EQ(panel(), std::vector<int>{}) << "the lock keeps the card";
}

// ---------------------------------------------------------------- the cupboard door

TEST_F(Winch, TheLanternOpensTheCupboardInTheRoomOnTheStoneDisc) {
  give(12);
  open_zoom(21);
  drag(12, inner(21) + "/hitMc");
  EXPECT_TRUE(flag(24));
  EXPECT_FALSE(input_on());
  ASSERT_TRUE(run_until([&] { return flag(27); }));
  ticks(2);
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0) << "the close-up closed itself";
  EXPECT_EQ(label(picture(21)), "a2");
  ASSERT_TRUE(rests_on(picture(21) + "/door1", "a4")) << "input comes back as the door opens";
  EXPECT_TRUE(flag(28));
  press(picture(21) + "/door1/obj18_0");
  EXPECT_TRUE(held(18));
  go_to_room(3);
  go_to_room(4);
  ticks(2);
  EXPECT_EQ(label(picture(21) + "/door1"), "a4");
  EXPECT_FALSE(visible(picture(21) + "/door1/obj18_0"));
  EXPECT_FALSE(pressable("Clip4/m21"));
}

// ---------------------------------------------------------------- the gate

class Gate : public Level3Test {
 protected:
  void SetUp() override {
    play();
    give(9);
    open_zoom(7);
    drag(9, inner(7) + "/hitMc");
    ASSERT_TRUE(rests_on(inner(7), "a3"));
    press(inner(7) + "/clickmc");
    ASSERT_EQ(label(inner(7)), "a4");
  }
  void press_studs(std::initializer_list<int> studs) {
    for (int k : studs) {
      press(inner(7) + "/c" + std::to_string(k));
      ms(400);
    }
  }
};

TEST_F(Gate, TheStudsInOrderCloseTheZoomShotAndOpenTheExitDoor) {
  set_flags({22});
  press_studs({1, 5, 2, 6});
  EXPECT_TRUE(flag(8));
  ASSERT_TRUE(run_until([&] { return flag(9); }));
  ticks(2);
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0) << "closed by itself";
  EXPECT_EQ(label(picture(7)), "a2");
  EXPECT_TRUE(visible(picture(7) + "/horn")) << "the horn stays in its socket as the gate opens";
  ASSERT_TRUE(run_until([&] { return flag(10); }));
  EXPECT_FALSE(visible("RightBtn"));
  EXPECT_FALSE(input_on()) << "locked until the final page";
  EXPECT_TRUE(root.flags().LevelCompletbg);
  ASSERT_TRUE(run_until([&] { return advert->visible() && advert->current_label() == "a2"; }));
  EXPECT_EQ(label(picture(7) + "/door"), "a3");
}

TEST_F(Gate, WithoutTheBoardSeenOrInAnotherOrderNothingOpens) {
  struct Case {
    bool board_seen;
    std::initializer_list<int> studs;
  };
  for (const Case& c : {Case{false, {1, 5, 2, 6}}, Case{true, {1, 2, 5, 6}}, Case{true, {5, 1, 2, 6}}}) {
    if (c.board_seen) set_flags({22});
    press_studs(c.studs);
    ms(500);
    EXPECT_FALSE(flag(8));
    EXPECT_EQ(frame(inner(7) + "/c6"), 3) << "a spoilt try shows every stud spent";
    EXPECT_EQ(frame(inner(7) + "/c9"), 3);
    EXPECT_EQ(frame(inner(7) + "/count"), 10) << "the tally: four presses, spoilt";
    EXPECT_TRUE(input_on());
    down();  // the sub-zoom ends; its spot arms the studs afresh
    ASSERT_TRUE(rests_on(inner(7), "a3"));
    press(inner(7) + "/clickmc");
    EXPECT_EQ(frame(inner(7) + "/c6"), 1);
    EXPECT_EQ(frame(inner(7) + "/count"), 1);
  }
}

// A press where a stud is drawn reaches it, in the close-up (the plate of
// studs opens the sub-zoom, whatever lies across the gate) and in the
// sub-zoom (each stud itself).
TEST_F(Gate, EveryStudAnswersAPressWhereItIsDrawn) {
  const auto tap = [&](Point p) {
    stage.queue_pointer(PointerAction::Down, p);
    stage.queue_pointer(PointerAction::Up, p);
    stage.tick();
  };
  for (int k = 1; k <= 9; ++k) {
    ClipPtr stud = at(inner(7) + "/c" + std::to_string(k));
    ASSERT_TRUE(stud);
    const Point drawn = stud->stage_transform().apply(Point{0, 0});
    EXPECT_EQ(stage.hit(drawn), stud.get()) << "stud c" << k << " at " << drawn.x << ", " << drawn.y;
    tap(drawn);
    EXPECT_EQ(frame(inner(7) + "/c" + std::to_string(k)), 2) << "stud c" << k << " pressed where it is drawn";
    ms(400);
  }
  down();
  ASSERT_TRUE(rests_on(inner(7), "a3"));
  ClipPtr plate;
  for (const ClipPtr& c : at(inner(7))->children())
    if (c->visible() && c->symbol().name == "L3GateStuds") plate = c;
  ASSERT_TRUE(plate) << "the plate of studs in the close-up";
  // Anywhere on a stud's disc, not only its centre.
  const Clip* spot = at(inner(7) + "/clickmc").get();
  int studs = 0;
  for (const art::Shape& sh : plate->symbol().shapes) {
    if (sh.kind != art::ShapeKind::Ellipse) continue;
    ++studs;
    for (int i = 0; i <= 8; ++i) {
      const float r = i == 0 ? 0.0f : 0.9f, a = static_cast<float>(i) * 0.785398f;
      const Point drawn = plate->stage_transform().apply(
          Point{sh.x + sh.w / 2 * (1 + r * std::cos(a)), sh.y + sh.h / 2 * (1 + r * std::sin(a))});
      const Clip* hit = stage.hit(drawn);
      EXPECT_TRUE(hit && (hit == spot || hit->parent() == spot))
          << "the plate's stud at " << drawn.x << ", " << drawn.y << " is covered by "
          << (hit ? "[" + hit->symbol().name + "]" : std::string("nothing"));
    }
  }
  EXPECT_EQ(studs, 9);
}

// The gate in the room shows the horn in its socket once it has been placed,
// and not before.
TEST_F(Level3Test, TheHornShowsInTheGateInTheRoomOnceItIsPlaced) {
  play();
  EXPECT_EQ(label(picture(7)), "a1");
  EXPECT_FALSE(visible(picture(7) + "/horn"));
  give(9);
  open_zoom(7);
  down();
  EXPECT_FALSE(visible(picture(7) + "/horn")) << "held, not yet placed";
  open_zoom(7);
  drag(9, inner(7) + "/hitMc");
  ASSERT_TRUE(rests_on(inner(7), "a3"));
  down();
  EXPECT_EQ(label(picture(7)), "a1") << "the gate still shut";
  EXPECT_TRUE(visible(picture(7) + "/horn"));
}

// While the try is right, each pressed stud stays pressed and the tally counts it.
TEST_F(Gate, ARightPressShowsPressedAndIsCounted) {
  set_flags({22});
  press_studs({1, 5});
  EXPECT_EQ(frame(inner(7) + "/c1"), 2);
  EXPECT_EQ(frame(inner(7) + "/c5"), 2);
  EXPECT_EQ(frame(inner(7) + "/c2"), 1);
  EXPECT_EQ(frame(inner(7) + "/count"), 3) << "two presses, not spoilt";
}

TEST_F(Gate, AGameStoredWithTheDoorOpenGoesStraightToTheFinalPage) {
  down();
  down();
  // The game as stored once the door had begun to open.
  set_flags({8, 9, 10});
  level->SAVE_FUN();
  drop_level();
  level_clip()->goto_and_stop(engine::kPlayPage);  // as the next visit of the game screen shows it
  load();
  ASSERT_TRUE(run_until([&] { return level_clip()->current_label() == engine::kFinalPage; }));
  EXPECT_TRUE(input_on());
  EXPECT_FALSE(advert->visible() && advert->current_label() == "a2") << "no level-complete sequence again";
}

}  // namespace
}  // namespace vm::test
