#include "platform/sdl/window.hpp"

#include <cstdio>

#include "platform/sdl/headless.hpp"
#include "platform/sdl/input_translator.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/tick_pacer.hpp"
#include "platform/sdl/window_comforts.hpp"

namespace vm::sdl {
namespace {

void set(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Keeps SDL's video part running for the loop's lifetime; other parts of the
// game (sound) may hold SDL too, hence the subsystem calls.
class VideoSession {
 public:
  VideoSession() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}
  ~VideoSession() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

RendererPtr make_renderer(SDL_Window* w) {
  RendererPtr r(SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!r) r.reset(SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE));
  return r;
}

bool has_vsync(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

bool save_screenshot(SDL_Renderer* r, const std::string& file, std::string* error) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot || SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    set(error, "cannot write " + file + ": cannot read the window's picture: " + SDL_GetError());
    return false;
  }
  return save_png(shot.get(), file, error);
}

class Loop {
 public:
  Loop(const WindowOptions& opt, const WindowHooks& hooks, SDL_Window* w, SDL_Renderer* r)
      : opt_(opt), hooks_(hooks), window_(w), sdl_renderer_(r),
        renderer_(r, *opt.pack, opt.font_path, opt.bold_font_path),
        input_(hooks, opt.pack->stage_width > 0 ? opt.pack->stage_width : 800.0f,
               opt.pack->stage_height > 0 ? opt.pack->stage_height : 480.0f),
        vsync_(has_vsync(r)) {}

  void run();
  // Draws the last frame again and writes it out (a presented frame cannot be read back).
  bool screenshot(std::string* error) {
    renderer_.invalidate();
    draw();
    return save_screenshot(sdl_renderer_, opt_.screenshot, error);
  }

 private:
  bool poll();
  static int SDLCALL watch(void* self, SDL_Event* e);
  bool run_ticks(std::int64_t elapsed_us);
  bool draw();
  void pass_warnings();

  const WindowOptions& opt_;
  const WindowHooks& hooks_;
  SDL_Window* window_;
  SDL_Renderer* sdl_renderer_;
  Renderer renderer_;
  InputTranslator input_;
  TickPacer pacer_;
  bool vsync_;
  long ticks_ = 0;
  SDL_threadID thread_ = SDL_ThreadID();
  bool ended_by_watch_ = false;
};

// On a phone the system may suspend or end the app as soon as it has sent
// these, before the loop reads its queue (iOS does): they are handled as
// they are sent, when that happens on the loop's thread; the game is single
// threaded, so from another thread they wait for the queue. Their queued
// copies then find the work done.
int SDLCALL Loop::watch(void* self, SDL_Event* e) {
  auto* loop = static_cast<Loop*>(self);
  if (SDL_ThreadID() != loop->thread_) return 0;
  if (e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_TERMINATING)
    if (loop->input_.handle(*e)) loop->ended_by_watch_ = true;
  return 0;
}

bool Loop::poll() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  input_.set_window_size(w, h);
  SDL_Event e;
  bool quit = ended_by_watch_;
  while (SDL_PollEvent(&e)) {
    // The window's picture may be gone: shown again, resized, restored.
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                      e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                      e.window.event == SDL_WINDOWEVENT_SHOWN))
      renderer_.invalidate();
    if (is_full_screen_toggle(e)) {
      const bool full = toggle_full_screen(window_);
      if (hooks_.full_screen) hooks_.full_screen(full);
      renderer_.invalidate();
      continue;
    }
    quit = input_.handle(e) || quit;
  }
  return quit;
}

// Returns false once the tick budget of a test run is spent.
bool Loop::run_ticks(std::int64_t elapsed_us) {
  for (int n = pacer_.advance(elapsed_us); n > 0; --n) {
    if (opt_.max_ticks >= 0 && ticks_ >= opt_.max_ticks) return false;
    if (hooks_.tick) hooks_.tick();
    ++ticks_;
  }
  return !(opt_.max_ticks >= 0 && ticks_ >= opt_.max_ticks);
}

void Loop::pass_warnings() {
  for (const auto& w : renderer_.take_warnings()) {
    if (hooks_.warn)
      hooks_.warn(w);
    else
      std::fprintf(stderr, "vellmoor: %s\n", w.c_str());
  }
}

bool Loop::draw() {
  const bool changed = renderer_.draw(hooks_.layers ? hooks_.layers() : std::vector<const Clip*>{});
  pass_warnings();
  return changed;
}

void Loop::run() {
  SDL_AddEventWatch(&Loop::watch, this);
  struct Unwatch {
    Loop* loop;
    ~Unwatch() { SDL_DelEventWatch(&Loop::watch, loop); }
  } unwatch{this};
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    if (poll()) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto elapsed_us = static_cast<std::int64_t>((now - last) * 1000000 / freq);
    last = now;
    const bool more = run_ticks(elapsed_us);
    if (!more || (hooks_.should_quit && hooks_.should_quit())) return;
    // A frame in which nothing changed is not presented: the window keeps
    // showing the last one.
    const bool changed = draw();
    if (changed) SDL_RenderPresent(sdl_renderer_);
    // Without vsync, or without a present, nothing waits; rest instead of spinning.
    if (!vsync_ || !changed) SDL_Delay(changed ? 8 : 4);
  }
}

}  // namespace

int run_window(const WindowOptions& opt, const WindowHooks& hooks, std::string* error) {
  if (!opt.pack) {
    set(error, "no art pack to draw");
    return 1;
  }
  // One pointer: SDL must not turn touches into mouse events or the reverse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Read when the video part starts; a value the user set stays.
  if (!opt.app_id.empty()) SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", opt.app_id.c_str(), 0);
  VideoSession video;
  if (!video.ok()) {
    set(error, std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  WindowPtr window(SDL_CreateWindow(opt.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(opt.width, 1), std::max(opt.height, 1),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                        (opt.full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
  if (!window) {
    set(error, std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), kMinWindowWidth, kMinWindowHeight);
  set_window_icon(window.get(), *opt.pack);
  RendererPtr renderer = make_renderer(window.get());
  if (!renderer) {
    set(error, std::string("cannot draw in the window: ") + SDL_GetError());
    return 1;
  }
  Loop loop(opt, hooks, window.get(), renderer.get());
  loop.run();
  if (!opt.screenshot.empty() && !loop.screenshot(error)) return 2;
  return 0;
}

}  // namespace vm::sdl
