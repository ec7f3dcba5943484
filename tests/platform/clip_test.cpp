/*
 * Checks how clips behave on a stage built from a small art pack made in memory. The fixture fills
 * the pack, builds the stage from it, and gathers what the stage warns about and traces into two
 * lists. A test fetches clips by name, moves them by code jumps or by ticks, and compares frames,
 * hook runs, positions or the clip hit. Code jumps act at once, while playing and queued pointer
 * input wait for a tick. Tests that need other art build a pack and stage of their own.
 */
#include "platform/clip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stage.hpp"
#include "tests/platform/pack_builder.hpp"

namespace vm {
namespace {

using test::box;
using test::SymbolBuilder;

// A root with a ten-frame labelled clip "anim", a three-frame "host" whose
// child "kid" stands only on frames 2 and 3, and two overlapping buttons.
class ClipTest : public ::testing::Test {
 protected:
  // On the stage "under" covers 100..200 by 100..150 and "over" covers 150..250 by 120..170, so
  // they share 150..200 by 120..150. The press and stacking tests take their points from these
  // ranges.
  ClipTest() {
    SymbolBuilder(pack, "Dot").shape(box(0, 0, 10, 10));
    SymbolBuilder(pack, "Kid", 3).shape(box(0, 0, 20, 20));
    // The stop on frame 1 holds the clip still until a test moves it, so ticks alone run none of
    // its hooks.
    SymbolBuilder(pack, "Anim", 10).label(3, "a").label(7, "b").stop_at(1).shape(box(0, 0, 30, 30));
    SymbolBuilder(pack, "Host", 3).stop_at(1).shape(box(0, 0, 5, 5)).child("Kid", "kid", 40, 0, 2, 3);
    SymbolBuilder(pack, "Button").shape(box(0, 0, 100, 50)).child("Dot", "dot", 10, 10);
    SymbolBuilder(pack, "Root")
        .child("Anim", "anim", 0, 0)
        .child("Host", "host", 300, 300)
        .child("Button", "under", 100, 100)
        .child("Button", "over", 150, 120);
    pack.root = "Root";
    stage = std::make_unique<Stage>(pack);
    stage->set_warn([this](const std::string& m) { warnings.push_back(m); });
    stage->set_trace([this](std::int64_t, std::string_view kind, std::string_view name) {
      trace.push_back(std::string(kind) + ":" + std::string(name));
    });
  }
  ClipPtr get(const std::string& name) { return stage->root()->child(name); }
  // Both halves of the press are queued at one point and handled in the single tick, so handlers
  // have run by the time this returns.
  void press_at(float x, float y) {
    stage->queue_pointer(PointerAction::Down, {x, y});
    stage->queue_pointer(PointerAction::Up, {x, y});
    stage->tick();
  }

