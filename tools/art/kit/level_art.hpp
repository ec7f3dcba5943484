#pragma once
// The level whose art is being drawn. Every symbol a level's drawings make
// is named with the level's prefix ("L1" for Level 1), so the art of all the
// levels can stand in one pack; the kit names its own symbols the same way.
// Looks shared by every level carry the prefix "Lv" and are written once, in
// the first file that needs them.

#include <string>

namespace vm::artgen {

// From here on, symbols are made for level `number`.
void begin_level(int number);
int current_level();
// `name` with the current level's prefix: "Zoom7" -> "L1Zoom7".
std::string level_symbol(const std::string& name);
// The level clip's symbol name: "Level1Clip".
std::string level_clip_symbol();

// True the first time a shared symbol is asked for in this run: it is made
// then, in the file being written.
bool first_use(const std::string& name);

}  // namespace vm::artgen
