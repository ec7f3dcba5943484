#pragma once
// What each puzzle needs from the art, as requirements of the art contract:
// the labels of the clip it works on, the instance names of its controls
// and enough frames on each of them. A level adds these to its contract so
// that a missing dial or label is reported by path at start-up instead of a
// lock that silently cannot open.
//
// Each function takes the path of the clip the puzzle works on, a symbol
// name followed by instance names ("Level1/Clip1/m2/m2_1").

#include <string>
#include <vector>

#include "platform/art_loader.hpp"
#include "puzzles/arrow_ball.hpp"
#include "puzzles/dial_lock.hpp"
#include "puzzles/door.hpp"
#include "puzzles/ordered_press_lock.hpp"
#include "puzzles/swap_tiles.hpp"
#include "puzzles/two_stage_lock.hpp"

namespace vm::puzzles {

using Needs = std::vector<art::Requirement>;

Needs art_needs(const DialLockTable& t, const std::string& inner_path);
Needs art_needs(const TwoStageLockTable& t, const std::string& inner_path);
Needs art_needs(const OrderedPressTable& t, const std::string& inner_path);
Needs art_needs(const SwapTilesTable& t, const std::string& inner_path);
Needs art_needs(const ArrowBallTable& t, const std::string& inner_path);
// `picture_path` is the zoom shot's room picture m<n>_2.
Needs art_needs(const DoorTable& t, const std::string& picture_path);

}  // namespace vm::puzzles
