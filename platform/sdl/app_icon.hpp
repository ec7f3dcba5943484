#pragma once
// The game's icon: the art pack's "AppIcon" symbol, drawn by the game's own
// renderer. The same picture is the window's icon and, written out at the
// hicolor sizes by tools/make_icons, the desktop's icon.

#include <string>

#include "platform/art.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace vm::sdl {

inline constexpr const char* kAppIconSymbol = "AppIcon";
// The symbol is drawn in a square of this many units from (0, 0).
inline constexpr float kAppIconUnits = 256;

// The icon at size x size pixels (ARGB8888, transparent around the art), or
// null with *error set when the pack has no icon or it cannot be drawn.
SurfacePtr render_app_icon(const art::Pack& pack, int size, std::string* error);

}  // namespace vm::sdl
