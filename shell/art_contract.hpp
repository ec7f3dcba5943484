#pragma once
// What the root controller needs from the art: the root clip's screens and
// every clip it looks up by instance name, with the labels it jumps to.

#include "platform/art_loader.hpp"

namespace vm::shell {

art::Contract shell_art_contract();

}  // namespace vm::shell
