#pragma once
// The screens of the root clip, by the frame label each stands on.

namespace vm::shell {

inline constexpr const char* kLoaderScreen = "a1";       // the loader animation
inline constexpr const char* kTitleScreen = "a2";        // the title page with Play
inline constexpr const char* kInstructionScreen = "a3";  // how to play
inline constexpr const char* kLevelSelectScreen = "a4";  // the three level buttons
inline constexpr const char* kGameScreen = "a5";         // the level container

}  // namespace vm::shell