  // Declared before the stage, so it is destroyed after it.
  art::Pack pack;
  std::unique_ptr<Stage> stage;
  std::vector<std::string> warnings;
  std::vector<std::string> trace;
};

TEST_F(ClipTest, CurrentLabelIsNearestLabelAtOrBefore) {
  auto anim = get("anim");
  // Frame 6 still reads "a", set on frame 3, because "b" starts only at 7; frame 1 has no label at
  // or before it and reads empty.
  const std::vector<std::pair<int, std::string>> cases = {{1, ""}, {3, "a"}, {6, "a"}, {7, "b"}, {10, "b"}};
  for (const auto& [frame, label] : cases) {
    anim->goto_and_stop(frame);
    EXPECT_EQ(anim->current_label(), label) << "frame " << frame;
  }
  // A jump to an unknown label returns false, leaves the clip on frame 10 where the loop ended,
  // and warns once.
  EXPECT_FALSE(anim->goto_and_stop("missing"));
  EXPECT_EQ(anim->current_frame(), 10);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("missing"), std::string::npos);
}

TEST_F(ClipTest, CodeJumpRunsTargetHookBeforeReturningAndSameFrameJumpRunsNothing) {
  auto anim = get("anim");
  int runs = 0;
  anim->bind_hook("b", "B_FUN", [&](Clip& c) {
    ++runs;
    EXPECT_EQ(c.current_frame(), 7);
  });
  anim->goto_and_stop("b");
  EXPECT_EQ(runs, 1);
  anim->goto_and_stop("b");
  // Frame 7 is the frame of "b", already shown, so this only sets the clip playing.
  anim->goto_and_play(7);
  EXPECT_EQ(runs, 1) << "a jump to the frame shown runs nothing";
  EXPECT_TRUE(anim->playing());
  EXPECT_EQ(trace, std::vector<std::string>{"hook:B_FUN"});
}

TEST_F(ClipTest, BindingOnShownFrameRunsOnceNextTickIfStillShown) {
  auto anim = get("anim");
  // The clip must already stand on "a" when the hooks are bound; that is what makes the run wait
  // for the next tick.
  anim->goto_and_stop(3);
  int first = 0, second = 0;
  anim->bind_hook("a", "FIRST", [&](Clip&) { ++first; });
  anim->bind_hook("a", "SECOND", [&](Clip&) { ++second; });  // replaces FIRST
  EXPECT_EQ(second, 0) << "not at once";
  stage->tick();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  stage->run_ticks(3);
  EXPECT_EQ(second, 1) << "only once";

  // Moved away before the next tick: the pending run is dropped.
  auto host = get("host");
  int host_runs = 0;
  host->bind_frame_hook(1, "HOST_1", [&](Clip&) { ++host_runs; });
  // Leaves frame 1 before any tick, while the run owed by the binding is still pending.
  host->goto_and_stop(2);
  stage->tick();
  EXPECT_EQ(host_runs, 0);
  host->goto_and_stop(1);
  EXPECT_EQ(host_runs, 1) << "a later jump back runs it as usual";
}

TEST_F(ClipTest, PlayingClipRunsHooksAsReachedWrapsAndStopsAtStopFrames) {
  auto anim = get("anim");
  std::vector<int> seen;
  anim->bind_hook("a", "A", [&](Clip& c) { seen.push_back(c.current_frame()); });
  anim->bind_frame_hook(10, "TEN", [&](Clip& c) { seen.push_back(c.current_frame()); });
  anim->goto_and_play(2);
  stage->run_ticks(8);  // 3 .. 10
  EXPECT_EQ(anim->current_frame(), 10);
  stage->tick();  // wraps to frame 1, a stop frame of the art
  EXPECT_EQ(anim->current_frame(), 1);
  EXPECT_FALSE(anim->playing());
  stage->run_ticks(3);
  EXPECT_EQ(anim->current_frame(), 1);
  EXPECT_EQ(seen, (std::vector<int>{3, 10}));

  // A bound hook replaces the art's stop action on its frame.
  anim->bind_frame_hook(1, "ONE", [](Clip&) {});
  // From 10 the first tick wraps to frame 1 and the second reaches 2, which shows that the empty
  // hook took the place of the stop.
  anim->goto_and_play(10);
  stage->run_ticks(2);
  EXPECT_EQ(anim->current_frame(), 2);
  EXPECT_TRUE(anim->playing());
}

TEST_F(ClipTest, ChildOnSomeFramesIsCreatedAnewOnArrivalAndKeptBetweenFramesHoldingIt) {
  auto host = get("host");
  EXPECT_EQ(host->child("kid"), nullptr);
  host->goto_and_stop(2);
  ClipPtr kid = host->child("kid");
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->current_frame(), 1);
  EXPECT_FLOAT_EQ(kid->x(), 40);
  // Frame, position and handler are all changed from their defaults, so a kept child can be told
  // from a new one below.
  kid->goto_and_stop(3);
  kid->set_x(90);
  kid->on(PointerKind::Press, "KID", [](Clip&) {});

  host->goto_and_stop(3);
  EXPECT_EQ(host->child("kid"), kid) << "kept while the parent moves between frames holding it";
  EXPECT_EQ(kid->current_frame(), 3);

  host->goto_and_stop(1);
  EXPECT_EQ(host->child("kid"), nullptr);
  EXPECT_EQ(kid->parent(), nullptr);
  EXPECT_FALSE(kid->on_stage());
  // Whoever kept it still holds a valid clip that acts on itself alone.
  kid->goto_and_stop(1);
  // Hiding the clip leaves its own bounds at 20 wide; only hidden children are left out of a
  // parent's bounds.
  kid->set_visible(false);
  EXPECT_EQ(kid->bounds().w, 20);

  host->goto_and_stop(2);
  ClipPtr fresh = host->child("kid");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, kid);
  EXPECT_EQ(fresh->current_frame(), 1);
  EXPECT_FLOAT_EQ(fresh->x(), 40);
  EXPECT_TRUE(fresh->visible());
  EXPECT_FALSE(fresh->pressable()) << "no handlers on a re-created child";
}

