#pragma once
// What the root controller needs from the art: the root clip's screens and
// every clip it looks up by instance name, with the labels it jumps to.

#include "platform/art_loader.hpp"

namespace vm::shell {

// The named text field of the escape card (`card` in the advert clip's inner
// clip) that shows the line of the level just escaped.
inline constexpr const char* kEscapeLineField = "escape_txt";

art::Contract shell_art_contract();

}  // namespace vm::shell
