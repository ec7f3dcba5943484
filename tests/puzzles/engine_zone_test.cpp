// Puzzles armed from zone tables and run by the level engine itself, on
// fixture levels: the recipe of puzzles/README.md, end to end.

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"
#include "level_tables.hpp"
#include "tests/puzzles/puzzle_support.hpp"

namespace vm::test {
namespace {

using engine::Click;
using engine::ClosedForm;
using engine::InnerHook;
using engine::Lock;
using engine::Ref;
using engine::ZoneKit;
using engine::ZoneTable;

// The root controller's input lock is the stage's.
class LockingRoot : public FakeRoot {
 public:
  explicit LockingRoot(Stage& stage) : stage_(stage) { advert = stage.root()->child("nMc"); }
  // Sending the engine's lock to the stage lets input_enabled show it, and makes the stage drop
  // presses while it is on.
  void Main_DisabledFunc() override { stage_.set_input_enabled(false); }
  void Main_EnabledFunc() override { stage_.set_input_enabled(true); }

 private:
  Stage& stage_;
};

// The engine pointer is null until EngineLevel's constructor sets it, so a CLIP_PROCESS_FUN call
// made while the engine is being built does nothing.
class RoomHost : public engine::EngineHost {
 public:
  void CLIP_PROCESS_FUN() override {
    if (engine) engine->CLIP_ROOM_FUN(1);
  }
  void REMOVE_LIST() override { ++remove_lists; }
  void HINT_HOME_FUN() override {}
  engine::Engine* engine = nullptr;
  int remove_lists = 0;
};

// Describes a level whose first room holds one zoom shot, with completion giving the flags that
// count it as done and zones building its table. The zoom number must not exceed 25, as it indexes
// completion directly.
engine::LevelContent one_room(int zoom, std::vector<Ref> completion,
                              std::function<std::vector<ZoneTable>(ZoneKit&)> zones) {
  engine::LevelContent c;
  c.level = 1;
  c.store_name = "Vellmoor_test";
  c.flag_count = 40;
  c.zoom_count = 25;
  c.rooms[0] = engine::RoomRange{zoom, zoom, {}};
  c.GME_BTNARR = engine::Rows(6, engine::Row(5, 0));
  c.GME_LBLARR = std::vector<std::vector<std::string>>(6, std::vector<std::string>(5));
  // Slots are indexed by the zoom number itself, so a zoom_count of 25 takes 26 of them: zoom 7
  // sits in slot 7.
  c.completion.assign(26, {});
  c.completion[static_cast<std::size_t>(zoom)] = std::move(completion);
  c.COMPLETE_ARR.assign(26, 0);
  c.OBJECT_PROC_ARR = {engine::UseRecord::none()};
  c.GME_IN_WIN_ARR = {0};
  c.GME_IN_WIN_OBJ_ARR = {engine::CollectRule{}};
  c.exit_flag = 11;
  c.zones = std::move(zones);
  return c;
}

class EngineLevel {
 public:
  // Members are built in declaration order: root reads the stage, and the engine comes last. It is
  // therefore destroyed first, while the stage, root, host and life it was given still exist.
  EngineLevel(const std::string& tag, engine::LevelContent c)
      : content(std::move(c)), stage(puzzle_pack(), "Level_" + tag), root(stage) {
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineSetup{content, stage.root(), root, stage, host, life.owner()});
    host.engine = engine_.get();
  }
  engine::Engine& engine() { return *engine_; }
  void enter() {
    engine_->BTN_PROCESS_FUN();
    engine_->CLIP_ROOM_FUN(1);
    stage.tick();
  }
  // Walks down from the root one name at a time, so Clip1/m2/m2_1 takes three child lookups; a
  // name that is not found ends the walk with null. For the last name end is npos, and substr cuts
  // the oversized length to what is left.
  ClipPtr at(const std::string& path) const {
    ClipPtr c = stage.root();
    std::size_t start = 0;
    while (c && start <= path.size()) {
      const std::size_t end = path.find('/', start);
      c = c->child(path.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return c;
  }
  // Down and up are queued together before one tick. With down_only the release falls at (2, 2)
  // instead of the clip's centre, for clips that act on the down alone. The ASSERT leaves just
  // this helper, so the calling test goes on after a missing clip.
  void press(const std::string& path, bool down_only = false) {
    ClipPtr c = at(path);
    ASSERT_NE(c, nullptr) << path;
    const Point p = c->bounds().centre();
    stage.queue_pointer(PointerAction::Down, p);
    stage.queue_pointer(PointerAction::Up, down_only ? Point{2, 2} : p);
    stage.tick();
  }
  // A missing clip reads as an empty label, which fails a comparison with a1 or a2 instead of
  // crashing.
  std::string label(const std::string& path) const {
    ClipPtr c = at(path);
    return c ? c->current_label() : "";
  }

  engine::LevelContent content;
  Stage stage;
  LockingRoot root;
  RoomHost host;
  Lifetime life;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

InnerHook hook(std::string label) {
  InnerHook h;
  h.label = std::move(label);
  return h;
}

// Level 1's zoom shot 2 as its zone table arms it.
std::vector<ZoneTable> dial_zone(ZoneKit& kit) {
  // The lambda in the a2 hook shares ownership, keeping the lock alive after this function
  // returns.
  auto lock = std::make_shared<puzzles::DialLock>(dial_lock(1, 2), kit);
  ZoneTable z;
  z.zoom = 2;
  z.closed.choices = {engine::ClosedChoice{Ref::flag(2), "a2", 0}};
  InnerHook a1 = hook("a1");
  // A lock solved earlier goes from a1 straight to a4, past the panel and the opening.
  a1.skip = {{Ref::flag(2), "a4"}};
  a1.click = Click::SubZoom;
  InnerHook a2 = hook("a2");
  a2.then = [lock](ZoneKit&, Clip& inner) { lock->arm(inner.shared_from_this()); };
  InnerHook a3 = hook("a3");
  a3.plays_on = true;
  a3.set_flag = 2;
  // Input goes off for the opening and comes back on a4, so the two hooks must be changed as a
  // pair.
  a3.lock = Lock::On;
  a3.end_subzoom = true;
  InnerHook a4 = hook("a4");
  a4.lock = Lock::Off;
  z.inner = {a1, a2, a3, a4};
  return {z};
}

// Level 1's zoom shot 7: item 11 (flag 9), the board, the zone closing
// itself, the exit door in its room picture.
std::vector<ZoneTable> board_zone(ZoneKit& kit) {
  auto board = std::make_shared<puzzles::ArrowBall>(puzzles_of(1).arrow_balls.front(), kit);
  auto closing = std::make_shared<puzzles::SelfClosing>(self_closing_zone(1, 7), kit);
  auto door = std::make_shared<puzzles::Door>(test::door(1, 7), kit);
  ZoneTable z;
  z.zoom = 7;
  z.closed.form = ClosedForm::StopOnly;
  z.closed.then = [door](ZoneKit&, Clip& zoom) { door->show(zoom.child("m7_2")); };
  InnerHook a1 = hook("a1");
  a1.skip = {{Ref::flag(8), "a4"}};
  a1.click = Click::SubZoom;
  InnerHook a2 = hook("a2");
  // With the item already used, the click on a1 passes the item step and lands on the board at a4.
  a2.skip = {{Ref::flag(9), "a4"}};
  InnerHook a3 = hook("a3");
  a3.plays_on = true;
  a3.set_flag = 9;
  a3.lock = Lock::On;
  InnerHook a4 = hook("a4");
  a4.then = [board](ZoneKit&, Clip& inner) { board->arm(inner.shared_from_this()); };
  InnerHook a5 = hook("a5");
  a5.plays_on = true;
  a5.set_flag = 8;
  // No later hook in this table lifts this lock; a6 hands over to closing, which shuts the zoom
  // shot.
  a5.lock = Lock::On;
  a5.end_subzoom = true;
  InnerHook a6 = hook("a6");
  a6.then = [closing](ZoneKit&, Clip& inner) { closing->run(inner.shared_from_this()); };
  z.inner = {a1, a2, a3, a4, a5, a6};
  return {z};
}

TEST(EngineZone, DialLockInASubZoom) {
  EngineLevel level("L1Z2", one_room(2, {Ref::flag(2)}, dial_zone));
  level.enter();
  level.press("Clip1/m2");
  level.stage.tick();  // the close-up's first hook runs
  ASSERT_EQ(level.label("Clip1/m2/m2_1"), "a1");
  level.press("Clip1/m2/m2_1/clickmc");
  ASSERT_EQ(level.label("Clip1/m2/m2_1"), "a2");
  EXPECT_NE(level.engine().DOWN_CLIP(), nullptr);

  // The down button ends the sub-zoom; the panel reached again starts afresh.
  level.press("Clip1/m2/m2_1/c1");
  level.press("DownBtn");
  ASSERT_EQ(level.label("Clip1/m2/m2_1"), "a1");
  level.press("Clip1/m2/m2_1/clickmc");
  EXPECT_EQ(level.at("Clip1/m2/m2_1/c1")->current_frame(), 1);

  level.engine().set_flag(21);
  for (int k = 1; k <= 3; ++k) {
    const int target = dial_lock(1, 2).solution[static_cast<std::size_t>(k - 1)];
    // The dials start on frame 1, so a target of 4 takes three presses and a target of 1 takes
    // none.
    for (int i = 1; i < target; ++i) level.press("Clip1/m2/m2_1/c" + std::to_string(k));
  }
  EXPECT_FALSE(level.stage.input_enabled());
  // The wait covers the a3 opening; a4 then gives input back, without which the DownBtn press
  // below would be lost.
  level.stage.advance_ms(500);
  EXPECT_EQ(level.label("Clip1/m2/m2_1"), "a4");
  EXPECT_TRUE(level.engine().flag(2));
  EXPECT_EQ(level.engine().DOWN_CLIP(), nullptr);
  EXPECT_TRUE(level.stage.input_enabled());

  level.press("DownBtn");
  EXPECT_EQ(level.label("Clip1/m2"), "a1");
  EXPECT_EQ(level.label("Clip1/m2/m2_2"), "a2");
  EXPECT_TRUE(level.engine().tables().complete(2));
  EXPECT_FALSE(level.at("Clip1/m2")->pressable());
}

TEST(EngineZone, BoardClosesItsZoomShotAndTheExitDoorHandsOver) {
  EngineLevel level("L1Z7", one_room(7, {Ref::flag(8)}, board_zone));
  level.engine().set_flag(9);  // item 11 used on an earlier visit
  level.enter();
  level.press("Clip1/m7");
  level.stage.tick();
  level.press("Clip1/m7/m7_1/clickmc");
  ASSERT_EQ(level.label("Clip1/m7/m7_1"), "a4");
  level.press("Clip1/m7/m7_1/b1", true);
  for (const char* arrow : {"d3", "d2", "d1", "d2", "d1"}) level.press("Clip1/m7/m7_1/" + std::string(arrow), true);
  EXPECT_TRUE(level.engine().flag(8));
  // One second has to cover the opening, the self-closing delay and the door's run to a3.
  level.stage.advance_ms(1000);
  EXPECT_TRUE(level.engine().flag(10));
  EXPECT_EQ(level.engine().tables().GME_TOPCOUNT, 0) << "the zoom shot did not close itself";
  EXPECT_TRUE(level.engine().flag(11));
  EXPECT_FALSE(level.at("RightBtn")->visible());
  EXPECT_TRUE(level.root.shared.LevelCompletbg);
  EXPECT_EQ(level.label("Clip1/m7/m7_2/door"), "a3");
  EXPECT_TRUE(level.root.advert->visible());
  EXPECT_EQ(level.root.advert->current_label(), "a2");
}

// A level resumed after its exit door opened shows the door's done label
// at once, which in Level 1 starts the level-complete sequence again.
TEST(EngineZone, ExitDoorDoneLabelOnAResumedLevel) {
  EngineLevel level("L1Z7", one_room(7, {Ref::flag(8)}, board_zone));
  // The tables are copied, changed and loaded before enter, so the first draw of the room already
  // sees the flags: 8 board solved, 9 item used, 10 zone closed, 11 door opened.
  engine::LevelState saved = level.engine().tables();
  for (int f : {8, 9, 10, 11}) saved.set_flag(f);
  level.engine().load_tables(saved);
  level.enter();
  level.stage.tick();
  EXPECT_EQ(level.label("Clip1/m7/m7_2"), "a2");
  EXPECT_EQ(level.label("Clip1/m7/m7_2/door"), "a3");
  EXPECT_TRUE(level.root.advert->visible());
  ClipPtr ins = level.root.advert->child("ins");
  ASSERT_NE(ins, nullptr);
  EXPECT_TRUE(ins->playing());
  EXPECT_FALSE(level.at("Clip1/m7")->pressable()) << "a completed zoom shot opened";
}

}  // namespace
}  // namespace vm::test
