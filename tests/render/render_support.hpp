#pragma once
// Scenes built in code and pixel checks for the renderer tests.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/clip.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/stage.hpp"

namespace vm::render_test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

art::Shape rect(float x, float y, float w, float h, art::Color fill);
art::Shape ellipse(float x, float y, float w, float h, art::Color fill);
art::Shape polygon(std::vector<Point> points, art::Color fill);
art::Shape text(std::string value, float x, float y, float w, float h, float size, art::Align align, bool bold,
                art::Color color);

constexpr art::Color kRed{255, 0, 0, 255};
constexpr art::Color kBlue{0, 0, 255, 255};
constexpr art::Color kWhite{255, 255, 255, 255};
constexpr art::Color kBlack{0, 0, 0, 255};

// A symbol `name` drawing `shapes`, added to the pack.
void add_symbol(art::Pack& pack, const std::string& name, std::vector<art::Shape> shapes);
// An instance `name` of `symbol` placed at (x, y) on top of symbol `parent`.
void add_child(art::Pack& pack, const std::string& parent, const std::string& symbol, const std::string& name, float x,
               float y);

// A pack whose root symbol "Root" draws `root_shapes` and then holds one
// child "kid" (symbol "Kid" drawing `kid_shapes`) at (kid_x, kid_y).
art::Pack two_level_pack(std::vector<art::Shape> root_shapes, std::vector<art::Shape> kid_shapes, float kid_x = 0,
                         float kid_y = 0);

// Draws the stage's root through write_png into a file under the test's
// folder, reads the file back and returns it as ARGB8888.
sdl::SurfacePtr render_via_png(const Stage& stage, const std::string& name, int w = 800, int h = 480,
                               std::vector<std::string>* warnings = nullptr);

Rgba pixel(SDL_Surface* s, int x, int y);
bool close_to(Rgba p, int r, int g, int b, int tolerance = 8);
// Pixels of the rectangle darker than `below` (mean of r, g, b).
int dark_pixels(SDL_Surface* s, int x, int y, int w, int h, int below = 100);
// Mean x of those pixels, or -1 when none.
double dark_centre_x(SDL_Surface* s, int x, int y, int w, int h, int below = 100);

// True when a window can be opened (X11 or Wayland).
bool have_display();

std::string regular_font();
std::string bold_font();
// A fresh empty folder for this test.
std::string scratch_dir(const std::string& name);

}  // namespace vm::render_test
