/*
 * Checks how queries about the clips on a stage are answered, using a small clip tree built in
 * memory. A query name and its arguments go with a view of the root clips and the input state to
 * answer_clip_query, which gives an answer, an error text or nothing. Paths are also resolved
 * directly, to check which clip they reach and how a failure is worded. The tests change the stage
 * between queries, and each query builds a new view, so the answers follow the current state.
 */
#include "app/clip_queries.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "app/clip_paths.hpp"
#include "platform/stage.hpp"
#include "tests/platform/pack_builder.hpp"

namespace vm::app {
namespace {

using test::box;
using test::SymbolBuilder;

// Root "a1".."a2" holding a room with a door and a shelf (each with a
// hitMc), a hidden popup with a child, an unnamed clip and a score board
// with one text field, and a sign with two.
class TreeTest : public ::testing::Test {
 protected:
  TreeTest() {
    SymbolBuilder(pack, "Hit").shape(box(0, 0, 10, 10));
    // Three frames with labels on the first two, so frame 3 lets a test see what label an
    // unlabelled frame reports.
    SymbolBuilder(pack, "Door", 3).label(1, "shut").label(2, "open").stop_at(1).shape(box(0, 0, 40, 80))
        .child("Hit", "hitMc", 5, 5);
    // The second hitMc makes that bare name ambiguous while both are visible.
    SymbolBuilder(pack, "Shelf").shape(box(0, 0, 60, 20)).child("Hit", "hitMc", 0, 0);
    SymbolBuilder(pack, "Room").child("Door", "door", 100, 50).child("Shelf", "shelf", 300, 60);
    SymbolBuilder(pack, "Popup").shape(box(0, 0, 200, 100)).child("Hit", "secret", 10, 10);
    SymbolBuilder(pack, "Board").shape(box(0, 0, 100, 30)).text("scoreTxt", "0", 0, 0, 100, 30);
    SymbolBuilder(pack, "Sign").text("top", "UP", 0, 0, 50, 10).text("bottom", "DOWN", 0, 10, 50, 10);
    SymbolBuilder(pack, "Root", 2).label(1, "a1").label(2, "a2").stop_at(1)
        .child("Room", "room")
        .child("Popup", "popUp", 0, 0)
        .child("Hit", "", 700, 400)
        .child("Board", "board", 12.5f, -3)
        .child("Sign", "sign", 600, 10);
    // The root symbol is named before the stage is built from the pack. The pack is declared ahead
    // of the stage, so it is also destroyed after it.
    pack.root = "Root";
    stage = std::make_unique<Stage>(pack);
    stage->root()->stop();
    stage->root()->child("popUp")->set_visible(false);
  }

  PathResult resolve(const std::string& path) { return resolve_path(roots(), path); }
  std::vector<const Clip*> roots() { return {stage->root().get()}; }
  // Fails the test when the query is not answered at all, and then returns a default answer so
  // that the helpers have something to look at.
  Answer ask(const std::string& name, std::vector<std::string> args = {}) {
    Query q{name, std::move(args), name};
    TreeView view{roots(), stage->input_enabled()};
    auto a = answer_clip_query(q, view);
    EXPECT_TRUE(a) << name;
    return a ? *a : Answer{};
  }
  // Expects success and returns the text; error() is its counterpart, which expects a refusal and
  // returns the message.
  std::string value(const std::string& name, std::vector<std::string> args = {}) {
    Answer a = ask(name, std::move(args));
    EXPECT_TRUE(a.ok) << name << ": " << a.text;
    return a.text;
  }
  std::string error(const std::string& name, std::vector<std::string> args = {}) {
    Answer a = ask(name, std::move(args));
    EXPECT_FALSE(a.ok) << name << " gave " << a.text;
    return a.text;
  }
  // The resolver hands out const pointers, but the stage's clips are changeable, so the cast lets
  // a test alter the clip it found. A path that does not resolve gives null.
  ClipPtr at(const std::string& path) {
    PathResult r = resolve(path);
    return r.clip ? const_cast<Clip*>(r.clip)->shared_from_this() : nullptr;
  }

