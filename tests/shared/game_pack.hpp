#pragma once
// The game's art pack as the art tests read it: loaded once, symbols found by
// the instance-name paths the logic uses, placements read from the art, and
// the places on the stage that the room furniture covers.

#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"
#include "platform/geometry.hpp"

namespace vm::test {

// The default pack (assets/game); the test fails at once when it does not load.
const art::Pack& game_pack();

// The symbol reached by a path of a symbol name and instance names
// ("Level1Clip/Clip1/m1/m1_1"); the first placement of each name is taken.
// Null when a step is missing.
const art::Symbol* symbol_at(const art::Pack& pack, const std::string& path);

// The first placement of `name` in `symbol`, or null.
const art::Placement* placement(const art::Symbol& symbol, const std::string& name);
Point placed_at(const art::Placement& p);

std::string joined(const std::vector<std::string>& lines);

// What covers the stage above the rooms and close-ups: the advert strip at
// the bottom centre, the score bar, the back button.
inline const Rect kBanner{240, 430, 320, 50};
inline const Rect kScoreBar{0, 0, 340, 52};
inline const Rect kBackButton{580, 428, 96, 46};
inline const Rect kStage{0, 0, 800, 480};

bool inside(const Rect& outer, const Rect& r);
std::string describe(const Rect& r);

// The clip at a path of instance names below `root` ("Clip1/m1/m1_1"), or null.
ClipPtr child_at(const ClipPtr& root, const std::string& path);
// A control stands on the stage, clear of the advert strip and of each of
// `covers`; a clip that draws nothing is passed over.
void expect_clear(const std::string& where, const Clip& control, const std::vector<Rect>& covers = {});
// The same for every named clip below `clip`, as a press in a close-up can
// reach them: clear of the score bar and the back button.
void expect_clear_below(const std::string& where, const Clip& clip);

// Timelines: an animation label plays on for at least four frames, with
// something moving, before the next label.
inline constexpr int kMinAnimationFrames = 4;
// First frame after `frame` that carries a label, or one past the last frame.
int next_label_frame(const art::Symbol& s, int frame);
// Some child moves between `first` and `last`: a tweened key in the span
// leading to a key that places it differently.
bool something_moves(const art::Symbol& s, int first, int last);
void expect_animates(const std::string& where, const art::Symbol& s, const std::string& label);

}  // namespace vm::test
