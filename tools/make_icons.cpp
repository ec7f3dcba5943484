// make_icons PACK_DIR OUT_DIR NAME SIZE...
//
// Draws the pack's AppIcon symbol with the game's renderer at each size and
// writes OUT_DIR/<size>/<NAME>.png: the hicolor icons an install carries.
// The window shows the same picture (platform/sdl/app_icon.hpp).

#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/art_loader.hpp"
#include "platform/sdl/app_icon.hpp"
#include "platform/sdl/headless.hpp"

namespace {

bool parse_size(const std::string& text, int& size) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, size);
  return ec == std::errc() && ptr == end && size > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icons PACK_DIR OUT_DIR NAME SIZE...\n");
    return 2;
  }
  const vm::art::LoadResult loaded = vm::art::load_pack(argv[1]);
  if (!loaded.ok()) {
    for (const auto& e : loaded.errors) std::fprintf(stderr, "make_icons: %s\n", e.c_str());
    return 1;
  }
  const std::filesystem::path out = argv[2];
  const std::string name = argv[3];
  for (int i = 4; i < argc; ++i) {
    int size = 0;
    if (!parse_size(argv[i], size)) {
      std::fprintf(stderr, "make_icons: '%s' is not a size in pixels\n", argv[i]);
      return 2;
    }
    std::string error;
    vm::sdl::SurfacePtr icon = vm::sdl::render_app_icon(*loaded.pack, size, &error);
    const std::filesystem::path folder = out / std::to_string(size);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!icon || !vm::sdl::save_png(icon.get(), (folder / (name + ".png")).string(), &error)) {
      std::fprintf(stderr, "make_icons: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