TEST_F(ClipTest, KeyframesPlaceChildrenUntilCodeMovesThem) {
  art::Pack p;
  SymbolBuilder(p, "Dot").shape(box(0, 0, 1, 1));
  SymbolBuilder(p, "Mover", 5).stop_at(1).child("Dot", "d", 0, 0).key(5, 100, 40, true);
  SymbolBuilder(p, "Root").child("Mover", "m");
  p.root = "Root";
  Stage s(p);
  auto m = s.root()->child("m");
  auto d = m->child("d");
  // Frame 3 is two of the four steps from frame 1 to the key on 5, so the child stands halfway to
  // 100, 40.
  m->goto_and_stop(3);
  EXPECT_FLOAT_EQ(d->x(), 50);
  EXPECT_FLOAT_EQ(d->y(), 20);
  d->set_x(7);
  // The key on this frame would put x at 100; the 7 set by code has to survive it.
  m->goto_and_stop(5);
  EXPECT_FLOAT_EQ(d->x(), 7) << "code took the position over";
}

TEST_F(ClipTest, StackingOrderBringToTopAndRestoreSavedIndex) {
  auto root = stage->root();
  auto under = get("under");
  const int saved = root->child_index(*under);
  // Children stack in the order the root lists them, counted from 0: anim, host, under, over.
  EXPECT_EQ(saved, 2);
  root->bring_to_top(*under);
  EXPECT_EQ(root->child_index(*under), root->num_display_entries() - 1);
  // The point lies in both buttons but on neither dot, so the answer depends on the stacking
  // alone.
  EXPECT_EQ(stage->hit({155, 125}), under.get());
  root->set_child_index(*under, saved);
  EXPECT_EQ(root->child_index(*under), saved);
  EXPECT_EQ(stage->hit({155, 125}), get("over").get());
}

TEST_F(ClipTest, BoundsAreInStageUnitsAndSkipHiddenChildren) {
  auto host = get("host");
  host->goto_and_stop(2);
  host->set_scale(2, 2);
  Rect b = host->bounds();
  EXPECT_FLOAT_EQ(b.x, 300);
  EXPECT_FLOAT_EQ(b.y, 300);
  // The kid's right edge is at 40 + 20 = 60 in the host, and 120 once doubled. With the kid hidden
  // only the host's own box of 5 is left, giving 10.
  EXPECT_FLOAT_EQ(b.w, 120);  // kid at 40..60, doubled
  EXPECT_FLOAT_EQ(b.h, 40);
  host->child("kid")->set_visible(false);
  b = host->bounds();
  EXPECT_FLOAT_EQ(b.w, 10);
  EXPECT_TRUE(get("under")->hit_test(*get("over")));
  EXPECT_FALSE(get("anim")->hit_test(*get("over")));
}

TEST_F(ClipTest, PressGoesToTopmostCoveringClipAndBubblesToAncestors) {
  std::vector<std::string> order;
  auto over = get("over");
  auto dot = over->child("dot");
  dot->on(PointerKind::Press, "DOT", [&](Clip&) { order.push_back("dot"); });
  over->on(PointerKind::Press, "OVER", [&](Clip&) { order.push_back("over"); });
  // Binding the same event under the same name again replaces the handler, so "over" appears once
  // in the order below.
  over->on(PointerKind::Press, "OVER", [&](Clip&) { order.push_back("over"); });  // still one
  get("under")->on(PointerKind::Press, "UNDER", [&](Clip&) { order.push_back("under"); });
  stage->root()->on(PointerKind::Up, "ROOT_UP", [&](Clip&) { order.push_back("root-up"); });

  press_at(165, 135);  // on the dot inside "over"
  // The root's Up handler runs before the press is delivered; the press then goes from the dot up
  // to its parent. "under" also covers the point but gets nothing, being a sibling below.
  EXPECT_EQ(order, (std::vector<std::string>{"root-up", "dot", "over"}));

  order.clear();
  over->off(PointerKind::Press, "OVER");
  EXPECT_FALSE(over->pressable());
  press_at(165, 135);
  EXPECT_EQ(order, (std::vector<std::string>{"root-up", "dot"})) << "an unpressable parent still lets children take presses";

  order.clear();
  over->set_visible(false);
  press_at(165, 135);
  EXPECT_EQ(order, (std::vector<std::string>{"root-up", "under"})) << "hidden clips take no presses";

  order.clear();
  // With no clip under the pointer even the root's Up handler stays silent.
  press_at(700, 50);  // nothing drawn there
  EXPECT_TRUE(order.empty());
}

