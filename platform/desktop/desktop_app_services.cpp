/*
 * Maps the wish to stay awake onto SDL's screen saver, once video runs.
 */
#include "platform/desktop/desktop_app_services.hpp"

#include <SDL.h>

namespace vm {

void DesktopAppServices::keep_awake(bool on) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace vm
