// Loading well-formed packs: what lands in memory, and the demo pack.

#include <gtest/gtest.h>

#include "art/art_support.hpp"
#include "platform/art_loader.hpp"

namespace vm::art {
namespace {

using test::fixture;
using test::joined;

// The result is a reference into r, so r must outlive it. After a failed load it refers to a
// static empty pack instead, which is why most callers still assert r.ok() before they index into
// symbols.
const Pack& loaded(const LoadResult& r) {
  EXPECT_TRUE(r.ok()) << joined(r.errors);
  static const Pack empty;
  return r.ok() ? *r.pack : empty;
}

TEST(ArtLoader, DemoPackLoadsWithEverythingItShowsOff) {
  const LoadResult r = load_pack(test::demo_pack_folder());
  // This has to be an assertion that ends the test, since the next line dereferences the optional
  // pack.
  ASSERT_TRUE(r.ok()) << joined(r.errors);
  const Pack& p = *r.pack;
  EXPECT_EQ(p.root, "Root");
  EXPECT_EQ(p.stage_width, 800);
  EXPECT_EQ(p.stage_height, 480);
  // A missing key makes at() throw, which also fails the test, whereas operator[] would not
  // compile on a const pack.
  EXPECT_EQ(p.sounds.at("Button"), "sounds/button.wav");
  const Symbol* signal = p.find("Signal");
  ASSERT_NE(signal, nullptr);
  EXPECT_EQ(signal->frames, 3);
  EXPECT_EQ(signal->frame_of("a1"), 1);
  EXPECT_EQ(signal->frame_of("a2"), 2);
  EXPECT_EQ(signal->frame_of("a3"), 3);
  const Symbol& root = p.symbols.at("Root");
  for (const char* button : {"playBtn", "loadBtn", "quitBtn"}) {
    bool found = false;
    // The scan goes by instance name and does not depend on where the button stands among the
    // children or on which symbol it places.
    for (const auto& c : root.children) found = found || c.name == button;
    EXPECT_TRUE(found) << button;
  }
  EXPECT_TRUE(r.errors.empty());
}

TEST(ArtLoader, FixtureFillsSymbolsShapesAndChildrenInDisplayOrder) {
  const LoadResult r = load_pack(fixture("good"));
  const Pack& p = loaded(r);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(p.folder, fixture("good"));
  EXPECT_EQ(p.root, "Main");
  EXPECT_EQ(p.stage_width, 640);
  EXPECT_EQ(p.stage_height, 360);
  EXPECT_EQ(p.symbols.size(), 3u);

  const Symbol& main = p.symbols.at("Main");
  EXPECT_EQ(main.name, "Main");
  EXPECT_EQ(main.frames, 4);
  EXPECT_EQ(main.labels, (std::map<int, std::string>{{1, "a1"}, {3, "a2"}}));
  EXPECT_EQ(main.stops, (std::vector<int>{1, 3}));
  // The size is asserted first because the loop below indexes items by the length of the expected
  // list.
  ASSERT_EQ(main.items.size(), 6u);
  const Item::Kind S = Item::Kind::Shape, C = Item::Kind::Child;
  // Each item gives a kind and an index into that kind's own list, and both lists count from 0.
  // The fourth item {S, 1} is therefore the second shape, drawn after children 0 and 1. Keeping
  // only the two lists would lose this interleaving.
  const std::vector<std::pair<Item::Kind, std::size_t>> order = {{S, 0}, {C, 0}, {C, 1}, {S, 1}, {C, 2}, {S, 2}};
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(main.items[i].kind, order[i].first) << i;
    EXPECT_EQ(main.items[i].index, order[i].second) << i;
  }
}

TEST(ArtLoader, ShapeFieldsAndDefaults) {
  const LoadResult r = load_pack(fixture("good"));
  const Pack& p = loaded(r);
  ASSERT_TRUE(r.ok());
  const Symbol& main = p.symbols.at("Main");
  const Shape& bg = main.shapes[0];
  EXPECT_EQ(bg.kind, ShapeKind::Rect);
  EXPECT_EQ(bg.x, 0);
  EXPECT_EQ(bg.w, 640);
  EXPECT_EQ(bg.fill, (Color{0x10, 0x20, 0x30, 255}));
  // Stroke and fill are optional, so one that was left out can be told apart from any colour,
  // black included.
  EXPECT_FALSE(bg.stroke.has_value());
  EXPECT_EQ(bg.first_frame, 1);
  EXPECT_EQ(bg.last_frame, 4);  // all frames when "frames" is left out

  const Shape& score = main.shapes[1];
  EXPECT_EQ(score.kind, ShapeKind::Text);
  EXPECT_EQ(score.name, "score");
  EXPECT_EQ(score.text, "0");
  EXPECT_EQ(score.font_size, 12);
  EXPECT_TRUE(score.bold);
  EXPECT_EQ(score.align, Align::Right);
  EXPECT_EQ(score.text_color, (Color{255, 255, 255, 0x80}));

  const Shape& image = main.shapes[2];
  EXPECT_EQ(image.kind, ShapeKind::Image);
  EXPECT_EQ(image.image, "images/dot.png");
  EXPECT_EQ(image.h, 4);

  const Symbol& panel = p.symbols.at("Panel");
  ASSERT_EQ(panel.shapes.size(), 4u);
  EXPECT_EQ(panel.shapes[0].kind, ShapeKind::RoundRect);
  EXPECT_EQ(panel.shapes[0].radius, 6);
  EXPECT_EQ(panel.shapes[0].stroke_width, 2);
  // The reverse of the background above: this shape has a stroke width but no fill.
  EXPECT_FALSE(panel.shapes[0].fill.has_value());
  EXPECT_EQ(panel.shapes[1].kind, ShapeKind::Polygon);
  EXPECT_EQ(panel.shapes[1].points.size(), 3u);
  EXPECT_EQ(panel.shapes[1].points[2].y, 8);
  EXPECT_EQ(panel.shapes[1].first_frame, 2);  // a single frame number
  EXPECT_EQ(panel.shapes[1].last_frame, 2);
  EXPECT_EQ(panel.shapes[2].kind, ShapeKind::Line);
  // Comparing an optional with a plain colour is true only when it holds a value, so this also
  // proves that the stroke is present.
  EXPECT_EQ(panel.shapes[2].stroke, (Color{0, 255, 0, 255}));
  EXPECT_EQ(panel.shapes[2].stroke_width, 1);
  EXPECT_EQ(panel.shapes[3].kind, ShapeKind::Ellipse);
}

TEST(ArtLoader, ChildrenGetSpansVisibilityAndKeys) {
  const LoadResult r = load_pack(fixture("good"));
  const Pack& p = loaded(r);
  ASSERT_TRUE(r.ok());
  const Symbol& main = p.symbols.at("Main");
  // The count guards the fixed indexes 0 to 2 used below.
  ASSERT_EQ(main.children.size(), 3u);

  const Placement& first = main.children[0];
  EXPECT_EQ(first.symbol, "Panel");
  EXPECT_EQ(first.name, "panel");
  EXPECT_EQ(first.first_frame, 1);
  EXPECT_EQ(first.last_frame, 2);
  EXPECT_FALSE(first.visible);
  ASSERT_EQ(first.keys.size(), 1u);  // direct properties make one key at the first frame
  EXPECT_EQ(first.keys[0].frame, 1);
  EXPECT_EQ(first.keys[0].x, 10);
  EXPECT_EQ(first.keys[0].y, 20);
  EXPECT_EQ(first.keys[0].scale_x, 1);
  EXPECT_EQ(first.keys[0].alpha, 1);

  // The same instance name again on frames that do not overlap is fine.
  EXPECT_EQ(main.children[1].name, "panel");
  // The first "panel" covers frames 1 to 2 and this one starts at 4, so no frame has two children
  // of that name and frame 3 has neither.
  EXPECT_EQ(main.children[1].first_frame, 4);
  EXPECT_TRUE(main.children[1].visible);

  const Placement& mover = main.children[2];
  ASSERT_EQ(mover.keys.size(), 2u);
  // The keys carry frame numbers of the parent's timeline, here 2 and 4, not offsets from the
  // child's first frame. The tween flag sits on the key that starts the movement, so the last key
  // has none.
  EXPECT_EQ(mover.keys[0].frame, 2);
  EXPECT_TRUE(mover.keys[0].tween);
  EXPECT_EQ(mover.keys[1].frame, 4);
  EXPECT_EQ(mover.keys[1].x, 100);
  EXPECT_EQ(mover.keys[1].y, 7);  // left out: repeats the key before
  // One half is exact in binary floating point, so plain equality is enough here.
  EXPECT_EQ(mover.keys[1].alpha, 0.5f);
  EXPECT_FALSE(mover.keys[1].tween);
}

TEST(ArtLoader, SoundsFromEveryFileAreRegistered) {
  const LoadResult r = load_pack(fixture("good"));
  const Pack& p = loaded(r);
  // The whole map is compared, so an extra sound fails too. Two names may share one file and still
  // stay separate entries.
  EXPECT_EQ(p.sounds, (std::unordered_map<std::string, std::string>{{"Click", "sounds/click.wav"},
                                                                     {"Door", "sounds/click.wav"}}));
}

TEST(ArtLoader, FromStringLooksUpFilesUnderTheGivenFolder) {
  const std::string text = test::pack_text(
      R"({"Root": {"items": [{"shape": "image", "file": "images/dot.png", "w": 1, "h": 1}]}})",
      R"("sounds": {"Tap": "sounds/click.wav"},)");
  const LoadResult here = load_pack_from_string(text, "inline.json", fixture("good"));
  EXPECT_TRUE(here.ok()) << joined(here.errors);
  // The same text is loaded again with only the folder changed, so the folder alone decides the
  // outcome.
  const LoadResult elsewhere = load_pack_from_string(text, "inline.json", fixture("missing_include"));
  EXPECT_FALSE(elsewhere.ok());
  // One error is for the image and one for the sound: the loader goes on after the first missing
  // file and reports both.
  EXPECT_EQ(elsewhere.errors.size(), 2u) << joined(elsewhere.errors);
  // A failed load hands out no half-filled pack.
  EXPECT_FALSE(elsewhere.pack.has_value());
}

}  // namespace
}  // namespace vm::art
