/*
 * Draws the pack's icon symbol into a square picture in memory, using the same stage and renderer
 * classes as a normal scene but SDL's software renderer. Each failure handled here returns an
 * empty pointer, with the reason in `error` if the caller passed one.
 */
#include "platform/sdl/app_icon.hpp"

#include "platform/sdl/renderer.hpp"
#include "platform/stage.hpp"

namespace vm::sdl {

SurfacePtr render_app_icon(const art::Pack& pack, int size, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return SurfacePtr();
  };
  if (!pack.find(kAppIconSymbol)) return fail(std::string("the art pack has no ") + kAppIconSymbol + " symbol");
  if (size < 1 || size > 4096) return fail("icon size " + std::to_string(size) + " is out of range (1 to 4096)");
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail(std::string("cannot make a picture in memory: ") + SDL_GetError());
  // Draws straight into the surface's pixels, so the surface must outlive it.
  RendererPtr soft(SDL_CreateSoftwareRenderer(surface.get()));
  if (!soft) return fail(std::string("cannot start the software renderer: ") + SDL_GetError());
  // The renderer stretches the stage over the output; the icon clip is
  // stretched back so that its square fills the square picture.
  Stage stage(pack, kAppIconSymbol);
  // An 800 x 480 stage shown at size 480 shrinks to 0.6 across and 1 down; these unequal scales
  // cancel that.
  stage.root()->set_scale(pack.stage_width / kAppIconUnits, pack.stage_height / kAppIconUnits);
  Renderer renderer(soft.get(), pack, "", "");
  renderer.set_background({0, 0, 0, 0});
  renderer.draw({stage.root().get()});
  // SDL may queue drawing commands; presenting carries them out before the surface is returned.
  SDL_RenderPresent(soft.get());
  return surface;
}

}  // namespace vm::sdl
