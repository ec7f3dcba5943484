#pragma once
// SDL events to the game's inputs. Mouse and touch make one pointer: while
// it is down (the left mouse button, or one finger) every other finger is
// ignored, and moves are sent only while it is down, so nothing depends on
// hovering. Window pixels map to stage units stretched in both directions.
//
// Life cycle: going to the background, minimising or losing focus sends
// Deactivate; coming back (foreground, restored, focus) sends Activate then
// StageActivate. Each is sent only on a real change, as a minimised window
// reports both "minimised" and "focus lost". A pointer held down when the app
// goes away is released where it was last seen, since its own release will
// never arrive.

#include <SDL.h>

#include "platform/geometry.hpp"
#include "platform/sdl/window.hpp"

namespace vm::sdl {

class InputTranslator {
 public:
  InputTranslator(const WindowHooks& hooks, float stage_w, float stage_h) : hooks_(hooks), stage_w_(stage_w), stage_h_(stage_h) {}

  void set_window_size(int w, int h);
  // Hands one event on; returns true when it asks the app to end. Every
  // way out (the window closed, SDL_QUIT, which SDL also sends for SIGINT
  // and SIGTERM, SDL_APP_TERMINATING) first deactivates the app, as going
  // to the background does, so the game is saved before the app ends.
  bool handle(const SDL_Event& e);
  bool pointer_down() const { return owner_ != Owner::None; }
  bool active() const { return active_; }

 private:
  enum class Owner { None, Mouse, Finger };
  void mouse(const SDL_Event& e);
  void finger(const SDL_Event& e);
  void key(const SDL_KeyboardEvent& k);
  void window(const SDL_WindowEvent& w);
  void activate();
  void deactivate();
  void leave();
  void send(PointerAction a, Point p);
  Point from_window(int x, int y) const;
  Point from_touch(float x, float y) const { return {x * stage_w_, y * stage_h_}; }

  const WindowHooks& hooks_;
  float stage_w_, stage_h_;
  int window_w_ = 800, window_h_ = 480;
  Owner owner_ = Owner::None;
  SDL_FingerID finger_ = 0;
  Point last_{};
  bool active_ = true;
  bool left_ = false;
};

}  // namespace vm::sdl
