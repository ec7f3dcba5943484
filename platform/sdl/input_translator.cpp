/*
 * handle() sorts SDL events into pointer, key and life-cycle handlers, which call the hooks. Mouse
 * and finger share owner_, so whichever goes down first holds the pointer until its own release or
 * until the app is deactivated. active_ filters repeated life-cycle events, and left_ makes the
 * final deactivation happen once.
 */
#include "platform/sdl/input_translator.hpp"

namespace vm::sdl {

void InputTranslator::set_window_size(int w, int h) {
  // A size of zero is ignored and the last good one kept, since from_window divides by it.
  if (w > 0 && h > 0) {
    window_w_ = w;
    window_h_ = h;
  }
}

// Each axis scales on its own: with a stage 800 wide and a window 1600 wide, x = 400 becomes 200.
Point InputTranslator::from_window(int x, int y) const {
  return {static_cast<float>(x) * stage_w_ / static_cast<float>(window_w_),
          static_cast<float>(y) * stage_h_ / static_cast<float>(window_h_)};
}

void InputTranslator::send(PointerAction a, Point p) {
  // Remembered even without a hook, as deactivate() releases a held pointer here.
  last_ = p;
  if (hooks_.pointer) hooks_.pointer(a, p);
}

void InputTranslator::mouse(const SDL_Event& e) {
  // Touch screens also report synthetic mouse events; the finger events
  // carry the touch already.
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which != SDL_TOUCH_MOUSEID && owner_ == Owner::Mouse)
      send(PointerAction::Move, from_window(e.motion.x, e.motion.y));
    return;
  }
  const SDL_MouseButtonEvent& b = e.button;
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  if (e.type == SDL_MOUSEBUTTONDOWN && owner_ == Owner::None) {
    owner_ = Owner::Mouse;
    send(PointerAction::Down, from_window(b.x, b.y));
  } else if (e.type == SDL_MOUSEBUTTONUP && owner_ == Owner::Mouse) {
    owner_ = Owner::None;
    send(PointerAction::Up, from_window(b.x, b.y));
  }
}

void InputTranslator::finger(const SDL_Event& e) {
  const SDL_TouchFingerEvent& f = e.tfinger;
  // SDL gives finger positions as fractions of the window, so the window size plays no part.
  const Point p = from_touch(f.x, f.y);
  if (e.type == SDL_FINGERDOWN) {
    if (owner_ != Owner::None) return;
    owner_ = Owner::Finger;
    finger_ = f.fingerId;
    send(PointerAction::Down, p);
    return;
  }
  // Also drops a late release from a finger whose hold deactivate() already ended, so Up is not
  // sent twice.
  if (owner_ != Owner::Finger || f.fingerId != finger_) return;
  if (e.type == SDL_FINGERMOTION) {
    send(PointerAction::Move, p);
  } else {
    owner_ = Owner::None;
    send(PointerAction::Up, p);
  }
}

void InputTranslator::key(const SDL_KeyboardEvent& k) {
  // A held key counts once: SDL's automatic repeats are dropped.
  if (k.repeat || !hooks_.key) return;
  const SDL_Scancode sc = k.keysym.scancode;
  const SDL_Keycode code = k.keysym.sym;
  if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK || code == SDLK_AC_BACK)
    hooks_.key(DeviceKey::Back);
  else if (sc == SDL_SCANCODE_MENU || code == SDLK_MENU)
    hooks_.key(DeviceKey::Menu);
  else if (sc == SDL_SCANCODE_AC_SEARCH || code == SDLK_AC_SEARCH)
    hooks_.key(DeviceKey::Search);
}

void InputTranslator::activate() {
  if (active_) return;
  active_ = true;
  if (hooks_.app) {
    hooks_.app(AppEvent::Activate);
    hooks_.app(AppEvent::StageActivate);
  }
}

void InputTranslator::deactivate() {
  if (!active_) return;
  active_ = false;
  if (owner_ != Owner::None) {
    // Cleared before the hook runs, so pointer_down() is already false when Up arrives. The
    // release goes out before Deactivate, letting the game finish the press first.
    owner_ = Owner::None;
    send(PointerAction::Up, last_);
  }
  if (hooks_.app) hooks_.app(AppEvent::Deactivate);
}

// Deactivates even when already in the background: things may have moved
// on since (an animation ending sets a flag), and this is the last save.
// Once is enough, though: a phone may send both SDL_APP_TERMINATING and
// SDL_QUIT.
void InputTranslator::leave() {
  if (left_) return;
  left_ = true;
  // Forces deactivate() past its early return when the app is already in the background.
  active_ = true;
  deactivate();
}

void InputTranslator::window(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: set_window_size(w.data1, w.data2); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST: deactivate(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: activate(); break;
    default: break;
  }
}

bool InputTranslator::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: leave(); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: mouse(e); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: finger(e); break;
    case SDL_KEYDOWN: key(e.key); break;
    case SDL_APP_WILLENTERBACKGROUND: deactivate(); break;
    case SDL_APP_DIDENTERFOREGROUND: activate(); break;
    case SDL_WINDOWEVENT: window(e.window); break;
    default: break;
  }
  return false;
}

}  // namespace vm::sdl
