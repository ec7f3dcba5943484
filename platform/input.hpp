#pragma once
// Device keys and life-cycle events, as any backend (window loop, automation
// driver, a phone's activity) hands them to the game.

namespace vm {

enum class DeviceKey { Back, Menu, Search };

enum class AppEvent {
  Activate,      // the app came to the front (screen on, window focused)
  Deactivate,    // the app went to the background
  StageActivate, // the stage is shown again after a deactivation
};

}  // namespace vm
