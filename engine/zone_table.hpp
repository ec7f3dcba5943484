#pragma once
// Zone scripts as data. Every zone follows one pattern: hooks on the labels
// of its zoom-shot clip `m<n>` and of its inner clip `m<n>_1` that derive
// what is shown from the flags and the held items, arm what may be done in
// a waiting state, and hold the input lock through each animation. A zone
// is one ZoneTable; the engine binds its hooks under their own names
// (Z_<n>_CLIP_FUN_1, Z_<n>_CLIP_SUB_FUN_3 ...) on every room entry and opening.
//
// What a table cannot say (a puzzle to arm, a door, a way to open) goes into
// a step: a function run at the end of the hook, after the table's part.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.hpp"

namespace vm::engine {

class ZoneKit;

// The labels of a zoom-shot clip m<n>.
inline constexpr const char* kZoomClosed = "a1";  // closed, in the room (its room picture m<n>_2)
inline constexpr const char* kZoomOpen = "a2";    // the close-up, holding the inner clip m<n>_1
inline constexpr const char* kZoomDone = "a3";    // the done state, where the zone has one

// A flag that must be set, or an item that must have been picked up.
struct Ref {
  enum class Kind { Flag, Item };
  Kind kind = Kind::Flag;
  int number = 0;

  static Ref flag(int f) { return {Kind::Flag, f}; }
  static Ref item(int i) { return {Kind::Item, i}; }
  bool operator==(const Ref&) const = default;
};

// A step of a hook beyond the table: gets the kit and the clip the hook
// is bound to (the zoom-shot clip, the inner clip, a window content).
using HookStep = std::function<void(ZoneKit& kit, Clip& clip)>;

// What a press on the state's spot `clickmc` does.
enum class Click {
  None,
  PlayOn,   // the clip plays on from `click_label`
  SubZoom,  // the sub-zoom opens: DOWN_CLIP is this clip, which jumps to `click_label`
  Step,     // only `on_click` runs
};

enum class Lock { Keep, On, Off };

// The hook of one label of an inner clip (or of a window content, or of a
// room target's own clip).
struct InnerHook {
  std::string label;  // "a1" .. "a6"
  // Reached out of turn: the first entry whose reference holds sends the
  // clip on to its label, whose own hook then runs (list the furthest
  // stage first). Nothing else of this hook happens then.
  std::vector<std::pair<Ref, std::string>> skip;
  // An animation label: the clip plays on to the next waiting label
  // instead of stopping here.
  bool plays_on = false;
  int set_flag = 0;        // set when the hook runs (0: none)
  Lock lock = Lock::Keep;  // input lock on at animations, off at waits
  bool end_subzoom = false;  // a solved puzzle's success label
  int splice_item = 0;       // an item this state uses up (OBJECT_SPLICE_FUN)
  std::vector<int> pickups;  // SINGLE_OBJECT_PROC_FUN on this clip
  Click click = Click::None;
  std::string click_label = "a2";
  int click_flag = 0;  // set by the press itself (window contents of the later levels)
  HookStep on_click;   // run by the press after the table's part
  HookStep then;       // run at the end of the hook
};

// How the closed zoom shot draws itself (Z_<n>_CLIP_FUN_1).
enum class ClosedForm {
  // The zoom-shot clip stops on "a1"; its room picture `m<n>_2` stops on
  // the label of the first choice that holds, else "a1", and the choice's
  // item picture `obj<i>_0` in the room picture is hidden once the item is held.
  RoomPicture,
  // The zoom-shot clip itself jumps to the label of the first choice that
  // holds (its "a3" hook draws the done state), else stops on "a1".
  ZoomFrame,
  // The zoom-shot clip stops on "a1" and nothing else is drawn.
  StopOnly,
};

struct ClosedChoice {
  Ref when;
  std::string label;
  int hide_item = 0;
};

struct ClosedState {
  ClosedForm form = ClosedForm::RoomPicture;
  std::vector<ClosedChoice> choices;  // the furthest state first
  HookStep then;  // a door in the room picture gets its hooks here
};

// The done state "a3" of a zoom-shot clip (Z_<n>_CLIP_FUN_3).
struct DoneState {
  int hide_item = 0;  // picture `obj<i>_0` of the clip hidden once the item is held
  HookStep then;
};

struct ZoneTable {
  int zoom = 0;
  ClosedState closed;
  std::optional<DoneState> done;
  // Hooks of the inner clip `m<n>_1`, bound as Z_<n>_CLIP_SUB_FUN_<k> on label
  // "a<k>" each time the zoom shot opens. For a room target, hooks of `m<n>`
  // itself, bound as Z_<n>_CLIP_FUN_<k> at every room entry.
  std::vector<InnerHook> inner;
  // A clip of the room picture that takes items in the room view and is
  // never opened as a zoom shot.
  bool room_target = false;
  // Run by the open-state hook Z_<n>_CLIP_FUN_2 after it has bound the inner hooks.
  HookStep on_open;
};

// The script of examine-window frame k: hooks of its content `in_<k>`,
// bound as IN_WIN_<k>_FUN_<j> on label "a<j>" whenever the window shows k.
struct WindowTable {
  int frame = 0;
  std::vector<InnerHook> content;
  // Name of the press handler of the content's `clickmc`
  // ("Z_IN_WIN_CLIP_in_1_CLICK" in Level 1, "Z_in_1_CLIP_CLICK" later).
  std::string click_name;
};

}  // namespace vm::engine
