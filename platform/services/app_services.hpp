#pragma once
// What the game asks of the app around it: keep the screen on while it
// runs, and end the app.

namespace vm {

class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual void keep_awake(bool on) = 0;
  // Asks the app to end; the loop finishes its current tick and stops.
  virtual void end_app() = 0;
  virtual bool ended() const = 0;
};

}  // namespace vm
