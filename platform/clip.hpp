#pragma once
// The clip runtime: animated display objects built from art symbols.
//
// Timeline rules the game relies on:
//  * Frames are numbered from 1. The current label is the label of the
//    current frame or of the nearest labelled frame before it ("" if none).
//  * A jump by code to another frame runs that frame's entry hook before the
//    jump returns; a jump to the frame already shown runs nothing.
//  * A playing clip advances one frame per tick, runs each hook as it reaches
//    its frame, and wraps from the last frame to frame 1. Frames the art marks
//    as stop frames stop the clip when it arrives there, unless code bound a
//    hook to that frame (a bound hook replaces the frame's own action).
//  * Binding a hook to the frame shown at that moment runs it once on the
//    next tick, if the clip still shows that frame then. Binding again
//    replaces the earlier hook.
//  * A child placed on only some of its parent's frames is created anew (frame
//    1, art placement, no handlers, no state) whenever the parent arrives on
//    such a frame from one without it, and kept while the parent moves between
//    frames that all hold it.
//
// A clip that leaves the tree stays a valid object for whoever holds it:
// operations act on it alone, it draws nowhere, receives no input and no
// longer ticks.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/art.hpp"
#include "platform/callback.hpp"
#include "platform/geometry.hpp"

namespace vm {

class Clip;
using ClipPtr = std::shared_ptr<Clip>;
using ClipHandler = std::function<void(Clip&)>;

// Shared by every clip made from one pack: where traces and warnings go.
struct ClipContext {
  const art::Pack* pack = nullptr;
  // kind is "hook", "press", "down", "up", "tick" ...; name is the callback's name.
  std::function<void(std::string_view kind, std::string_view name)> trace;
  std::function<void(const std::string& message)> warn;
  // Number of the tick under way (or last run); a hook bound on the frame a
  // clip shows runs at the first frame phase of a later tick.
  std::int64_t tick = 0;
  // Moves on whenever a clip made with this context changes what would be
  // drawn (frame, children, position, scale, rotation, alpha, visibility,
  // stacking, text, glow), so a renderer can tell a still frame at once.
  std::uint64_t revision = 0;
};

struct Glow {
  std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
  float alpha = 1;
  float blur_x = 6, blur_y = 6;
  float strength = 2;
  int quality = 1;
  bool inner = false;
  bool operator==(const Glow&) const = default;
};

enum class PointerKind { Down, Up, Press };

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  // Makes a clip of `symbol` on frame 1. `placement` (may be null) gives the
  // instance name and the art's properties.
  static ClipPtr create(std::shared_ptr<ClipContext> ctx, const art::Symbol& symbol,
                        const art::Placement* placement = nullptr);
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // ---- identity and tree
  const std::string& name() const { return name_; }
  const art::Symbol& symbol() const { return *symbol_; }
  Clip* parent() const { return parent_; }
  // True while the clip hangs under a root that a Stage ticks and draws.
  bool on_stage() const;
  void mark_as_stage_root(bool root) {
    stage_root_ = root;
    touched();
  }
  // The context's drawing revision (ClipContext::revision); 0 without one.
  std::uint64_t revision() const { return ctx_ ? ctx_->revision : 0; }
  // Moves on whenever this clip or one below it changes what would be drawn
  // (as the context's revision does). Drawn from one count for all clips, so
  // no two changes anywhere share a value: a clip showing the value it had
  // before is the same clip, and nothing under it changed.
  std::uint64_t subtree_revision() const { return subtree_revision_; }

  // ---- timeline
  int current_frame() const { return frame_; }
  int total_frames() const { return symbol_->frames; }
  std::string current_label() const;
  int frame_of(const std::string& label) const { return symbol_->frame_of(label); }
  bool playing() const { return playing_; }
  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  void goto_and_stop(int frame);
  void goto_and_play(int frame);
  // Label forms return false (and warn) when the symbol has no such label.
  bool goto_and_stop(const std::string& label);
  bool goto_and_play(const std::string& label);
  bool goto_and_stop(const char* label) { return goto_and_stop(std::string(label)); }
  bool goto_and_play(const char* label) { return goto_and_play(std::string(label)); }

  // ---- entry hooks
  // Returns false (and warns) when the symbol has no such label.
  bool bind_hook(const std::string& label, std::string name, ClipHandler fn, Owner owner);
  bool bind_hook(const std::string& label, std::string name, ClipHandler fn);
  void bind_frame_hook(int frame, std::string name, ClipHandler fn, Owner owner);
  void bind_frame_hook(int frame, std::string name, ClipHandler fn);
  const std::string* hook_name(int frame) const;

  // ---- children (clip children only; shapes are not clips)
  ClipPtr child(std::string_view name) const;
  std::vector<ClipPtr> children() const;
  // Stacking order: index in the whole display list (timeline shapes count).
  int child_index(const Clip& child) const;  // -1 when not a child
  int num_display_entries() const { return static_cast<int>(display_.size()); }
  void set_child_index(Clip& child, int index);
  void bring_to_top(Clip& child) { set_child_index(child, num_display_entries() - 1); }

