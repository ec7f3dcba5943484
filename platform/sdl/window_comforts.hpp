#pragma once
// What a desktop window offers besides the game: full screen on F11 or
// Alt+Enter, a smallest size that keeps the stage usable, and the game's icon.

#include <SDL.h>

#include "platform/art.hpp"

namespace vm::sdl {

// The window is never made smaller than half the stage.
inline constexpr int kMinWindowWidth = 400;
inline constexpr int kMinWindowHeight = 240;

// True for a fresh press of F11 or of Enter with Alt held.
bool is_full_screen_toggle(const SDL_Event& e);

// Switches between a window and the whole screen (at the desktop's
// resolution); returns whether the window is now full screen.
bool toggle_full_screen(SDL_Window* window);

// The window's icon from the pack's icon art; false (and nothing set) when
// the pack has none.
bool set_window_icon(SDL_Window* window, const art::Pack& pack);

}  // namespace vm::sdl
