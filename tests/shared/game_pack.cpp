/*
 * Looks up symbols, placements and clips in the game's art and checks them with test expectations.
 * Paths are walked one name at a time, in the pack's symbols or in live clips, and end in null
 * when a name is missing. The layout checks compare clip bounds with the stage and the areas that
 * cover it, and the timeline checks combine label frames with tweened keys. The pack is loaded
 * once and shared.
 */
#include "tests/shared/game_pack.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/art_loader.hpp"

namespace vm::test {

const art::Pack& game_pack() {
  static const art::Pack pack = [] {
    art::LoadResult r = art::load_pack(std::string(VELLMOOR_ASSET_DIR) + "/game");
    if (!r.ok()) {
      ADD_FAILURE() << "the game's pack does not load:\n" << joined(r.errors);
      // ADD_FAILURE only records the failure and runs on, and there is no pack to return a
      // reference to, so the process ends here.
      std::abort();
    }
    return *r.pack;
  }();
  return pack;
}

const art::Placement* placement(const art::Symbol& symbol, const std::string& name) {
  for (const art::Placement& p : symbol.children)
    if (p.name == name) return &p;
  return nullptr;
}

const art::Symbol* symbol_at(const art::Pack& pack, const std::string& path) {
  std::stringstream steps(path);
  std::string step;
  // The first step is a symbol name found in the pack; later ones are instance names, each leading
  // through its placement to the symbol it shows.
  std::getline(steps, step, '/');
  const art::Symbol* s = pack.find(step);
  while (s && std::getline(steps, step, '/')) {
    const art::Placement* p = placement(*s, step);
    s = p ? pack.find(p->symbol) : nullptr;
  }
  return s;
}

// Reads the first key, so the placement must have at least one.
Point placed_at(const art::Placement& p) { return {p.keys.front().x, p.keys.front().y}; }

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "  " + l + "\n";
  return out;
}

bool inside(const Rect& outer, const Rect& r) {
  // Shared edges count as inside: the advert strip ends at 430 + 50 = 480, exactly the stage
  // height.
  return r.x >= outer.x && r.y >= outer.y && r.right() <= outer.right() && r.y + r.h <= outer.y + outer.h;
}

std::string describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.w)) + " x " + std::to_string(static_cast<int>(r.h)) + ")";
}

ClipPtr child_at(const ClipPtr& root, const std::string& path) {
  ClipPtr c = root;
  std::size_t start = 0;
  // For "Clip1/m1" the first slash is at 5, so the next step starts at 6; finding no further slash
  // takes the rest and ends the loop.
  while (c && start <= path.size()) {
    const std::size_t end = path.find('/', start);
    c = c->child(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return c;
}

void expect_clear(const std::string& where, const Clip& control, const std::vector<Rect>& covers) {
  const Rect b = control.bounds();
  if (b.w <= 0 || b.h <= 0) return;
  EXPECT_TRUE(inside(kStage, b)) << where << " " << describe(b) << " leaves the stage";
  EXPECT_FALSE(b.overlaps(kBanner)) << where << " " << describe(b) << " is under the advert strip";
  for (const Rect& cover : covers)
    EXPECT_FALSE(b.overlaps(cover)) << where << " " << describe(b) << " is under " << describe(cover);
}

void expect_clear_below(const std::string& where, const Clip& clip) {
  for (const ClipPtr& k : clip.children()) {
    // An unnamed clip is not checked itself, but the walk still goes into it, since named clips
    // may lie below.
    if (!k->name().empty()) expect_clear(where + "/" + k->name(), *k, {kScoreBar, kBackButton});
    expect_clear_below(where + "/" + k->name(), *k);
  }
}

int next_label_frame(const art::Symbol& s, int frame) {
  // Takes the first match, which is the nearest label only because labels are expected in frame
  // order. With 20 frames and no later label the result is 21, so end minus start still counts the
  // frames.
  for (const auto& [f, l] : s.labels)
    if (f > frame) return f;
  return s.frames + 1;
}

namespace {

bool same_place(const art::Keyframe& a, const art::Keyframe& b) {
  return a.x == b.x && a.y == b.y && a.scale_x == b.scale_x && a.scale_y == b.scale_y && a.rotation == b.rotation &&
         a.alpha == b.alpha;
}

}  // namespace

bool something_moves(const art::Symbol& s, int first, int last) {
  for (const art::Placement& p : s.children)
    for (std::size_t k = 0; k + 1 < p.keys.size(); ++k)
      if (p.keys[k].tween && p.keys[k].frame >= first && p.keys[k].frame < last && !same_place(p.keys[k], p.keys[k + 1]))
        return true;
  return false;
}

void expect_animates(const std::string& where, const art::Symbol& s, const std::string& label) {
  const int frame = s.frame_of(label);
  // Stops here when the label is missing, as the checks below need a real frame.
  ASSERT_GT(frame, 0) << where << " has no label " << label;
  const int end = next_label_frame(s, frame);
  EXPECT_FALSE(s.stops_at(frame)) << where << " stops on its animation label " << label;
  EXPECT_GE(end - frame, kMinAnimationFrames) << where << " " << label << " is too short to be seen";
  EXPECT_TRUE(something_moves(s, frame, end)) << where << " " << label << " shows no movement";
}

}  // namespace vm::test
