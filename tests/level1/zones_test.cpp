// The zones of Level 1 whose scripts go beyond the two common shapes,
// played on the game's art: zoom shot 9 takes two items in turn, zoom shot
// 25's tiles leave the sub-zoom recorded, zoom shot 7's board closes its
// zoom shot and opens the exit door, and zoom shot 21 is a clue by sight.
#include <gtest/gtest.h>

#include "tests/level1/level_game_support.hpp"

namespace vm::test {
namespace {

// ---------------------------------------------------------------- zoom shot 9

class TwoItemZone : public Level1Test {
 protected:
  // Item 20 is given before item 6, yet the tests expect the panel to read {6, 20}, so its order
  // here is not the order of giving.
  void SetUp() override {
    play();
    give(20);
    give(6);
  }
  std::string hit() const { return inner(9) + "/hitMc"; }
};

TEST_F(TwoItemZone, TheSecondItemIsRefusedBeforeTheFirst) {
  open_zoom(9);
  ASSERT_EQ(label(inner(9)), "a1");
  // The drop lands on the right spot, but the clip still waits at a1 for item 6. A refused item
  // must stay in the panel, visible and usable later, with its flag left clear.
  drag(20, hit());
  EXPECT_FALSE(flag(34));
  EXPECT_EQ(label(inner(9)), "a1");
  EXPECT_EQ(panel(), (std::vector<int>{6, 20}));
  EXPECT_TRUE(visible("PAN_MC/CONT_MC/md20"));
}

TEST_F(TwoItemZone, BothItemsInTurnUncoverItemFifteen) {
  open_zoom(9);
  drag(6, hit());
  EXPECT_TRUE(flag(13));
  EXPECT_FALSE(input_on()) << "the first item's animation holds the input lock";
  ASSERT_TRUE(rests_on(inner(9), "a3"));
  EXPECT_EQ(panel(), (std::vector<int>{20}));
  // Item 15 must stay hidden at the second wait, a3; it appears only once item 20 has played the
  // clip on to a5.
  EXPECT_FALSE(visible(inner(9) + "/obj15_0"));

  drag(20, hit());
  EXPECT_TRUE(flag(34));
  ASSERT_TRUE(rests_on(inner(9), "a5"));
  EXPECT_EQ(panel(), std::vector<int>{});
  ASSERT_TRUE(pressable(inner(9) + "/obj15_0"));
  press(inner(9) + "/obj15_0");
  EXPECT_TRUE(held(15));
  EXPECT_FALSE(visible(inner(9) + "/obj15_0"));
}

TEST_F(TwoItemZone, ReopenedAfterTheFirstItItWaitsForTheSecond) {
  open_zoom(9);
  drag(6, hit());
  ASSERT_TRUE(rests_on(inner(9), "a3"));
  down();
  EXPECT_EQ(label(picture(9)), "a2");
  open_zoom(9);
  // Flag 13 is kept when the zoom shot closes, and item 6 is already used up. Opening at a1 again
  // would leave the player asked for an item that is gone.
  EXPECT_EQ(label(inner(9)), "a3") << "opened straight on the second wait";
  drag(20, hit());
  EXPECT_TRUE(flag(34));
  EXPECT_TRUE(rests_on(inner(9), "a5"));
}

TEST_F(TwoItemZone, TheRoomPictureShowsTheFurthestStage) {
  struct Case {
    std::vector<int> flags;
    bool item_held;
    const char* picture;
    bool item_shown;
  };
  const Case cases[] = {{{}, false, "a1", false},
                        {{13}, false, "a2", false},
                        {{13, 34}, false, "a3", true},
                        {{13, 34}, true, "a3", false}};
  for (const Case& c : cases) {
    // All four cases run on one level, so the flags and the held item of the case before must be
    // cleared first.
    fresh_tables();
    for (int f : c.flags) set_flags({f});
    if (c.item_held) give(15);
    // Zoom shot 9 is in room 2. Going to room 1 and back enters the room anew, so its picture is
    // chosen from the flags just set.
    go_to_room(1);
    go_to_room(2);
    ticks(2);
    EXPECT_EQ(label(picture(9)), c.picture) << "flags " << c.flags.size();
    EXPECT_EQ(visible(picture(9) + "/obj15_0"), c.item_shown) << "flags " << c.flags.size();
    // Flags 13 and 34 alone do not complete the zoom shot. With both set and item 15 still lying
    // there it can be pressed; only taking the item closes it.
    EXPECT_EQ(pressable(room_path(9) + "/m9"), !c.item_held) << "complete once item 15 is taken";
  }
}

// ---------------------------------------------------------------- zoom shot 25

class TilesZone : public Level1Test {
 protected:
  void SetUp() override {
    play();
    give(16);
  }
  std::string tile(int k) const { return inner(25) + "/m" + std::to_string(k); }
  // The two presses exchange the pictures of tiles `a` and `b`. The exchange holds the input lock,
  // so the helper waits for its release before the next press could count. A failed ASSERT leaves
  // only this helper, not the test that called it.
  void swap(int a, int b) {
    press(tile(a));
    press(tile(b));
    ASSERT_TRUE(run_until([&] { return input_on(); })) << "swap " << a << "-" << b;
    ticks(1);
  }
  // Leads from the closed zoom shot to the playable tiles: the press enters the sub-zoom, and only
  // there does item 16 fit and play the clip on to a4. Item 16 must still be in the panel.
  void to_tiles() {
    open_zoom(25);
    press(inner(25) + "/clickmc");
    drag(16, inner(25) + "/hitMc");
    ASSERT_TRUE(rests_on(inner(25), "a4"));
  }
  void solve() {
    // Along the chain 1-4-2-5-3, from 1 2 3 4 5 to 5 3 4 2 1.
    for (auto [a, b] : {std::pair{2, 4}, {1, 4}, {2, 5}, {2, 4}, {1, 4}, {3, 5}, {2, 5}}) swap(a, b);
  }
};

TEST_F(TilesZone, ItemSixteenFitsOnlyInsideTheSubZoom) {
  open_zoom(25);
  drag(16, inner(25));
  EXPECT_FALSE(flag(30));
  EXPECT_EQ(label(inner(25)), "a1");
  EXPECT_EQ(panel(), std::vector<int>{16});
  press(inner(25) + "/clickmc");
  ASSERT_EQ(label(inner(25)), "a2");
  // `DOWN_CLIP()` holds the inner clip while the sub-zoom is on and is null otherwise, which
  // decides whether the down button ends the sub-zoom or closes the zoom shot.
  EXPECT_EQ(level->engine().DOWN_CLIP(), at(inner(25)));
  drag(16, inner(25) + "/hitMc");
  EXPECT_TRUE(flag(30));
  EXPECT_EQ(panel(), std::vector<int>{});
  ASSERT_TRUE(rests_on(inner(25), "a4"));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(frame(tile(k)), k) << "tile " << k << " on its start picture";
}

TEST_F(TilesZone, SolvedTilesOfferItemSevenAndTheDownButtonNeedsTwoPresses) {
  to_tiles();
  solve();
  EXPECT_TRUE(flag(29));
  ASSERT_TRUE(rests_on(inner(25), "a6"));
  // Once solved, the tiles must not take presses, or the finished picture could be broken up while
  // item 7 is being taken.
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(pressable(tile(k)));
  ASSERT_TRUE(pressable(inner(25) + "/obj7_0"));
  press(inner(25) + "/obj7_0");
  EXPECT_TRUE(held(7));

  down();
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 25) << "the first press only ends the sub-zoom";
  EXPECT_EQ(level->engine().DOWN_CLIP(), nullptr);
  EXPECT_EQ(label(inner(25)), "a6");
  EXPECT_FALSE(visible(inner(25) + "/obj7_0"));
  down();
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0);
  EXPECT_EQ(label(picture(25)), "a2");
  EXPECT_FALSE(visible(picture(25) + "/obj7_0"));
  EXPECT_FALSE(pressable(room_path(25) + "/m25"));
}