TEST_F(ClipTest, DownAndUpOnDifferentClipsIsNoPress) {
  int presses = 0;
  get("under")->on(PointerKind::Press, "U", [&](Clip&) { ++presses; });
  get("over")->on(PointerKind::Press, "O", [&](Clip&) { ++presses; });
  // The first point lies in "under" alone and the second in "over" alone, so each button gets only
  // half of a press.
  stage->queue_pointer(PointerAction::Down, {110, 110});
  stage->queue_pointer(PointerAction::Up, {240, 160});
  stage->tick();
  EXPECT_EQ(presses, 0);
}

TEST_F(ClipTest, InputLockIsAPlainSwitchForTheWholeRoot) {
  int presses = 0;
  get("under")->on(PointerKind::Press, "U", [&](Clip&) { ++presses; });
  stage->set_input_enabled(false);
  stage->set_input_enabled(false);
  // A press made under the lock is dropped, not kept for later: the count after unlocking is 1,
  // not 2.
  press_at(110, 110);
  EXPECT_EQ(presses, 0);
  stage->set_input_enabled(true);  // last call wins, however many locks came before
  press_at(110, 110);
  EXPECT_EQ(presses, 1);
}

TEST_F(ClipTest, HandlersAndHooksOfAnEndedOwnerNeverRun) {
  Lifetime life;
  int runs = 0;
  auto under = get("under");
  under->on(PointerKind::Press, "OWNED", [&](Clip&) { ++runs; }, life.owner());
  get("anim")->bind_hook("a", "OWNED_HOOK", [&](Clip&) { ++runs; }, life.owner());
  // Ending the lifetime disables the handler and the hook together without an off call, and the
  // button stops being pressable at once.
  life.end();
  EXPECT_FALSE(under->pressable());
  press_at(110, 110);
  get("anim")->goto_and_stop("a");
  EXPECT_EQ(runs, 0);
}

TEST_F(ClipTest, HooksFallingDueInOneTickRunParentBeforeChildren) {
  art::Pack p;
  SymbolBuilder(p, "Leaf", 2).stop_at(1).shape(box(0, 0, 1, 1));
  SymbolBuilder(p, "Branch", 2).stop_at(1).child("Leaf", "leaf");
  SymbolBuilder(p, "Root").child("Branch", "b1").child("Branch", "b2");
  p.root = "Root";
  Stage s(p);
  std::vector<std::string> order;
  auto arm = [&](const ClipPtr& c, const std::string& name) {
    // The name is captured by value because the hook runs after this helper has returned, when its
    // parameter is gone.
    c->bind_frame_hook(2, name, [&order, name](Clip& self) {
      order.push_back(name);
      self.stop();
    });
    c->play();
  };
  auto b1 = s.root()->child("b1"), b2 = s.root()->child("b2");
  // Armed children first and b2 before b1, so the expected order can't come from the order of
  // binding.
  arm(b2->child("leaf"), "b2/leaf");
  arm(b2, "b2");
  arm(b1->child("leaf"), "b1/leaf");
  arm(b1, "b1");
  // One tick takes all four clips from frame 1 to 2, so their hooks fall due together.
  s.tick();
  EXPECT_EQ(order, (std::vector<std::string>{"b1", "b1/leaf", "b2", "b2/leaf"}));
}

TEST_F(ClipTest, TextFieldsShowSetValuesAndUnknownFieldsWarn) {
  art::Pack p;
  SymbolBuilder(p, "Panel").text("score", "0", 0, 0, 50, 20);
  p.root = "Panel";
  Stage s(p);
  std::vector<std::string> warns;
  s.set_warn([&](const std::string& m) { warns.push_back(m); });
  auto root = s.root();
  EXPECT_EQ(root->text("score"), "0");
  root->set_text("score", "120");
  EXPECT_EQ(root->text("score"), "120");
  // The shape is the art's own and still stands for the field; the text shown for it is the value
  // set by code.
  EXPECT_EQ(root->shown_text(root->symbol().shapes[0]), "120");
  root->set_text("nope", "1");
  EXPECT_EQ(warns.size(), 1u);
}

}  // namespace
}  // namespace vm
