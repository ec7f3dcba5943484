#pragma once

namespace vm::app {
// The game's version, shown by --version.
const char* version();
}  // namespace vm::app
