#pragma once
// The colours of Marsh Keep: peat and reed under a green-grey sky, wet
// stone, copper gone green, and lantern light.

namespace vm::artgen::marsh {

inline constexpr const char* sky = "#1f2b27";
inline constexpr const char* fen = "#2e3d33";
inline constexpr const char* reed = "#b79b4f";
inline constexpr const char* reed_dim = "#8a7437";
inline constexpr const char* peat = "#4a3826";
inline constexpr const char* peat_dark = "#30241a";
inline constexpr const char* stone = "#66706a";
inline constexpr const char* stone_dark = "#454d48";
inline constexpr const char* moss = "#6f8a4e";
inline constexpr const char* water = "#4f7f86";
inline constexpr const char* copper = "#b87333";
inline constexpr const char* verdigris = "#5fa58f";
inline constexpr const char* lantern = "#f0a848";
inline constexpr const char* bone = "#ece3cc";
inline constexpr const char* ink = "#1c1812";
inline constexpr const char* berry = "#9c3b4c";
inline constexpr const char* sky_blue = "#7fa8c9";
inline constexpr const char* violet = "#7d5ba6";
inline constexpr const char* berry_bright = "#e0576b";
inline constexpr const char* lantern_glow = "#f0a84855";

}  // namespace vm::artgen::marsh
