// Cost of one drawn frame of a busy scene, against a bare clear-and-present
// frame of the same size on the same renderer, in the same run.
//
// Two renderers: SDL's software renderer on an 800 x 480 surface (the
// headless path; needs nothing), and, when a display is there, the window's
// accelerated renderer on a hidden 800 x 480 window with vsync off, so
// presenting does not wait for the screen.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "bench_scene.hpp"
#include "level1_scene.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/stage.hpp"

namespace {

using vm::sdl::RendererPtr;
using vm::sdl::SurfacePtr;

enum class Kind { Software, Window, Tiny };
// Static: the same picture every frame (kept shapes are all reused).
// Moving: one logic tick before each frame, outside the timing, so all 300
// dots move and their shapes are worked out again.
enum class Motion { Static, Moving };

struct Target {
  SurfacePtr surface;
  vm::sdl::WindowPtr window;
  RendererPtr renderer;
  explicit Target(Kind kind) {
    if (kind != Kind::Window) {
      const int w = kind == Kind::Tiny ? 1 : 800, h = kind == Kind::Tiny ? 1 : 480;
      surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
      renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
      return;
    }
    if (!std::getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window.reset(SDL_CreateWindow("bench", 0, 0, 800, 480, SDL_WINDOW_HIDDEN));
    if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  }
  // Waits until the frame has really been drawn, so GPU work is counted.
  void finish() const {
    if (!window) return;
    Uint32 px;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  }
};

struct Scene {
  vm::art::Pack pack = vm::bench::bench_pack();
  vm::Stage stage{pack};
  std::vector<const vm::Clip*> layers{stage.root().get()};
  Scene() { stage.run_ticks(7); }
};

std::string font() {
  std::string error;
  return vm::sdl::find_font("", false, &error);
}

void bare_frame(const Target& t) {
  SDL_Renderer* r = t.renderer.get();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  t.finish();
  SDL_RenderPresent(r);
}

// As the window loop does it: a frame whose picture did not change is not presented.
void drawn_frame(const Target& t, vm::sdl::Renderer& renderer, const std::vector<const vm::Clip*>& layers) {
  if (!renderer.draw(layers)) return;
  t.finish();
  SDL_RenderPresent(t.renderer.get());
}
void drawn_frame(const Target& t, vm::sdl::Renderer& renderer, const Scene& scene) {
  drawn_frame(t, renderer, scene.layers);
}

bool ready(benchmark::State& state, const Target& t) {
  if (t.renderer) return true;
  state.SkipWithError("no display for a window renderer");
  return false;
}

void BM_BareFrame(benchmark::State& state, Kind kind) {
  Target t(kind);
  if (!ready(state, t)) return;
  for (auto _ : state) bare_frame(t);
}
BENCHMARK_CAPTURE(BM_BareFrame, software, Kind::Software);
BENCHMARK_CAPTURE(BM_BareFrame, window, Kind::Window);

void BM_RenderFrame(benchmark::State& state, Kind kind) {
  Target t(kind);
  if (!ready(state, t)) return;
  Scene scene;
  vm::sdl::Renderer renderer(t.renderer.get(), scene.pack, font(), "");
  renderer.set_output_surface(t.surface.get());
  renderer.draw(scene.layers);
  for (auto _ : state) drawn_frame(t, renderer, scene);
  std::vector<vm::ClipPtr> all;
  scene.stage.root()->collect(all);
  state.counters["clips"] = static_cast<double>(all.size());
  state.counters["batches"] = static_cast<double>(renderer.last_stats().batches);
  state.counters["triangles"] = static_cast<double>(renderer.last_stats().triangles);
  state.counters["rects"] = static_cast<double>(renderer.last_stats().rects);
  state.counters["rebuilt"] = static_cast<double>(renderer.last_stats().covers_built);
}
BENCHMARK_CAPTURE(BM_RenderFrame, software, Kind::Software);
BENCHMARK_CAPTURE(BM_RenderFrame, window, Kind::Window);
BENCHMARK_CAPTURE(BM_RenderFrame, tiny, Kind::Tiny);

// Both frames, interleaved, so that machine noise hits them alike; reports
// the rendered frame's time and its ratio to the bare frame.
void BM_RenderToBareRatio(benchmark::State& state, Kind kind, Motion motion) {
  using clock = std::chrono::steady_clock;
  Target t(kind);
  if (!ready(state, t)) return;
  Scene scene;
  vm::sdl::Renderer renderer(t.renderer.get(), scene.pack, font(), "");
  renderer.set_output_surface(t.surface.get());
  renderer.draw(scene.layers);
  double bare_s = 0, render_s = 0;
  for (auto _ : state) {
    if (motion == Motion::Moving) scene.stage.run_ticks(1);
    const auto t0 = clock::now();
    bare_frame(t);
    const auto t1 = clock::now();
    drawn_frame(t, renderer, scene);
    const auto t2 = clock::now();
    bare_s += std::chrono::duration<double>(t1 - t0).count();
    render_s += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_us"] = bare_s / n * 1e6;
  state.counters["render_us"] = render_s / n * 1e6;
  state.counters["ratio"] = bare_s > 0 ? render_s / bare_s : 0;
}
BENCHMARK_CAPTURE(BM_RenderToBareRatio, software, Kind::Software, Motion::Static)->UseManualTime()->Iterations(1000);
BENCHMARK_CAPTURE(BM_RenderToBareRatio, window, Kind::Window, Motion::Static)->UseManualTime()->Iterations(1000);
BENCHMARK_CAPTURE(BM_RenderToBareRatio, software_moving, Kind::Software, Motion::Moving)->UseManualTime()->Iterations(1000);
BENCHMARK_CAPTURE(BM_RenderToBareRatio, window_moving, Kind::Window, Motion::Moving)->UseManualTime()->Iterations(1000);

// The floor of a changed frame on the window path: the stage texture copied
// to the window and presented (the window loses its picture at every
// present, so a frame that changed anything copies the whole stage), against
// the bare clear-and-present.
void BM_StageCopyToBareRatio(benchmark::State& state) {
  using clock = std::chrono::steady_clock;
  Target t(Kind::Window);
  if (!ready(state, t)) return;
  vm::sdl::TexturePtr stage(
      SDL_CreateTexture(t.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 800, 480));
  SDL_SetTextureBlendMode(stage.get(), SDL_BLENDMODE_NONE);
  double bare_s = 0, copy_s = 0;
  for (auto _ : state) {
    const auto t0 = clock::now();
    bare_frame(t);
    const auto t1 = clock::now();
    SDL_RenderCopy(t.renderer.get(), stage.get(), nullptr, nullptr);
    t.finish();
    SDL_RenderPresent(t.renderer.get());
    const auto t2 = clock::now();
    bare_s += std::chrono::duration<double>(t1 - t0).count();
    copy_s += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_us"] = bare_s / n * 1e6;
  state.counters["copy_us"] = copy_s / n * 1e6;
  state.counters["ratio"] = bare_s > 0 ? copy_s / bare_s : 0;
}
BENCHMARK(BM_StageCopyToBareRatio)->UseManualTime()->Iterations(1000);

// The real game: Level 1's room with its counters running (a logic tick
// before each frame), the busy scene (a zoom shot open, the panel full, an
// item dragged: it moves every frame), and a still frame (the room, no tick
// in between). Each frame against a bare clear-and-present, interleaved.
// `whole` repaints every frame whole, for comparison.
enum class Play { Room, Busy, Still };

void BM_Level1ToBareRatio(benchmark::State& state, Kind kind, Play play, bool whole) {
  using clock = std::chrono::steady_clock;
  Target t(kind);
  if (!ready(state, t)) return;
  vm::bench::Level1Run run(play == Play::Busy ? vm::bench::Level1Scene::Busy : vm::bench::Level1Scene::Room);
  if (!run.ok()) {
    state.SkipWithError(("the scene did not come about: " + run.why()).c_str());
    return;
  }
  vm::sdl::Renderer renderer(t.renderer.get(), run.pack(), font(), font());
  renderer.set_output_surface(t.surface.get());
  renderer.set_incremental(!whole);
  renderer.draw(run.layers());
  double bare_s = 0, render_s = 0;
  double presented = 0, repainted = 0, drawn = 0, built = 0, taken = 0;
  for (auto _ : state) {
    if (play != Play::Still) run.tick();
    const std::vector<const vm::Clip*> layers = run.layers();
    const auto t0 = clock::now();
    bare_frame(t);
    const auto t1 = clock::now();
    drawn_frame(t, renderer, layers);
    const auto t2 = clock::now();
    bare_s += std::chrono::duration<double>(t1 - t0).count();
    render_s += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    presented += renderer.last_stats().changed ? 1 : 0;
    repainted += static_cast<double>(renderer.last_stats().repainted);
    drawn += static_cast<double>(renderer.last_stats().drawn);
    built += renderer.last_stats().covers_built;
    taken += static_cast<double>(renderer.last_stats().reused);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_us"] = bare_s / n * 1e6;
  state.counters["render_us"] = render_s / n * 1e6;
  state.counters["ratio"] = bare_s > 0 ? render_s / bare_s : 0;
  state.counters["presented"] = presented / n;
  state.counters["repainted_px"] = repainted / n;
  state.counters["pieces_drawn"] = drawn / n;
  state.counters["shapes_redone"] = built / n;
  state.counters["pieces_taken"] = taken / n;
}
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, room_software, Kind::Software, Play::Room, false)->UseManualTime()->Iterations(3000);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, busy_software, Kind::Software, Play::Busy, false)->UseManualTime()->Iterations(3000);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, still_software, Kind::Software, Play::Still, false)->UseManualTime()->Iterations(3000);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, room_window, Kind::Window, Play::Room, false)->UseManualTime()->Iterations(3000);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, busy_window, Kind::Window, Play::Busy, false)->UseManualTime()->Iterations(3000);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, still_window, Kind::Window, Play::Still, false)->UseManualTime()->Iterations(3000);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, room_software_whole, Kind::Software, Play::Room, true)->UseManualTime()->Iterations(300);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, busy_software_whole, Kind::Software, Play::Busy, true)->UseManualTime()->Iterations(300);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, room_window_whole, Kind::Window, Play::Room, true)->UseManualTime()->Iterations(300);
BENCHMARK_CAPTURE(BM_Level1ToBareRatio, busy_window_whole, Kind::Window, Play::Busy, true)->UseManualTime()->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
