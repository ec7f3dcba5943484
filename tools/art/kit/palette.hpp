/*
 * Gives names to the colour strings the drawing code passes as fills, edges and text colours. Each
 * is a constant pointer to a string literal, so it stays valid for the whole run and can be kept
 * without copying. Being inline, the constants can be included by many source files and still have
 * one definition each.
 */
#pragma once
// The colours of Harrow Hall: the shell's night palette (navy, parchment,
// amber, teal) with wood, stone, brass and moss for the house itself.

namespace vm::artgen::pal {

inline constexpr const char* navy = "#142231";
inline constexpr const char* deep = "#0f1d26";
inline constexpr const char* night = "#1b3042";
inline constexpr const char* teal = "#22404a";
inline constexpr const char* slate = "#2c4d5a";
inline constexpr const char* mist = "#a9c4c7";
inline constexpr const char* parchment = "#f3e9d2";
inline constexpr const char* paper = "#e8dcc0";
inline constexpr const char* amber = "#e9c46a";
inline constexpr const char* amber_dim = "#b8963f";
inline constexpr const char* brass = "#c9a24a";
inline constexpr const char* brass_dark = "#8a6d2a";
inline constexpr const char* silver = "#c8d0d4";
inline constexpr const char* steel = "#6c7b80";
inline constexpr const char* iron = "#3b4a52";
inline constexpr const char* wood = "#6b4a2f";
inline constexpr const char* wood_light = "#8a6240";
inline constexpr const char* wood_dark = "#4a3220";
inline constexpr const char* stone = "#59656b";
inline constexpr const char* stone_dark = "#3f4a50";
inline constexpr const char* moss = "#5b7b4a";
inline constexpr const char* moss_dark = "#3e5634";
inline constexpr const char* rust = "#a0522d";
inline constexpr const char* brick = "#8c4a3a";
inline constexpr const char* ember = "#e4967a";
inline constexpr const char* flame = "#f4a640";
inline constexpr const char* glass = "#8fc1d9";
inline constexpr const char* ink = "#2a1f14";
// The two extra digits are opacity: 99 hex is 153 of 255, or 60 percent, so what lies beneath
// shows through. The other colours here are opaque.
inline constexpr const char* shadow = "#0a141b99";
inline constexpr const char* dark_hole = "#0a0f14";

}  // namespace vm::artgen::pal
