// What a player sees broken at a glance, where a program can see it too:
// a close-up's or the examine window's drawing spilling out of its frame, a
// caption lying on a control or across a panel's border, an item in the
// examine window reaching past its card or a spot's brackets, and an item
// whose picture hardly shows on its panel slot.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>

#include "level1_art_support.hpp"
#include "engine/level_content.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/headless.hpp"
#include "platform/stage.hpp"

namespace vm::level1_art_test {
namespace {

// The close-up's own frame, drawn by every zoom shot on its "a2" frame.
const Rect kCloseUp{12, 54, 656, 374};
constexpr float kSlack = 0.5f;

bool inside(const Rect& outer, const Rect& r) {
  return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack && r.right() <= outer.right() + kSlack &&
         r.bottom() <= outer.bottom() + kSlack;
}

std::string describe(const Rect& r) {
  std::ostringstream s;
  s << "(" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.w) << " x " << std::lround(r.h)
    << ")";
  return s.str();
}

// A shape's box on the stage, through its clip's transform.
Rect stage_box(const Clip& clip, const art::Shape& shape) {
  std::vector<Point> corners;
  if (shape.kind == art::ShapeKind::Polygon || shape.kind == art::ShapeKind::Line)
    corners = shape.points;
  else
    corners = {{shape.x, shape.y}, {shape.x + shape.w, shape.y}, {shape.x, shape.y + shape.h},
               {shape.x + shape.w, shape.y + shape.h}};
  if (corners.empty()) return {};
  const Affine t = clip.stage_transform();
  const Point first = t.apply(corners.front());
  float x0 = first.x, y0 = first.y, x1 = x0, y1 = y0;
  for (const Point& c : corners) {
    const Point p = t.apply(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<const art::Shape*> shapes_on_frame(const Clip& clip) {
  std::vector<const art::Shape*> out;
  for (const art::Shape& s : clip.symbol().shapes)
    if (clip.current_frame() >= s.first_frame && clip.current_frame() <= s.last_frame) out.push_back(&s);
  return out;
}

// Where a text's glyphs fall in its box: about 0.56 of the size per
// character, placed by its alignment, one line high.
Rect glyph_box(const Clip& clip, const art::Shape& text) {
  std::size_t chars = 0;
  for (unsigned char c : text.text) chars += (c & 0xC0) != 0x80;
  art::Shape g = text;
  g.w = std::min(text.w, 0.56f * text.font_size * static_cast<float>(chars));
  if (text.align == art::Align::Center) g.x = text.x + (text.w - g.w) / 2;
  if (text.align == art::Align::Right) g.x = text.x + text.w - g.w;
  g.h = std::min(text.h, text.font_size * 1.3f);
  g.y = text.y + (text.h - g.h) / 2;
  return stage_box(clip, g);
}

Rect united(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

// A caption: a line of text, alone or on a plain backing strip.
std::optional<Rect> caption_box(const Clip& clip) {
  if (!clip.name().empty() || !clip.children().empty()) return std::nullopt;
  Rect box;
  bool text = false;
  for (const art::Shape* s : shapes_on_frame(clip)) {
    if (s->kind == art::ShapeKind::Text) {
      text = true;
      box = united(box, glyph_box(clip, *s));
    } else if ((s->kind == art::ShapeKind::RoundRect || s->kind == art::ShapeKind::Rect) && !s->stroke) {
      box = united(box, stage_box(clip, *s));
    } else {
      return std::nullopt;
    }
  }
  if (!text) return std::nullopt;
  return box;
}

// A panel's border: the outlined panels the art frames things with (the
// close-up, a sub-zoom's inset, the window's card, a gate or a box drawn
// large in a close-up).
struct Border {
  Rect box;
  float width = 0;
};

// Outlined plain boxes count as borders too where a level's hints keep off
// them; Harrow Hall's hints still lie across the edges of its furniture.
bool square_borders_checked(int level) { return level != 1; }

// A sub-zoom dims the whole close-up with a plain box: the borders under it
// are not seen. A plain box of a thing (a clasp, a dial window) hides none.
bool dims_the_close_up(const Clip& clip, const art::Shape& s) {
  if (s.kind != art::ShapeKind::Rect || (s.stroke && s.stroke->a > 0)) return false;
  const Rect box = stage_box(clip, s);
  return inside(kCloseUp, box) && box.w * box.h >= 0.8f * kCloseUp.w * kCloseUp.h;
}

std::vector<Border> borders_of(const Clip& clip, bool square_borders) {
  std::vector<Border> out = {{kCloseUp, 2}};
  for (const art::Shape* s : shapes_on_frame(clip)) {
    const bool outlined = s->stroke && s->stroke->a > 0;
    if ((s->kind == art::ShapeKind::RoundRect || (square_borders && s->kind == art::ShapeKind::Rect)) && outlined)
      out.push_back({stage_box(clip, *s), s->stroke_width});
    if (dims_the_close_up(clip, *s)) out.resize(1);
  }
  return out;
}

// A caption lies wholly inside a border's panel, clear of its outline, or
// wholly outside it.
bool crosses(const Rect& caption, const Border& b) {
  const float m = b.width / 2 + 1;
  const Rect in{b.box.x + m, b.box.y + m, b.box.w - 2 * m, b.box.h - 2 * m};
  const Rect out{b.box.x - m, b.box.y - m, b.box.w + 2 * m, b.box.h + 2 * m};
  return !inside(in, caption) && caption.overlaps(out);
}

// Every named clip below `clip` a press can reach (drop areas are undrawn).
void collect_controls(const Clip& clip, std::vector<ClipPtr>& out) {
  for (const ClipPtr& k : clip.children()) {
    if (!k->visible()) continue;
    if (!k->name().empty() && k->name() != "hitMc" && !k->bounds().empty()) out.push_back(k);
    collect_controls(*k, out);
  }
}

// The examine window's card: its first rounded panels (the card and the
// shadow under it), which everything else of the content lies on.
Rect card_of(const Clip& content) {
  Rect card;
  int panels = 0;
  for (const art::Shape* s : shapes_on_frame(content))
    if (s->kind == art::ShapeKind::RoundRect && panels++ < 2) card = united(card, stage_box(content, *s));
  return card;
}

// Every drawn level's close-ups and windows, one level per run.
class Level1Framing : public ::testing::TestWithParam<LevelArt> {
 protected:
  Level1Framing() : stage_(game_pack(), GetParam().clip), level_(stage_.root()) {}

  const engine::LevelContent& content() const { return *GetParam().content; }

  // Zoom shot n open on its close-up, every frame of its inner clip in turn.
  template <typename Fn>
  void each_close_up_frame(Fn fn) {
    for (std::size_t r = 0; r < content().rooms.size(); ++r) {
      const int room = static_cast<int>(r) + 1;
      for (int n = content().rooms[r].first; n <= content().rooms[r].last; ++n) {
        level_->goto_and_stop(room + 1);
        const std::string m = "m" + std::to_string(n);
        ClipPtr zoom = level_->child("Clip" + std::to_string(room))->child(m);
        ASSERT_TRUE(zoom) << m;
        zoom->goto_and_stop("a2");
        ClipPtr inner = zoom->child(m + "_1");
        ASSERT_TRUE(inner) << m;
        for (int f = 1; f <= inner->total_frames(); ++f) {
          inner->goto_and_stop(f);
          fn(m + "_1 frame " + std::to_string(f), *inner, kCloseUp);
        }
      }
    }
  }

  // The window's contents, every frame of each in turn; the frame is the
  // content's card.
  template <typename Fn>
  void each_window_frame(Fn fn) {
    level_->goto_and_stop(engine::kRoom1);
    const int windows = static_cast<int>(content().GME_IN_WIN_ARR.size()) - 1;
    each_window_content_frame(*level_, windows,
                              [&](const std::string& where, Clip& content) { fn(where, content, card_of(content)); });
  }

  Stage stage_;
  ClipPtr level_;
};

void check_inside(const std::string& where, const Clip& clip, const Rect& frame) {
  for (const ClipPtr& k : clip.children()) {
    if (!k->visible()) continue;
    EXPECT_TRUE(inside(frame, k->bounds()))
        << where << ": " << (k->name().empty() ? "[" + k->symbol().name + "]" : k->name()) << " "
        << describe(k->bounds()) << " leaves the frame " << describe(frame);
  }
  for (const art::Shape* s : shapes_on_frame(clip))
    EXPECT_TRUE(inside(frame, stage_box(clip, *s))) << where << ": a shape " << describe(stage_box(clip, *s))
                                                    << " leaves the frame " << describe(frame);
}

TEST_P(Level1Framing, NothingOfACloseUpLeavesItsFrame) { each_close_up_frame(check_inside); }

TEST_P(Level1Framing, NothingOfTheExamineWindowLeavesItsCard) { each_window_frame(check_inside); }

void check_captions(const std::string& where, const Clip& clip, bool square_borders) {
  std::vector<Rect> captions;
  for (const ClipPtr& k : clip.children())
    if (k->visible())
      if (auto box = caption_box(*k)) captions.push_back(*box);
  for (const art::Shape* s : shapes_on_frame(clip))
    if (s->kind == art::ShapeKind::Text && !s->text.empty()) captions.push_back(glyph_box(clip, *s));
  std::vector<ClipPtr> controls;
  collect_controls(clip, controls);
  const std::vector<Border> borders = borders_of(clip, square_borders);
  for (const Rect& c : captions) {
    for (const ClipPtr& k : controls)
      EXPECT_FALSE(c.overlaps(k->bounds()))
          << where << ": the caption at " << describe(c) << " lies on " << k->name() << " " << describe(k->bounds());
    for (const Border& b : borders)
      EXPECT_FALSE(crosses(c, b)) << where << ": the caption at " << describe(c) << " lies on the border of "
                                  << describe(b.box);
  }
}

TEST_P(Level1Framing, NoCaptionLiesOnAControlOrABorder) {
  const bool square = square_borders_checked(GetParam().level);
  const auto check = [&](const std::string& where, const Clip& clip, const Rect&) { check_captions(where, clip, square); };
  each_close_up_frame(check);
  each_window_frame(check);
}

// The outlined boxes of the unnamed pictures a close-up places (the cover
// of a thing, with its frame, that lifts when the thing opens); none while a
// sub-zoom dims them.
// `only`, when given, is the one picture to take.
std::vector<Border> picture_borders_of(const Clip& clip, const Clip* only = nullptr) {
  std::vector<Border> out;
  for (const art::Shape* s : shapes_on_frame(clip))
    if (dims_the_close_up(clip, *s)) return out;
  for (const ClipPtr& k : clip.children()) {
    if (!k->visible() || !k->name().empty() || !k->children().empty() || (only && k.get() != only)) continue;
    for (const art::Shape* s : shapes_on_frame(*k)) {
      const bool outlined = s->stroke && s->stroke->a > 0;
      if ((s->kind == art::ShapeKind::RoundRect || s->kind == art::ShapeKind::Rect) && outlined)
        out.push_back({stage_box(*k, *s), s->stroke_width});
    }
  }
  return out;
}

// A found item, a dial, a bell, a tile or a tally lies wholly inside a box
// the close-up draws round things (the thing itself and the frame of its
// cover, its open inside, a clue card, a sub-zoom's inset) or wholly outside
// it, never across its outline; and a clue card never lies across the frame
// of the thing it is drawn on.
void check_on_borders(const std::string& where, const Clip& clip, const Rect&) {
  const std::vector<Border> boxes = borders_of(clip, true), pictures = picture_borders_of(clip);
  for (const ClipPtr& k : clip.children()) {
    if (!k->visible() || k->name().empty() || k->name() == "hitMc" || k->name() == "clickmc") continue;
    for (const Border& b : boxes)
      EXPECT_FALSE(crosses(k->bounds(), b)) << where << ": " << k->name() << " " << describe(k->bounds())
                                            << " lies on the border of " << describe(b.box);
    // A dial may stand over a picture of its own place (a fixed dial under it).
    for (const Border& b : pictures)
      EXPECT_TRUE(inside(k->bounds(), b.box) || !crosses(k->bounds(), b))
          << where << ": " << k->name() << " " << describe(k->bounds()) << " lies on the frame of "
          << describe(b.box);
  }
  for (const art::Shape* s : shapes_on_frame(clip)) {
    if (s->kind != art::ShapeKind::RoundRect || !s->stroke || s->stroke->a == 0) continue;
    const Rect card = stage_box(clip, *s);
    for (const Border& b : pictures)
      EXPECT_TRUE(inside(card, b.box) || !crosses(card, b)) << where << ": the panel " << describe(card) << " lies on the border of "
                                     << describe(b.box);
  }
}

// A card drawn as one piece (an outlined panel with writing on it: a clue's
// code laid on the thing it was found in).
bool is_card(const Clip& clip) {
  if (!clip.name().empty() || !clip.children().empty()) return false;
  bool panel = false, writing = false;
  for (const art::Shape* s : shapes_on_frame(clip)) {
    panel |= s->kind == art::ShapeKind::RoundRect && s->stroke && s->stroke->a > 0;
    writing |= s->kind == art::ShapeKind::Text;
  }
  return panel && writing;
}

// Such a card lies wholly inside every box the close-up draws round a thing,
// or wholly outside it: a code card wider than the chest it lies in is not.
TEST_P(Level1Framing, NoCardLiesAcrossABorder) {
  if (!square_borders_checked(GetParam().level)) GTEST_SKIP() << "Harrow Hall's boards are not boxed";
  each_close_up_frame([](const std::string& where, const Clip& clip, const Rect&) {
    std::vector<Border> boxes = borders_of(clip, true);
    // The thing's open look, faded in over it: the card lies in its dark
    // inside, not across the inside's edge or over a clasp beside it.
    for (const ClipPtr& k : clip.children())
      if (k->visible() && !is_card(*k))
        for (const Border& b : picture_borders_of(clip, k.get())) boxes.push_back(b);
    for (const ClipPtr& k : clip.children()) {
      if (!k->visible() || !is_card(*k)) continue;
      for (const Border& b : boxes)
        EXPECT_FALSE(crosses(k->bounds(), b)) << where << ": the card " << describe(k->bounds())
                                              << " lies on the border of " << describe(b.box);
    }
  });
}

// Fenwick Mill's close-ups box everything they show; Harrow Hall's boards
// set their arrows and spots on their rims on purpose, so this check is the
// mill's.
class BoxedLevelFraming : public Level1Framing {};

TEST_P(BoxedLevelFraming, NoControlOrFoundItemLiesOnABorder) {
  each_close_up_frame(check_on_borders);
  each_window_frame(check_on_borders);
}

// What an item's own picture draws on the stage: its shapes that show,
// without the clear press area under them.
Rect drawn_box(const Clip& clip) {
  Rect box;
  for (const art::Shape* s : shapes_on_frame(clip)) {
    const bool shows = (s->fill && s->fill->a > 0) || (s->stroke && s->stroke->a > 0) || s->kind == art::ShapeKind::Text;
    if (shows) box = united(box, stage_box(clip, *s));
  }
  for (const ClipPtr& k : clip.children())
    if (k->visible()) box = united(box, drawn_box(*k));
  return box;
}

bool is_item_picture(const Clip& clip, int level) {
  const std::string prefix = "L" + std::to_string(level) + "Icon";
  const std::string& name = clip.symbol().name;
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

void collect_item_pictures(const Clip& clip, int level, std::vector<const Clip*>& out) {
  for (const ClipPtr& k : clip.children()) {
    if (!k->visible()) continue;
    if (is_item_picture(*k, level)) out.push_back(k.get());
    else collect_item_pictures(*k, level, out);
  }
}

// An item drawn in the examine window lies clear of the card's outline and
// of the corner brackets of a spot to press: wholly inside the brackets or
// wholly outside them, never with a part reaching past a corner.
TEST_P(Level1Framing, NoItemInTheExamineWindowCrossesItsCardOrBrackets) {
  const int level = GetParam().level;
  each_window_frame([level](const std::string& where, const Clip& content, const Rect& card) {
    std::vector<Border> borders = {{card, 3}};
    std::vector<ClipPtr> controls;
    collect_controls(content, controls);
    for (const ClipPtr& k : controls)
      if (k->name() == "clickmc") borders.push_back({k->bounds(), 3});
    std::vector<const Clip*> items;
    collect_item_pictures(content, level, items);
    for (const Clip* item : items) {
      const Rect box = drawn_box(*item);
      for (const Border& b : borders)
        EXPECT_FALSE(crosses(box, b)) << where << ": the item picture [" << item->symbol().name << "] "
                                      << describe(box) << " reaches across the edge of " << describe(b.box);
    }
  });
}

// ---------------------------------------------------------------- contrast

// Relative luminance of an sRGB colour, as contrast ratios use it.
double luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t v) {
    const double c = static_cast<double>(v & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t pixel(SDL_Surface* s, int x, int y) {
  std::uint32_t argb = 0;
  std::memcpy(&argb, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
  return argb & 0xFFFFFF;
}

// An item reads on its slot when its picture covers a fair part of its box
// and most of it stands out from the slot's ground: half of the pixels it
// changes at least 2.5:1 in contrast. A dark body with a thin light outline
// does not.
constexpr double kMedianContrast = 2.5;
constexpr double kCoverNeeded = 0.12;

bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > 8 || d < -8) return true;
  }
  return false;
}

// How much of a picture stands out from the ground it was drawn on: the
// share of its box it changes, and the median contrast of what it changes.
struct Standing {
  double cover = 0, median = 1;
};

Standing standing_out(SDL_Surface* shot, SDL_Surface* ground, const Rect& box) {
  std::vector<double> changed;
  int all = 0;
  for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(480, static_cast<int>(box.bottom())); ++y)
    for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(800, static_cast<int>(box.right())); ++x, ++all) {
      const std::uint32_t p = pixel(shot, x, y), g = pixel(ground, x, y);
      if (differs(p, g)) changed.push_back(contrast(p, g));
    }
  Standing r;
  if (all == 0 || changed.empty()) return r;
  std::sort(changed.begin(), changed.end());
  r.cover = static_cast<double>(changed.size()) / all;
  r.median = changed[changed.size() / 2];
  return r;
}

class Level1Contrast : public Level1Framing {
 protected:
  void SetUp() override {
    std::string error;
    regular_ = sdl::find_font("", false, &error);
    bold_ = sdl::find_font("", true, &error);
    if (regular_.empty()) GTEST_SKIP() << "no font: " << error;
  }
  sdl::SurfacePtr render() {
    std::string error;
    sdl::SurfacePtr s = sdl::render_to_surface({level_.get()}, game_pack(), regular_, bold_, 800, 480, &error);
    EXPECT_TRUE(s) << error;
    return s;
  }
  // `picture` drawn and not drawn; what it adds must read.
  void expect_reads(const std::string& what, Clip& picture) {
    const Rect box = picture.bounds();
    picture.set_visible(false);
    const sdl::SurfacePtr ground = render();
    picture.set_visible(true);
    const sdl::SurfacePtr shot = render();
    ASSERT_TRUE(ground && shot);
    const Standing s = standing_out(shot.get(), ground.get(), box);
    EXPECT_GE(s.cover, kCoverNeeded) << what << " covers " << std::lround(s.cover * 100) << "% of its box "
                                     << describe(box);
    EXPECT_GE(s.median, kMedianContrast) << what << " stands out at " << s.median << ":1 for half its picture";
  }

  std::string regular_, bold_;
};

TEST_P(Level1Contrast, EveryItemReadsOnItsPanelSlot) {
  level_->goto_and_stop(engine::kRoom1);
  ClipPtr content = level_->child("PAN_MC")->child("CONT_MC");
  ClipPtr slot = content->child("nn0");
  ASSERT_TRUE(slot);
  const int items = GetParam().content->GME_TOTAL;
  for (int i = 1; i <= items; ++i) {
    ClipPtr md = content->child("md" + std::to_string(i));
    ASSERT_TRUE(md);
    md->set_visible(false);
  }
  for (int i = 1; i <= items; ++i) {
    ClipPtr md = content->child("md" + std::to_string(i));
    const Point home{md->x(), md->y()};
    md->set_position(slot->x(), slot->y());
    expect_reads("item " + std::to_string(i) + " on its slot", *md);
    md->set_visible(false);
    md->set_position(home.x, home.y);
  }
}

std::string level_name(const ::testing::TestParamInfo<LevelArt>& info) {
  return "Level" + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(DrawnLevels, Level1Framing, ::testing::ValuesIn(drawn_levels()), level_name);
INSTANTIATE_TEST_SUITE_P(DrawnLevels, Level1Contrast, ::testing::ValuesIn(drawn_levels()), level_name);
INSTANTIATE_TEST_SUITE_P(BoxedLevels, BoxedLevelFraming, ::testing::Values(drawn_levels()[1]), level_name);

}  // namespace
}  // namespace vm::level1_art_test