TEST_F(TilesZone, LeavingThePanelPutsTheTilesBack) {
  to_tiles();
  swap(1, 4);
  // A tile's frame is the number of the picture it shows, so after swapping 1 and 4 the first tile
  // stands on 4.
  EXPECT_EQ(frame(tile(1)), 4);
  down();
  EXPECT_EQ(label(inner(25)), "a1");
  press(inner(25) + "/clickmc");
  // The tiles go back to their start, but flag 30 does not: the press alone now leads on to a4,
  // since item 16 was used up on the first visit.
  ASSERT_TRUE(rests_on(inner(25), "a4")) << "item 16 is not asked for again";
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(frame(tile(k)), k);
  EXPECT_FALSE(flag(29));
}

// ---------------------------------------------------------------- zoom shot 7

class BoardZone : public Level1Test {
 protected:
  void SetUp() override {
    play();
    give(11);
  }
  std::string part(const std::string& name) const { return inner(7) + "/" + name; }
  // Takes the same path as the tiles: open, press into the sub-zoom, then drop item 11 on `hitMc`.
  // At a4 the ball and arrows can be used.
  void to_board() {
    open_zoom(7);
    press(part("clickmc"));
    drag(11, part("hitMc"));
    ASSERT_TRUE(rests_on(inner(7), "a4"));
  }
};