  art::Pack pack;
  std::unique_ptr<Stage> stage;
};

TEST_F(TreeTest, FirstNameMayStandAtAnyDepthThenChildrenFollow) {
  ClipPtr door = stage->root()->child("room")->child("door");
  // The door lies inside the room, yet its path need not mention the room; names after the first
  // are looked up as children.
  EXPECT_EQ(resolve("door").clip, door.get());
  EXPECT_EQ(resolve("door/hitMc").clip, door->child("hitMc").get());
  EXPECT_EQ(resolve("room/shelf/hitMc").clip, stage->root()->child("room")->child("shelf")->child("hitMc").get());
}

TEST_F(TreeTest, FailuresNameTheCandidates) {
  struct Case {
    std::string path;
    PathMatch match;
    std::string message;
  };
  // Messages give full paths from below the root, even when the query used a short one. A clip
  // inside a hidden popup counts as hidden too, as secret shows.
  const Case cases[] = {
      {"hitMc", PathMatch::Ambiguous, "'hitMc' names 2 visible clips: room/door/hitMc, room/shelf/hitMc"},
      {"popUp", PathMatch::NotFound, "no visible clip named 'popUp'; hidden ones: popUp"},
      {"secret", PathMatch::NotFound, "no visible clip named 'secret'; hidden ones: popUp/secret"},
      {"nothing", PathMatch::NotFound, "no visible clip named 'nothing'"},
      {"door/knob", PathMatch::NotFound, "room/door has no child 'knob'; its children: hitMc"},
      {"door/hitMc/x", PathMatch::NotFound, "room/door/hitMc has no child 'x'; it has no child clips"},
      {"room/x", PathMatch::NotFound, "room has no child 'x'; its children: door, shelf"},
  };
  for (const Case& c : cases) {
    PathResult r = resolve(c.path);
    EXPECT_EQ(r.match, c.match) << c.path;
    EXPECT_EQ(r.clip, nullptr) << c.path;
    EXPECT_EQ(r.message, c.message) << c.path;
  }
}

TEST_F(TreeTest, HidingOneCandidateMakesTheOtherTheOne) {
  // The bare name is matched against visible clips, so hiding the shelf takes its hitMc out of the
  // running as well.
  stage->root()->child("room")->child("shelf")->set_visible(false);
  EXPECT_EQ(resolve("hitMc").match, PathMatch::Found);
  EXPECT_EQ(describe_clip(*resolve("hitMc").clip), "room/door/hitMc");
}

TEST_F(TreeTest, DescribesUnnamedClipsBySymbol) {
  std::vector<ClipPtr> kids = stage->root()->children();
  // Five placed clips in the order they were added, so index 2 is the one without a name.
  ASSERT_EQ(kids.size(), 5u);
  EXPECT_EQ(describe_clip(*kids[2]), "[Hit]");
  EXPECT_EQ(describe_clip(*stage->root()), "the root clip");
}

TEST_F(TreeTest, ExistsSeesHiddenClipsToo) {
  for (const char* p : {"popUp", "popUp/secret", "hitMc", "door/hitMc", "board"})
    EXPECT_EQ(value("exists", {p}), "true") << p;
  // secret exists, but under popUp, so door/secret is false: later names are not searched for
  // elsewhere.
  for (const char* p : {"nothing", "popUp/nothing", "door/secret"}) EXPECT_EQ(value("exists", {p}), "false") << p;
}

TEST_F(TreeTest, VisibleIsFalseForHiddenOrMissingAndAnErrorWhenAmbiguous) {
  EXPECT_EQ(value("visible", {"door"}), "true");
  EXPECT_EQ(value("visible", {"popUp"}), "false");
  EXPECT_EQ(value("visible", {"nothing"}), "false");
  at("door/hitMc")->set_visible(false);
  EXPECT_EQ(value("visible", {"door/hitMc"}), "false");
  // The hidden clip can still be reached here because the path starts at the visible door.
  at("door/hitMc")->set_visible(true);
  EXPECT_NE(error("visible", {"hitMc"}).find("names 2 visible clips"), std::string::npos);
}

TEST_F(TreeTest, ScreenLabelAndFrameFollowTheTimeline) {
  // The screen is the label of the root's current frame.
  EXPECT_EQ(value("screen"), "a1");
  stage->root()->goto_and_stop(2);
  EXPECT_EQ(value("screen"), "a2");
  EXPECT_EQ(value("label", {"door"}), "shut");
  EXPECT_EQ(value("frame", {"door"}), "1");
  // Frame 3 has no label of its own and reports open, the last one set before it, on frame 2.
  at("door")->goto_and_stop(3);
  EXPECT_EQ(value("label", {"door"}), "open");
  EXPECT_EQ(value("frame", {"door"}), "3");
  EXPECT_NE(error("label", {"nothing"}).find("no visible clip named 'nothing'"), std::string::npos);
}

TEST_F(TreeTest, TextComesFromTheOneFieldOrANamedOne) {
  EXPECT_EQ(value("text", {"board"}), "0");
  at("board")->set_text("scoreTxt", "147");
  EXPECT_EQ(value("text", {"board"}), "147");
  EXPECT_EQ(value("text", {"board/scoreTxt"}), "147");
  EXPECT_EQ(value("text", {"sign/bottom"}), "DOWN");
  // With two fields the query cannot choose, so it lists their names for the script to pick from.
  EXPECT_NE(error("text", {"sign"}).find("sign shows 2 text fields (top, bottom)"), std::string::npos);
  EXPECT_NE(error("text", {"door"}).find("room/door shows no text field on frame 1"), std::string::npos);
  EXPECT_NE(error("text", {"sign/middle"}).find("sign has no child 'middle'"), std::string::npos);
}

TEST_F(TreeTest, PressablePosAndLock) {
  EXPECT_EQ(value("pressable", {"door"}), "false");
  // A press handler is what turns the door pressable; its shape alone was not enough.
  at("door")->on(PointerKind::Press, "DOOR_FUN", [](Clip&) {});
  EXPECT_EQ(value("pressable", {"door"}), "true");
  EXPECT_EQ(value("pos", {"door"}), "100,50");
  EXPECT_EQ(value("pos", {"board"}), "12.5,-3");
  // 1/3 is cut to three decimals, and -0.0001 rounds to a plain 0 without a minus sign.
  at("door")->set_position(1.0f / 3.0f, -0.0001f);
  EXPECT_EQ(value("pos", {"door"}), "0.333,0");
  // The centre of the stage bounding box, children included, where `press` presses.
  EXPECT_EQ(value("centre", {"door"}), "20.333,40");
  // The shelf is 60 by 20 and stands at 300,60, so its centre is 300 + 30 and 60 + 10.
  EXPECT_EQ(value("centre", {"room/shelf"}), "330,70");
  EXPECT_NE(error("centre", {"board/scoreTxt"}).find("no child"), std::string::npos);
  // The lock is the reverse of the stage's input switch: off while input is enabled.
  EXPECT_EQ(value("lock"), "off");
  stage->set_input_enabled(false);
  EXPECT_EQ(value("lock"), "on");
}

TEST_F(TreeTest, OtherQueriesAreNotAnsweredHere) {
  TreeView view{roots(), true};
  // An empty result, unlike an error, leaves the query open for something else to answer.
  for (const char* name : {"level", "store", "banner", "flag"})
    EXPECT_FALSE(answer_clip_query(Query{name, {}, name}, view)) << name;
}

TEST(FormatNumber, WholeNumbersHaveNoPoint) {
  // At most three decimals with trailing zeros dropped: 0.1 + 0.2 gives 0.3, 2/3 gives 0.667, and
  // a million is written out without an exponent.
  const std::pair<double, const char*> cases[] = {{735, "735"}, {-12.5, "-12.5"}, {0.1 + 0.2, "0.3"},
                                                  {-0.0001, "0"},  {2.0 / 3, "0.667"}, {1e6, "1000000"}};
  for (const auto& [v, s] : cases) EXPECT_EQ(format_number(v), s) << v;
}

}  // namespace
}  // namespace vm::app
