// SDL events to pointer, key and life-cycle inputs, without a window.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdl/input_translator.hpp"

namespace vm::sdl {
namespace {

// Feeds hand-made SDL events to an InputTranslator and compares the hook calls it makes, written
// down as short texts in order, with the expected list. Recorder supplies the hooks and keeps the
// texts; its lambdas hold its own address, so it must stay where it was built and outlive the
// translator's use of them. The name tables inside it are indexed by enum value and must follow
// the order of the enums. The small builder functions start from a zeroed event and set just the
// fields a test needs.
struct Recorder {
  std::vector<std::string> log;
  WindowHooks hooks;
  Recorder() {
    hooks.pointer = [this](PointerAction a, Point p) {
      static const char* names[] = {"down", "move", "up"};
      std::ostringstream s;
      s << names[static_cast<int>(a)] << ' ' << p.x << ',' << p.y;
      log.push_back(s.str());
    };
    hooks.key = [this](DeviceKey k) {
      static const char* names[] = {"back", "menu", "search"};
      log.push_back(std::string("key ") + names[static_cast<int>(k)]);
    };
    hooks.app = [this](AppEvent e) {
      static const char* names[] = {"activate", "deactivate", "stage-activate"};
      log.push_back(names[static_cast<int>(e)]);
    };
  }
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which_button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = which_button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event key(SDL_Scancode sc, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}
SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

struct Case {
  const char* what;
  std::vector<SDL_Event> events;
  std::vector<std::string> expected;
};

TEST(InputTranslator, TurnsEventsIntoOneStretchedPointerKeysAndLifeCycle) {
  // The window is 1600 x 960 for an 800 x 480 stage, so mouse positions halve: (800, 480) becomes
  // (400, 240). Finger positions are fractions, so (0.5, 0.25) becomes 0.5 * 800 = 400 and 0.25 *
  // 480 = 120 whatever the window size. Motion without a press gives nothing. Whichever pointer
  // goes down first owns the input until it is released; other fingers, or the mouse, are dropped
  // meanwhile.
  const Case cases[] = {
      {"mouse press in a window twice the stage",
       {motion(10, 10), button(SDL_MOUSEBUTTONDOWN, 800, 480), motion(900, 500), button(SDL_MOUSEBUTTONUP, 1000, 600),
        motion(20, 20)},
       {"down 400,240", "move 450,250", "up 500,300"}},
      {"other buttons and touch-made mouse events are ignored",
       {button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        motion(40, 40, SDL_TOUCH_MOUSEID)},
       {}},
      {"one finger at a time; touch positions are fractions of the window",
       {finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
        finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), button(SDL_MOUSEBUTTONDOWN, 4, 4),
        finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), finger(SDL_FINGERUP, 8, 0.2f, 0.2f), finger(SDL_FINGERUP, 7, 1, 1)},
       {"down 400,120", "move 600,240", "up 800,480"}},
      {"a finger is ignored while the mouse is down",
       {button(SDL_MOUSEBUTTONDOWN, 0, 0), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
        button(SDL_MOUSEBUTTONUP, 2, 2)},
       {"down 0,0", "up 1,1"}},
      {"device keys, once per press",
       {key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), key(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK),
        key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1), key(SDL_SCANCODE_MENU, SDLK_MENU),
        key(SDL_SCANCODE_AC_SEARCH, SDLK_AC_SEARCH), key(SDL_SCANCODE_A, SDLK_a)},
       {"key back", "key back", "key menu", "key search"}},
      {"minimising and losing focus deactivate once; coming back activates once",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
        window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"deactivate", "activate", "stage-activate"}},
      {"phone background and foreground",
       {plain(SDL_APP_WILLENTERBACKGROUND), plain(SDL_APP_DIDENTERFOREGROUND)},
       {"deactivate", "activate", "stage-activate"}},
      {"a pointer held when the app goes away is released where it was",
       {button(SDL_MOUSEBUTTONDOWN, 100, 100), motion(200, 100), plain(SDL_APP_WILLENTERBACKGROUND),
        button(SDL_MOUSEBUTTONUP, 300, 100)},
       {"down 50,50", "move 100,50", "up 100,50", "deactivate"}},
  };
  for (const Case& c : cases) {
    // A fresh recorder and translator for each case, so that a held pointer or a background state
    // cannot leak into the next one.
    Recorder rec;
    InputTranslator input(rec.hooks, 800, 480);
    input.set_window_size(1600, 960);
    // True is the signal to end the program, and none of these events may give it, going to the
    // background included.
    for (const SDL_Event& e : c.events) EXPECT_FALSE(input.handle(e)) << c.what;
    EXPECT_EQ(rec.log, c.expected) << c.what;
    // Each case ends with the pointer released or never taken, even when the release was made by
    // the translator itself.
    EXPECT_FALSE(input.pointer_down()) << c.what;
  }
}

TEST(InputTranslator, FollowsWindowResizesAndEndsOnQuit) {
  Recorder rec;
  InputTranslator input(rec.hooks, 800, 480);
  SDL_Event resized = window(SDL_WINDOWEVENT_SIZE_CHANGED);
  // For a size change SDL puts the new width in data1 and the height in data2. At 400 x 960, x is
  // doubled and y halved, so (100, 480) becomes (200, 240).
  resized.window.data1 = 400;
  resized.window.data2 = 960;
  input.handle(resized);
  input.handle(button(SDL_MOUSEBUTTONDOWN, 100, 480));
  EXPECT_EQ(rec.log, std::vector<std::string>{"down 200,240"});
  EXPECT_TRUE(input.handle(plain(SDL_QUIT)));
}

// Every way out saves as going to the background does (the game saves on
// deactivation), also when the app is in the background already; and once
// only, when a phone sends SDL_APP_TERMINATING and then SDL_QUIT.
TEST(InputTranslator, EveryWayOutDeactivatesFirst) {
  struct Way {
    const char* what;
    std::vector<SDL_Event> before;
    Uint32 out;
    std::vector<std::string> log;
  };
  // No window size is set here, so positions pass through unchanged and a press at (8, 8) stays
  // there. A held pointer is released before the deactivation. Losing focus and then quitting
  // gives two deactivations, while terminating and then quitting gives one: the guard against
  // repeats covers the way out, not the earlier trip to the background.
  const std::vector<Way> ways = {
      {"window closed (SDL_QUIT)", {}, SDL_QUIT, {"deactivate"}},
      {"a phone ends the app", {}, SDL_APP_TERMINATING, {"deactivate"}},
      {"pointer held", {button(SDL_MOUSEBUTTONDOWN, 8, 8)}, SDL_QUIT, {"down 8,8", "up 8,8", "deactivate"}},
      {"in the background already", {window(SDL_WINDOWEVENT_FOCUS_LOST)}, SDL_QUIT, {"deactivate", "deactivate"}},
      {"terminating, then quit", {plain(SDL_APP_TERMINATING)}, SDL_QUIT, {"deactivate"}},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    Recorder rec;
    InputTranslator input(rec.hooks, 800, 480);
    // The result is not checked, because SDL_APP_TERMINATING in this list already returns true.
    for (const SDL_Event& e : w.before) input.handle(e);
    EXPECT_TRUE(input.handle(plain(w.out)));
    EXPECT_EQ(rec.log, w.log);
  }
}

}  // namespace
}  // namespace vm::sdl
