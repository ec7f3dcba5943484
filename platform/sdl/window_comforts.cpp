/*
 * Recognises the full-screen keys, switches the window's mode and gives it an icon drawn from the
 * art pack.
 */
#include "platform/sdl/window_comforts.hpp"

#include "platform/sdl/app_icon.hpp"

namespace vm::sdl {

bool is_full_screen_toggle(const SDL_Event& e) {
  // A held key sends repeats, which would flip the mode back and forth.
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Keysym& k = e.key.keysym;
  if (k.scancode == SDL_SCANCODE_F11) return true;
  const bool enter = k.scancode == SDL_SCANCODE_RETURN || k.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (k.mod & KMOD_ALT) != 0;
}

bool toggle_full_screen(SDL_Window* window) {
  // SDL's desktop full-screen flag includes this bit, so the test covers both kinds of full
  // screen.
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return full;
  return !full;
}

bool set_window_icon(SDL_Window* window, const art::Pack& pack) {
  // 64 pixels: what window managers show in title bars and switchers.
  SurfacePtr icon = render_app_icon(pack, 64, nullptr);
  if (!icon) return false;
  SDL_SetWindowIcon(window, icon.get());
  return true;
}

}  // namespace vm::sdl