TEST_F(BoardZone, ItemElevenIsRefusedBeforeTheSubZoom) {
  open_zoom(7);
  drag(11, part("hitMc"));
  EXPECT_FALSE(flag(9));
  EXPECT_EQ(label(inner(7)), "a1");
  press(part("clickmc"));
  // The same drop on the same spot now works. Only the press on `clickmc` came between, so the
  // sub-zoom is what makes the difference.
  drag(11, part("hitMc"));
  EXPECT_TRUE(flag(9));
  EXPECT_TRUE(rests_on(inner(7), "a4"));
}

TEST_F(BoardZone, ArrowsDoNothingUntilTheBallIsTaken) {
  to_board();
  // The position is copied before the arrow is pressed, because `ball` refers to the live clip and
  // would show any move in both readings.
  const ClipPtr ball = at(part("b1"));
  const Point before{ball->x(), ball->y()};
  press_down(part("d3"));
  EXPECT_EQ(ball->x(), before.x);
  EXPECT_EQ(ball->y(), before.y);
  // Pressing the ball takes it, and from then on arrows move it. The same d3 that did nothing
  // before now brings it from its start to c2.
  press_down(part("b1"));
  press_down(part("d3"));
  EXPECT_TRUE(ball->hit_test(*at(part("c2"))));
}

TEST_F(BoardZone, TheBallHomeClosesTheZoomShotAndOpensTheExitDoor) {
  to_board();
  press_down(part("b1"));
  // This is the route the tables test follows from spot 1 to the final spot, here pressed on the
  // real clips.
  for (const char* arrow : {"d3", "d2", "d1", "d2", "d1"}) press_down(part(arrow));
  EXPECT_TRUE(flag(8));
  EXPECT_FALSE(input_on());
  // The puzzle is solved, but the zoom shot is still open at this moment. It closes after a delay,
  // and input stays locked meanwhile so that the player can't leave or press on.
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 7);

  ASSERT_TRUE(run_until([&] { return flag(10); }, 3000)) << "the zoom shot closes by itself";
  EXPECT_EQ(level->engine().tables().GME_TOPCOUNT, 0);
  // Counts the traced delay to show that the closing was scheduled once; a second run would act on
  // a zoom shot already closed.
  EXPECT_EQ(count_traced("delay Z_7_CLIP_SELF_CLOSE"), 1);
  EXPECT_EQ(label(picture(7)), "a2");
  ASSERT_TRUE(run_until([&] { return flag(11); }, 1000)) << "the door opens without a press";
  EXPECT_FALSE(input_on());
  // The side buttons go away once the exit door opens, so the player can't walk out of the room
  // during the ending.
  EXPECT_FALSE(visible("RightBtn"));
  EXPECT_FALSE(visible("LeftBtn"));
  EXPECT_TRUE(root.flags().LevelCompletbg);
  // Waits for both the label and the halt, so the advert is checked only after the door has come
  // to rest.
  ASSERT_TRUE(run_until([&] { return label(picture(7) + "/door") == "a3" && !at(picture(7) + "/door")->playing(); }));
  EXPECT_TRUE(advert->visible());
  EXPECT_EQ(advert->current_label(), "a2");
  EXPECT_TRUE(level->engine().tables().complete(7));
  EXPECT_FALSE(pressable(room_path(7) + "/m7"));
}

// ---------------------------------------------------------------- zoom shot 21

class ClueZone : public Level1Test {
 protected:
  void SetUp() override { play(); }
  // Enters zoom shot 13's sub-zoom and sets the right code, dial 1 to 4 and dial 2 to 2. It
  // doesn't check that the lock opens, since one caller expects it not to.
  void try_zoom13_code() {
    open_zoom(13);
    press(inner(13) + "/clickmc");
    set_dial(13, 1, 4);
    set_dial(13, 2, 2);
  }
};

TEST_F(ClueZone, SeeingTheCloseUpSetsTheGateAtOnce) {
  open_zoom(21);
  EXPECT_TRUE(flag(25));
  EXPECT_TRUE(input_on());
  EXPECT_EQ(label(inner(21)), "a1");
  down();
  // Flag 25 records that the clue was seen, but completion waits for flag 17, so a player who
  // forgot the code can look again.
  EXPECT_TRUE(pressable(room_path(21) + "/m21")) << "it opens again until zoom shot 13 is solved";
  EXPECT_FALSE(level->engine().tables().complete(21));
}

