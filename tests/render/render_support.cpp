/*
 * Builds small art packs in code, draws a stage to a PNG and reads pixels back for checking. The
 * shape builders feed add_symbol, and add_child then links one symbol into another. A rendered
 * picture comes back as a 32-bit ARGB surface, the layout pixel() decodes; the dark-pixel helpers
 * read through pixel(), so their rectangles may hang over the surface's edge.
 */
#include "render_support.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/sdl/fonts.hpp"
#include "platform/sdl/headless.hpp"

namespace vm::render_test {

art::Shape rect(float x, float y, float w, float h, art::Color fill) {
  art::Shape s;
  s.kind = art::ShapeKind::Rect;
  s.x = x;
  s.y = y;
  s.w = w;
  s.h = h;
  s.fill = fill;
  return s;
}

art::Shape ellipse(float x, float y, float w, float h, art::Color fill) {
  // The box bounds the ellipse: x = 40.3 with w = 101.5 puts the centre at 91.05.
  art::Shape s = rect(x, y, w, h, fill);
  s.kind = art::ShapeKind::Ellipse;
  return s;
}

art::Shape polygon(std::vector<Point> points, art::Color fill) {
  art::Shape s;
  s.kind = art::ShapeKind::Polygon;
  s.points = std::move(points);
  s.fill = fill;
  return s;
}

art::Shape text(std::string value, float x, float y, float w, float h, float size, art::Align align, bool bold,
                art::Color color) {
  art::Shape s = rect(x, y, w, h, color);
  s.kind = art::ShapeKind::Text;
  // rect() stored the colour as the fill; text carries it in text_color alone.
  s.fill.reset();
  s.text = std::move(value);
  s.font_size = size;
  s.align = align;
  s.bold = bold;
  s.text_color = color;
  return s;
}

void add_symbol(art::Pack& pack, const std::string& name, std::vector<art::Shape> shapes) {
  art::Symbol sym;
  sym.name = name;
  for (auto& s : shapes) {
    // The index is read before the push below, so it names the shape about to be added: 0 for the
    // first.
    sym.items.push_back({art::Item::Kind::Shape, sym.shapes.size()});
    sym.shapes.push_back(std::move(s));
  }
  // Replaces a symbol of the same name together with its children, so a parent's add_symbol has to
  // come before its add_child.
  pack.symbols[name] = std::move(sym);
}

void add_child(art::Pack& pack, const std::string& parent, const std::string& symbol, const std::string& name, float x,
               float y) {
  art::Placement p;
  p.symbol = symbol;
  p.name = name;
  art::Keyframe k;
  k.x = x;
  k.y = y;
  p.keys.push_back(k);
  art::Symbol& in = pack.symbols[parent];
  in.items.push_back({art::Item::Kind::Child, in.children.size()});
  in.children.push_back(p);
}

art::Pack two_level_pack(std::vector<art::Shape> root_shapes, std::vector<art::Shape> kid_shapes, float kid_x,
                         float kid_y) {
  art::Pack pack;
  pack.root = "Root";
  add_symbol(pack, "Root", std::move(root_shapes));
  add_symbol(pack, "Kid", std::move(kid_shapes));
  add_child(pack, "Root", "Kid", "kid", kid_x, kid_y);
  return pack;
}

std::string scratch_dir(const std::string& name) {
  namespace fs = std::filesystem;
  // Under the test's working folder (the build tree), one folder per process.
  const fs::path dir = fs::current_path() / "render_scratch" / std::to_string(::getpid()) / name;
  // Clears what an earlier call with the same name left behind.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

sdl::SurfacePtr render_via_png(const Stage& stage, const std::string& name, int w, int h,
                               std::vector<std::string>* warnings) {
  // Kept in the test's working folder, so the pictures can be looked at.
  std::filesystem::create_directories("render_pictures");
  const std::string file = "render_pictures/" + name + ".png";
  std::string error;
  const bool ok = sdl::write_png({stage.root().get()}, stage.pack(), regular_font(), bold_font(), file, &error, w, h,
                                 warnings);
  EXPECT_TRUE(ok) << error;
  // EXPECT_TRUE records the failure but does not stop the test, so callers can receive a null
  // surface.
  if (!ok) return nullptr;
  sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
  EXPECT_TRUE(loaded) << IMG_GetError();
  if (!loaded) return nullptr;
  // The loaded format depends on the PNG, while pixel() needs four bytes per pixel in ARGB order.
  return sdl::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Rgba pixel(SDL_Surface* s, int x, int y) {
  // -1 lies outside 0..255, so a missing pixel can't be mistaken for black.
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1, -1};
  // Rows are stepped by pitch, in bytes, because a row may be padded beyond w * 4.
  const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  std::uint32_t v;
  std::memcpy(&v, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  // For example, 0x80FF0000 gives r 255, g 0, b 0, a 128.
  return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255), static_cast<int>(v & 255),
          static_cast<int>(v >> 24)};
}

// Each colour channel must be within the tolerance, inclusive; alpha is ignored. With 8, a channel
// of 247 matches 255 and 246 does not.
bool close_to(Rgba p, int r, int g, int b, int tolerance) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

int dark_pixels(SDL_Surface* s, int x, int y, int w, int h, int below) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const Rgba p = pixel(s, i, j);
      // The r test skips pixels off the surface. Pure blue has a mean of 85, so it counts as dark
      // below 100.
      if (p.r >= 0 && (p.r + p.g + p.b) / 3 < below) ++n;
    }
  return n;
}

double dark_centre_x(SDL_Surface* s, int x, int y, int w, int h, int below) {
  double sum = 0;
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const Rgba p = pixel(s, i, j);
      if (p.r >= 0 && (p.r + p.g + p.b) / 3 < below) {
        sum += i;
        ++n;
      }
    }
  // Columns are counted from the surface's left edge, not the rectangle's: dark pixels at 10 and
  // 13 give 11.5.
  return n ? sum / n : -1;
}

bool have_display() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as unset; no connection is tried.
  return (x11 && *x11) || (wayland && *wayland);
}

std::string regular_font() {
  std::string error;
  std::string f = sdl::find_font("", false, &error);
  // A missing font fails the test without ending it, and the caller gets the empty path.
  EXPECT_FALSE(f.empty()) << error;
  return f;
}

std::string bold_font() {
  std::string error;
  std::string f = sdl::find_font("", true, &error);
  EXPECT_FALSE(f.empty()) << error;
  return f;
}

}  // namespace vm::render_test