  // ---- properties (x, y in the parent's units)
  float x() const { return x_; }
  float y() const { return y_; }
  void set_x(float v);
  void set_y(float v);
  void set_position(float x, float y);
  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }
  void set_scale(float sx, float sy);
  float rotation() const { return rotation_; }
  void set_rotation(float deg);
  float alpha() const { return alpha_; }
  void set_alpha(float a);
  bool visible() const { return visible_; }
  void set_visible(bool v);
  // Visible itself and every ancestor visible.
  bool visible_on_stage() const;

  // ---- text fields (named text shapes of this clip's symbol)
  bool has_text_field(const std::string& field) const;
  std::string text(const std::string& field) const;
  void set_text(const std::string& field, std::string value);
  // Text shown by a text shape of this clip right now.
  const std::string& shown_text(const art::Shape& shape) const;

  // ---- numbers the game keeps on a clip (a level button's `num`, a dial's number)
  void set_number(const std::string& key, double value) { numbers_[key] = value; }
  std::optional<double> number(const std::string& key) const;

  // ---- geometry
  Affine local_transform() const;
  Affine stage_transform() const;
  // Bounding box in stage units of this clip's shapes and visible children.
  Rect bounds() const;
  bool hit_test(const Clip& other) const { return bounds().overlaps(other.bounds()); }
  // Topmost visible clip at or under this one whose own drawn shapes cover the
  // stage point; null when none.
  Clip* topmost_at(Point stage_point);

  // ---- pointer handlers: one per name and kind; attaching a name again replaces it
  void on(PointerKind kind, std::string name, ClipHandler fn, Owner owner);
  void on(PointerKind kind, std::string name, ClipHandler fn);
  void off(PointerKind kind, const std::string& name);
  bool has_handler(PointerKind kind) const;
  bool pressable() const { return has_handler(PointerKind::Press); }
  // Runs this clip's handlers of `kind` (in the order attached).
  void fire(PointerKind kind);

  // ---- per-tick handlers
  void on_tick(std::string name, ClipHandler fn, Owner owner);
  void on_tick(std::string name, ClipHandler fn);
  void off_tick(const std::string& name);
  bool has_tick_handlers() const { return !tick_handlers_.empty(); }

  // ---- glow
  void set_glow(std::optional<Glow> g);
  const std::optional<Glow>& glow() const { return glow_; }

  // ---- for the renderer and the stage
  struct Entry {
    const art::Shape* shape = nullptr;  // exactly one of shape / clip is set
    ClipPtr clip;
    std::size_t art_item = 0;  // index in the symbol's display order
  };
  const std::vector<Entry>& display_list() const { return display_; }
  // Frame phase of a tick: advance if playing, then a pending bound hook.
  void tick_timeline();
  // Per-tick handlers of this clip.
  void run_tick_handlers();
  // The stage's frame phase and tick-handler phase over this clip and all
  // below it, parent before children, bottom to top. Each clip takes part at
  // most once per tick, and clips made during the tick wait for the next.
  void run_frame_phase(std::int64_t tick);
  void run_tick_phase(std::int64_t tick);
  // Pre-order list (parent before children, bottom to top) of this clip and
  // every clip below it.
  void collect(std::vector<ClipPtr>& out);
  // Does one of this clip's own shapes cover the point (in local units)?
  bool own_shapes_cover(Point local) const;

 private:
  Clip(std::shared_ptr<ClipContext> ctx, const art::Symbol& symbol, const art::Placement* placement);
  void build_initial();
  // The display entry of art item i on `frame`: none when the item does not
  // stand there or places a symbol the pack lacks (warned).
  std::optional<Entry> make_entry(std::size_t i, int frame);
  // Frame of a label; 0 (with a warning) when the symbol has none.
  int labelled_frame(const std::string& label) const;
  void change_frame(int frame, bool play_after);
  void rebuild_children(int old_frame, int new_frame);
  void apply_keyframe(Clip& child, const art::Placement& p, int frame);
  void run_hook(int frame);
  void detach_from_parent();
  void run_children(std::int64_t tick, void (Clip::*phase)(std::int64_t));
  void warn(const std::string& msg) const;
  // Something that shows changed: the context's revision and the subtree
  // revisions of this clip and its ancestors move on.
  void touched();
  void trace(std::string_view kind, std::string_view name) const;

  std::shared_ptr<ClipContext> ctx_;
  const art::Symbol* symbol_;
  const art::Placement* placement_;
  std::string name_;
  Clip* parent_ = nullptr;
  bool stage_root_ = false;
  std::uint64_t subtree_revision_;

  int frame_ = 1;
  bool playing_ = true;
  int pending_hook_frame_ = 0;
  std::int64_t born_tick_ = 0;  // tick during which the clip was made
  std::int64_t ticked_ = -1;    // last tick whose frame phase it took part in
  std::int64_t handled_ = -1;   // last tick whose tick handlers it ran
  std::int64_t pending_since_tick_ = 0;

  std::unordered_map<int, Named<void(Clip&)>> hooks_;
  std::vector<Entry> display_;

  float x_ = 0, y_ = 0, scale_x_ = 1, scale_y_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool scripted_transform_ = false;  // code moved it: the timeline no longer does
  bool scripted_alpha_ = false;

  std::unordered_map<std::string, std::string> texts_;
  std::unordered_map<std::string, double> numbers_;
  std::vector<std::pair<PointerKind, Named<void(Clip&)>>> handlers_;
  std::vector<Named<void(Clip&)>> tick_handlers_;
  std::optional<Glow> glow_;
};

}  // namespace vm
