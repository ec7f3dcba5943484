#pragma once
// What Level 1's logic needs from the art: the level clip MainGameMc1 with
// its play page, rooms and final page, the room furniture (navigation, hint,
// home, dialogs, score and countdown), the inventory panel with its twenty
// item clips and slots, the drag proxy, the examine window, and in every zoom
// shot the labels, inner clip, room picture, spots, drop areas, pick-ups and
// puzzle controls its zone script drives. Checked at start-up and by
// `vellmoor --check-art`; every miss is reported by path.

#include <string>

#include "platform/art_loader.hpp"

namespace vm::levels {

// The path of the level clip in the root clip.
inline constexpr const char* kLevel1ClipPath = "Root/StartGameMc/MainGameMc1";

art::Contract level1_art_contract();

}  // namespace vm::levels
