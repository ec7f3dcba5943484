#include "platform/desktop/save_dir.hpp"

#include <SDL.h>

#include "platform/desktop/durable_file.hpp"

namespace vm {

std::string default_save_dir(std::string* error) {
  char* pref = SDL_GetPrefPath("Vellmoor", "Vellmoor");
  if (!pref) {
    if (error) *error = std::string("no per-user data folder: ") + SDL_GetError();
    return {};
  }
  std::string dir = pref;
  SDL_free(pref);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  FileResult made = make_folders(dir);
  if (!made.ok) {
    if (error) *error = made.error;
    return {};
  }
  return dir;
}

}  // namespace vm