TEST_F(ClueZone, ZoomShotThirteensCodeOpensOnlyOnceTheClueWasSeen) {
  // The unseen pass comes first and the tables are cleared for each pass, so flag 25 can't leak
  // into the case that must fail.
  for (bool seen : {false, true}) {
    fresh_tables();
    if (seen) {
      open_zoom(21);
      down();
    }
    try_zoom13_code();
    ASSERT_EQ(frame(inner(13) + "/c1"), 4);
    ASSERT_EQ(frame(inner(13) + "/c2"), 2);
    // The dials stand on the right code, yet after 600 ms nothing has opened. The first `down`
    // ends the sub-zoom and the second closes the zoom shot, so the next pass starts from the
    // room.
    if (!seen) {
      ms(600);
      EXPECT_FALSE(flag(17));
      EXPECT_EQ(label(inner(13)), "a2");
      down();
      down();
      continue;
    }
    ASSERT_TRUE(rests_on(inner(13), "a4"));
    EXPECT_TRUE(flag(17));
    press(inner(13) + "/obj4_0");
    EXPECT_TRUE(held(4));
  }
  down();
  // Zoom shot 21 lies in room 4, so that room must be shown before its target can be tested.
  go_to_room(4);
  EXPECT_TRUE(level->engine().tables().complete(21)) << "closed for good once zoom shot 13 is solved";
  EXPECT_FALSE(pressable(room_path(21) + "/m21"));
}

}  // namespace
}  // namespace vm::test

namespace vm::test {
namespace {

// ---------------------------------------------------------------- zoom shot 20

class ButtonZone : public Level1Test {
 protected:
  // Item 14 carries the clue for this panel and is used up when the panel opens, so the tests can
  // follow it leaving.
  void SetUp() override {
    play();
    give(14);
  }
  std::string button(int k) const { return inner(20) + "/c" + std::to_string(k); }
  // The pause after each press lets the button come back from its pressed look before the next
  // one, and lets the tests read the look it settles on.
  void presses(std::initializer_list<int> order) {
    for (int k : order) {
      press(button(k));
      ms(350);
    }
  }
  void to_panel() {
    open_zoom(20);
    press(inner(20) + "/clickmc");
    ASSERT_EQ(label(inner(20)), "a2");
  }
};

TEST_F(ButtonZone, TheOrderBeforeTheClueSpoilsTheVisitUntilThePanelIsEnteredAgain) {
  to_panel();
  // This is the right order, three times button 1 and then three times button 2, but flag 31 is
  // not set yet, so it counts as a wrong try.
  presses({1, 1, 1, 2, 2, 2});
  EXPECT_FALSE(flag(24));
  set_flags({31});  // the note of item 14 read meanwhile
  presses({1, 1, 1, 2, 2, 2});
  EXPECT_FALSE(flag(24)) << "the visit stays spoilt";
  // Leaving the sub-zoom and pressing in again starts a new visit, which is what clears the spoilt
  // state; reading the clue alone did not.
  down();
  press(inner(20) + "/clickmc");
  for (int k : {1, 2}) EXPECT_EQ(frame(button(k)), 1) << "the buttons start afresh";
  presses({1, 1, 1, 2, 2});
  // The last press is made without the pause of `presses`, so the checks below see the moment of
  // solving, before the opening has moved the clip from a2.
  press(button(2));
  EXPECT_TRUE(flag(24));
  EXPECT_EQ(panel(), std::vector<int>{}) << "item 14 leaves before the opening plays";
  EXPECT_EQ(label(inner(20)), "a2");
  ASSERT_TRUE(rests_on(inner(20), "a4"));
  EXPECT_EQ(level->engine().DOWN_CLIP(), nullptr) << "the opening ends the sub-zoom";
  press(inner(20) + "/obj10_0");
  EXPECT_TRUE(held(10));
}

// A spoilt visit shows: from the release of the press that spoilt it, every
// button shows its spent look until the panel is entered again.
TEST_F(ButtonZone, ASpoiltVisitShowsEveryButtonSpent) {
  set_flags({31});
  to_panel();
  presses({1, 1});
  for (int k : {1, 2}) EXPECT_NE(frame(button(k)), 3) << "a visit that may still open looks as usual";
  // The order needs button 1 three times, so button 2 as the third press is the first wrong one.
  presses({2});
  for (int k : {1, 2}) EXPECT_EQ(frame(button(k)), 3) << "button " << k << " after the wrong press";
  press(button(1));
  EXPECT_EQ(frame(button(1)), 2) << "a press still shows the pressed look";
  ms(350);
  EXPECT_EQ(frame(button(1)), 3);
  down();
  press(inner(20) + "/clickmc");
  for (int k : {1, 2}) EXPECT_EQ(frame(button(k)), 1) << "entered again, the panel starts afresh";
}

TEST_F(ButtonZone, ASunAmongTheFirstThreePressesSpoilsTheVisit) {
  set_flags({31});
  to_panel();
  // Leaving out the early 2 gives 1 1 1 2 2 2, the right order. The panel staying shut shows that
  // a wrong press is not simply skipped; it spoils all that follows.
  presses({1, 2, 1, 1, 2, 2, 2});
  EXPECT_FALSE(flag(24));
  EXPECT_EQ(panel(), std::vector<int>{14});
}

}  // namespace
}  // namespace vm::test
