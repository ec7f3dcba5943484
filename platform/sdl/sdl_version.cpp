#include <SDL.h>

namespace vm::sdl {
// Version of the SDL library the game runs with, for diagnostics.
int linked_sdl_version() {
  SDL_version v;
  SDL_GetVersion(&v);
  return v.major * 10000 + v.minor * 100 + v.patch;
}
}  // namespace vm::sdl
