#pragma once
// Where saved games live when no folder is given: the platform's per-user
// data folder for the app (on Linux "$XDG_DATA_HOME/Vellmoor/", falling back
// to "~/.local/share/Vellmoor/"; the app folder on a phone). SDL chooses it,
// so every platform SDL runs on gets its own usual place; the folder is
// created when missing.
//
// Earlier builds kept the saves one folder deeper, in ".../Vellmoor/Vellmoor/".
// Those are moved up once, file by file, each with one rename: a save is in
// the old folder or in the new one, never lost or half written. A file that
// cannot move (the new folder already has one of that name, or the rename
// fails) stays where it is and is reported; the old folder is removed once
// it is empty.

#include <functional>
#include <string>
#include <vector>

#include "platform/services/log.hpp"

namespace vm {

// The folder, without a trailing '/'; empty with `error` set when there is
// none (no home folder, or it could not be created). Saves of earlier builds
// are moved into it first; what could not be moved is logged.
std::string default_save_dir(std::string* error, const LogFn& log = {});

// The folder earlier builds saved in, given the save folder.
std::string earlier_save_dir(const std::string& save_dir);

struct SaveMove {
  std::vector<std::string> moved;  // file names moved
  std::vector<std::string> kept;   // one line per file left in the old folder, with why
};

// Renames `from` to `to`; empty on success, else why not. Never replaces `to`.
using RenameFn = std::function<std::string(const std::string& from, const std::string& to)>;

// Moves every file of `old_dir` into `new_dir` (see above). `rename` is a
// test seam; by default the file system's rename.
SaveMove move_earlier_saves(const std::string& old_dir, const std::string& new_dir, const RenameFn& rename = {});

}  // namespace vm
