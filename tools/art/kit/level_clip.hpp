#pragma once
// The level clip Level<n>Clip: play page on frame 1, the rooms on frames 2
// on, one frame each, the final page on the frame after the last room. It
// places the level's own symbols (L<n>PlayArt, L<n>Room<k>, L<n>Panel,
// L<n>Window, L<n>Proxy, L<n>HomeDialog, L<n>FinalArt) and the shared ones.

#include "art_json.hpp"

namespace vm::artgen {

Symbol level_clip(int rooms);

}  // namespace vm::artgen
