#pragma once
// Where saved games live when no folder is given: the platform's per-user
// data folder for the app (on Linux "$XDG_DATA_HOME/Vellmoor/Vellmoor/",
// falling back to "~/.local/share/Vellmoor/Vellmoor/"; the app folder on a
// phone). SDL chooses it, so every platform SDL runs on gets its own usual
// place; the folder is created when missing.

#include <string>

namespace vm {

// The folder, without a trailing '/'; empty with `error` set when there is
// none (no home folder, or it could not be created).
std::string default_save_dir(std::string* error);

}  // namespace vm
