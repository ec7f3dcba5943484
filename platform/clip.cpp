/*
 * Runs the tree of live clips that plays the symbols of an art pack. A clip's display list holds
 * the art items present on its current frame, bottom to top, and child clips are made and let go
 * as the playhead enters and leaves their spans. Two walks serve a tick: one moves timelines and
 * runs frame hooks, the other runs tick handlers. Callbacks may change the tree or drop the clip
 * they run on, so they are copied and the clip is held before they are called. Clips point into
 * the pack's symbols and placements, which must therefore outlive them.
 */
#include "platform/clip.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace vm {
namespace {

bool shape_on(const art::Shape& s, int frame) { return s.first_frame <= frame && frame <= s.last_frame; }
bool placement_on(const art::Placement& p, int frame) {
  return p.first_frame <= frame && frame <= p.last_frame;
}

// item.index counts within shapes or within children, depending on the kind, so the kind must be
// tested before it is used.
bool item_on(const art::Symbol& sym, const art::Item& item, int frame) {
  if (item.kind == art::Item::Kind::Shape) return shape_on(sym.shapes[item.index], frame);
  return placement_on(sym.children[item.index], frame);
}

// Shapes a player can see or touch: something filled, outlined or written.
bool shape_is_drawn(const art::Shape& s) {
  if (s.kind == art::ShapeKind::Text || s.kind == art::ShapeKind::Image) return true;
  return s.fill.has_value() || s.stroke.has_value();
}

Rect shape_box(const art::Shape& s) {
  if (s.kind == art::ShapeKind::Polygon || s.kind == art::ShapeKind::Line) {
    BoundsBuilder bb;
    for (const Point& p : s.points) bb.add(p);
    Rect r = bb.rect();
    // A straight horizontal or vertical line still has a thickness on screen.
    const float half = std::max(s.stroke_width, 1.0f) / 2;
    // A line from (0, 5) to (10, 5) with stroke width 4 has half = 2 and gets the box x -2, y 3,
    // 14 wide and 4 high. Polygons keep the bare bounds of their points.
    if (s.kind == art::ShapeKind::Line && bb.any())
      r = Rect{bb.min_x - half, bb.min_y - half, bb.max_x - bb.min_x + 2 * half,
               bb.max_y - bb.min_y + 2 * half};
    return r;
  }
  return Rect{s.x, s.y, s.w, s.h};
}

// Counts the edges crossed by a ray going right from p; an odd count means inside. j starts at the
// last point, so the closing edge is included and the art need not repeat the first point.
bool polygon_contains(const std::vector<Point>& pts, Point p) {
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& a = pts[i];
    const Point& b = pts[j];
    // The first half is true only when the ends lie on different sides of p.y, so b.y - a.y cannot
    // be 0 in the division and horizontal edges are skipped.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

float segment_distance(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  // t is how far along a to b the nearest point lies, and the clamp keeps it between the ends. For
  // a (0, 0), b (10, 0) and p (13, 4), t is 1.3, becomes 1, and the distance is 5. Two equal
  // points give t = 0, the distance to a.
  float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

bool shape_covers(const art::Shape& s, Point p) {
  if (!shape_is_drawn(s)) return false;
  switch (s.kind) {
    case art::ShapeKind::Ellipse: {
      // Leaves before the divisions by the radii below.
      if (s.w <= 0 || s.h <= 0) return false;
      const float rx = s.w / 2, ry = s.h / 2;
      // Scales the ellipse to a circle of radius 1 around the origin; a point on the rim counts as
      // covered.
      const float nx = (p.x - s.x - rx) / rx, ny = (p.y - s.y - ry) / ry;
      return nx * nx + ny * ny <= 1.0f;
    }
    case art::ShapeKind::Polygon:
      return s.points.size() >= 3 && polygon_contains(s.points, p);
    case art::ShapeKind::Line: {
      // Thin lines get a reach of at least 2 on each side so that they can be hit: width 1 reaches
      // 2, width 10 reaches 5.
      const float reach = std::max(s.stroke_width / 2, 2.0f);
      for (std::size_t i = 1; i < s.points.size(); ++i)
        if (segment_distance(p, s.points[i - 1], s.points[i]) <= reach) return true;
      return false;
    }
    // Rectangles, rounded ones, texts and images are hit anywhere in their box, so the cut-off
    // corners of a rounded rectangle count too.
    default:
      return !shape_box(s).empty() && shape_box(s).contains(p);
  }
}

// Subtree revisions, one count for every clip of every context.
std::uint64_t next_subtree_revision() {
  // Relaxed order is enough: the numbers must only differ and grow, and no other data is published
  // through them. The first one handed out is 1.
  static std::atomic<std::uint64_t> count{0};
  return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

ClipPtr Clip::create(std::shared_ptr<ClipContext> ctx, const art::Symbol& symbol,
                     const art::Placement* placement) {
  ClipPtr clip(new Clip(std::move(ctx), symbol, placement));
  // Both tick phases skip a clip born in the current tick, so a new clip shows its first frame
  // before it moves on. Children get the same mark through their own create.
  clip->born_tick_ = clip->ctx_->tick;
  clip->build_initial();
  return clip;
}

Clip::Clip(std::shared_ptr<ClipContext> ctx, const art::Symbol& symbol, const art::Placement* placement)
    : ctx_(std::move(ctx)), symbol_(&symbol), placement_(placement), subtree_revision_(next_subtree_revision()) {
  // Without a placement the name and visibility keep their defaults. Position, scale and alpha are
  // not taken here; they come from apply_keyframe.
  if (placement_) {
    name_ = placement_->name;
    visible_ = placement_->visible;
  }
}

// Children may outlive this clip when other code holds them, and parent_ is a plain pointer, so it
// must be cleared. The comparison leaves a child alone if its link no longer points here.
Clip::~Clip() {
  for (auto& e : display_)
    if (e.clip && e.clip->parent_ == this) e.clip->parent_ = nullptr;
}

void Clip::build_initial() {
  frame_ = 1;
  playing_ = !symbol_->stops_at(1);
  // Items are added in art order, so the list starts out sorted by art_item, which the insertion
  // in rebuild_children relies on.
  for (std::size_t i = 0; i < symbol_->items.size(); ++i)
    if (auto e = make_entry(i, 1)) display_.push_back(std::move(*e));
}

// Gives nothing when the item is not on this frame, or when its symbol is not in the pack; the
// latter is only warned about, and the rest of the clip still works.
std::optional<Clip::Entry> Clip::make_entry(std::size_t i, int frame) {
  const art::Item& item = symbol_->items[i];
  if (!item_on(*symbol_, item, frame)) return std::nullopt;
  Entry e;
  e.art_item = i;
  if (item.kind == art::Item::Kind::Shape) {
    e.shape = &symbol_->shapes[item.index];
    return e;
  }
  const art::Placement& p = symbol_->children[item.index];
  const art::Symbol* sym = ctx_->pack ? ctx_->pack->find(p.symbol) : nullptr;
  if (!sym) {
    warn("symbol '" + symbol_->name + "' places unknown symbol '" + p.symbol + "'");
    return std::nullopt;
  }
  e.clip = create(ctx_, *sym, &p);
  e.clip->parent_ = this;
  // Uses the parent's frame, which need not be the first of the child's span: a jump can land in
  // the middle of a tween.
  apply_keyframe(*e.clip, p, frame);
  return e;
}

// True only if a clip marked as stage root is this one or an ancestor, so cutting the link at the
// top of a branch takes the whole branch off the stage.
bool Clip::on_stage() const {
  for (const Clip* c = this; c; c = c->parent_)
    if (c->stage_root_) return true;
  return false;
}

bool Clip::visible_on_stage() const {
  for (const Clip* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return on_stage();
}

// ---------------------------------------------------------------- timeline

std::string Clip::current_label() const {
  // The label in force is the last one at or before the frame. With labels on 1 and 10, frame 7
  // gives the one on 1; a frame before the first label gives an empty string.
  auto it = symbol_->labels.upper_bound(frame_);
  if (it == symbol_->labels.begin()) return {};
  return std::prev(it)->second;
}

void Clip::goto_and_stop(int frame) { change_frame(frame, false); }
void Clip::goto_and_play(int frame) { change_frame(frame, true); }

// 0 stands for "no such label", which is free for this because frames count from 1.
int Clip::labelled_frame(const std::string& label) const {
  const int f = symbol_->frame_of(label);
  if (f == 0) warn("clip '" + name_ + "' (" + symbol_->name + ") has no label '" + label + "'");
  return f;
}

bool Clip::goto_and_stop(const std::string& label) {
  const int f = labelled_frame(label);
  // An unknown label leaves both the frame and the playing state as they were.
  if (f != 0) goto_and_stop(f);
  return f != 0;
}

bool Clip::goto_and_play(const std::string& label) {
  const int f = labelled_frame(label);
  if (f != 0) goto_and_play(f);
  return f != 0;
}

// The order matters: the frame is set and the children rebuilt before the hook runs, so the hook
// finds the new frame's children in place. The hook may itself jump to another frame, so it comes
// last and nothing after it may overwrite what it did.
void Clip::change_frame(int frame, bool play_after) {
  frame = std::clamp(frame, 1, symbol_->frames);
  // Going to the frame already shown only sets the playing state: children are not rebuilt and the
  // frame's hook does not run again.
  if (frame == frame_) {
    playing_ = play_after;
    return;
  }
  const int old = frame_;
  frame_ = frame;
  touched();
  // A hook still waiting for the frame being left must not run later.
  pending_hook_frame_ = 0;
  rebuild_children(old, frame);
  playing_ = play_after;
  auto it = hooks_.find(frame);
  // A live hook takes precedence over the art's stop: the clip then keeps play_after unless the
  // hook changes it. Without one, even goto_and_play halts when it lands on a stop frame.
  if (it != hooks_.end() && it->second.alive()) {
    run_hook(frame);
  } else if (playing_ && symbol_->stops_at(frame)) {
    playing_ = false;
  }
}

void Clip::rebuild_children(int old_frame, int new_frame) {
  // Most frame changes keep every item (a playing animation): then only the
  // children's keyframed properties move.
  bool same_items = true;
  for (const art::Item& item : symbol_->items) {
    if (item_on(*symbol_, item, old_frame) != item_on(*symbol_, item, new_frame)) {
      same_items = false;
      break;
    }
  }
  if (same_items) {
    for (auto& e : display_) {
      if (!e.clip) continue;
      const art::Placement& p = symbol_->children[symbol_->items[e.art_item].index];
      // One key gives the same values on every frame, and they were applied when the child was
      // made.
      if (p.keys.size() > 1) apply_keyframe(*e.clip, p, new_frame);
    }
    return;
  }
  // Children present on both frames keep their clip object, and with it their own frame, texts and
  // handlers. Only items that come or go are made or dropped.
  std::vector<Entry> kept;
  kept.reserve(display_.size());
  std::unordered_set<std::size_t> present;
  for (auto& e : display_) {
    if (item_on(*symbol_, symbol_->items[e.art_item], new_frame)) {
      present.insert(e.art_item);
      kept.push_back(std::move(e));
    } else if (e.clip) {
      // Others may still hold the clip after its entry is gone, so its link is cut here; otherwise
      // it would still count as on stage.
      e.clip->detach_from_parent();
    }
  }
  display_ = std::move(kept);

  for (auto& e : display_) {
    if (!e.clip) continue;
    const art::Item& item = symbol_->items[e.art_item];
    apply_keyframe(*e.clip, symbol_->children[item.index], new_frame);
  }

  for (std::size_t i = 0; i < symbol_->items.size(); ++i) {
    if (present.count(i)) continue;
    auto e = make_entry(i, new_frame);
    if (!e) continue;
    // Goes below the first entry that the art draws above it.
    auto pos = std::find_if(display_.begin(), display_.end(),
                            [i](const Entry& x) { return x.art_item > i; });
    // With items 0, 2 and 5 on show, item 3 goes in before 5. If nothing is above it, pos is the
    // end and it becomes the topmost.
    display_.insert(pos, std::move(*e));
  }
}

void Clip::apply_keyframe(Clip& child, const art::Placement& p, int frame) {
  // No keys leaves the child as it is. The search below relies on the keys being sorted by frame.
  if (p.keys.empty()) return;
  std::size_t k = 0;
  // Picks the last key at or before the frame; before the first key, k stays 0 and that key's
  // values hold.
  for (std::size_t i = 0; i < p.keys.size(); ++i)
    if (p.keys[i].frame <= frame) k = i;
  art::Keyframe v = p.keys[k];
  if (v.tween && k + 1 < p.keys.size() && frame > v.frame) {
    const art::Keyframe& n = p.keys[k + 1];
    // Keys on frames 10 and 20 with x 0 and 100 give t = 0.5 and x = 50 on frame 15. With sorted
    // keys the next one lies after the current frame, so the divisor is above 0. The last key has
    // no successor and simply holds.
    const float t = static_cast<float>(frame - v.frame) / static_cast<float>(n.frame - v.frame);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    v.x = mix(v.x, n.x);
    v.y = mix(v.y, n.y);
    v.scale_x = mix(v.scale_x, n.scale_x);
    v.scale_y = mix(v.scale_y, n.scale_y);
    v.rotation = mix(v.rotation, n.rotation);
    v.alpha = mix(v.alpha, n.alpha);
  }
  // Once game code has set position, scale or rotation, the art moves none of the three any more.
  // Alpha has a flag of its own, so a moved clip can still fade with the art.
  if (!child.scripted_transform_) {
    child.x_ = v.x;
    child.y_ = v.y;
    child.scale_x_ = v.scale_x;
    child.scale_y_ = v.scale_y;
    child.rotation_ = v.rotation;
  }
  if (!child.scripted_alpha_) child.alpha_ = v.alpha;
}

void Clip::run_hook(int frame) {
  auto it = hooks_.find(frame);
  if (it == hooks_.end() || !it->second.alive()) return;
  // The hook may drop the last other reference to this clip; this one keeps it alive until the
  // call returns.
  ClipPtr self = shared_from_this();
  Named<void(Clip&)> hook = it->second;  // the hook may rebind itself
  trace("hook", hook.name);
  hook.fn(*this);
}

void Clip::tick_timeline() {
  // Copied before the frame change, which clears the pending hook and may run a hook that sets a
  // new one.
  const int pending = pending_hook_frame_;
  const std::int64_t since = pending_since_tick_;
  if (playing_ && symbol_->frames > 1) {
    // Wraps from the last frame to 1. Arriving on a stop frame ends the playing inside
    // change_frame.
    change_frame(frame_ == symbol_->frames ? 1 : frame_ + 1, true);
  }
  // A hook bound to the frame already shown runs here, in a later tick than the binding. Bound in
  // tick 7 on a stopped clip, it runs in tick 8. If the clip was playing and has moved on,
  // change_frame cleared it and nothing runs.
  if (pending != 0 && pending_hook_frame_ == pending && frame_ == pending &&
      since < ctx_->tick) {
    // Cleared before the call, so that a hook which binds itself again leaves a fresh pending mark
    // rather than having it wiped.
    pending_hook_frame_ = 0;
    run_hook(pending);
  }
}

// ---------------------------------------------------------------- hooks

bool Clip::bind_hook(const std::string& label, std::string name, ClipHandler fn, Owner owner) {
  const int f = symbol_->frame_of(label);
  if (f == 0) {
    warn("clip '" + name_ + "' (" + symbol_->name + ") has no label '" + label + "' for hook " + name);
    return false;
  }
  bind_frame_hook(f, std::move(name), std::move(fn), std::move(owner));
  return true;
}

bool Clip::bind_hook(const std::string& label, std::string name, ClipHandler fn) {
  return bind_hook(label, std::move(name), std::move(fn), Owner{});
}

void Clip::bind_frame_hook(int frame, std::string name, ClipHandler fn, Owner owner) {
  // A frame has one hook; binding again replaces the earlier one.
  hooks_[frame] = Named<void(Clip&)>(std::move(name), std::move(fn), std::move(owner));
  // The clip has already entered this frame, so no frame change will trigger the hook; it is left
  // for tick_timeline.
  if (frame == frame_) {
    pending_hook_frame_ = frame;
    pending_since_tick_ = ctx_->tick;
  }
}

void Clip::bind_frame_hook(int frame, std::string name, ClipHandler fn) {
  bind_frame_hook(frame, std::move(name), std::move(fn), Owner{});
}

const std::string* Clip::hook_name(int frame) const {
  auto it = hooks_.find(frame);
  return it == hooks_.end() ? nullptr : &it->second.name;
}

// ---------------------------------------------------------------- children

ClipPtr Clip::child(std::string_view name) const {
  // Looks only at direct children on the current frame, so a name can be found on one frame and
  // give null on another.
  for (const auto& e : display_)
    if (e.clip && e.clip->name_ == name) return e.clip;
  return nullptr;
}

std::vector<ClipPtr> Clip::children() const {
  std::vector<ClipPtr> out;
  for (const auto& e : display_)
    if (e.clip) out.push_back(e.clip);
  return out;
}

int Clip::child_index(const Clip& c) const {
  // The index counts shapes as well as clips, as set_child_index expects; -1 means not a child
  // now.
  for (std::size_t i = 0; i < display_.size(); ++i)
    if (display_[i].clip.get() == &c) return static_cast<int>(i);
  return -1;
}

void Clip::set_child_index(Clip& c, int index) {
  const int from = child_index(c);
  if (from < 0) return;
  Entry e = std::move(display_[static_cast<std::size_t>(from)]);
  display_.erase(display_.begin() + from);
  // Clamped after the erase, when the list is one shorter, so the index is the final position. In
  // A, B, C, moving A to 2 leaves B, C and puts A at the end; any larger index does the same.
  index = std::clamp(index, 0, static_cast<int>(display_.size()));
  display_.insert(display_.begin() + index, std::move(e));
  if (index != from) touched();
}

// Cuts only the upward link. The entry in the parent's display list is for the caller to remove.
void Clip::detach_from_parent() { parent_ = nullptr; }

// The clip and all its ancestors get the same new number, so comparing one clip's number with an
// earlier one tells whether something beneath it was marked as changed. Siblings keep theirs.
void Clip::touched() {
  if (ctx_) ++ctx_->revision;
  const std::uint64_t r = next_subtree_revision();
  for (Clip* c = this; c; c = c->parent_) c->subtree_revision_ = r;
}

// ---------------------------------------------------------------- properties

void Clip::set_x(float v) { set_position(v, y_); }
void Clip::set_y(float v) { set_position(x_, v); }
void Clip::set_position(float px, float py) {
  // Compared before the assignments, so setting the same position again does not count as a
  // change.
  if (px != x_ || py != y_) touched();
  x_ = px;
  y_ = py;
  // Set even when the values are the same: placing a clip where it already stands still takes it
  // over from the art's keyframes.
  scripted_transform_ = true;
}
void Clip::set_scale(float sx, float sy) {
  if (sx != scale_x_ || sy != scale_y_) touched();
  scale_x_ = sx;
  scale_y_ = sy;
  scripted_transform_ = true;
}
void Clip::set_rotation(float deg) {
  if (deg != rotation_) touched();
  rotation_ = deg;
  scripted_transform_ = true;
}
void Clip::set_alpha(float a) {
  // Clamped before the comparison, so setting 1.5 on an opaque clip is no change.
  a = std::clamp(a, 0.0f, 1.0f);
  if (a != alpha_) touched();
  alpha_ = a;
  scripted_alpha_ = true;
}
void Clip::set_visible(bool v) {
  if (v != visible_) touched();
  visible_ = v;
}
void Clip::set_glow(std::optional<Glow> g) {
  if (g != glow_) touched();
  glow_ = g;
}

// ---------------------------------------------------------------- text

bool Clip::has_text_field(const std::string& field) const {
  // Searches the shapes of all frames, not just those on show, so a text can be set before its
  // field appears.
  for (const auto& s : symbol_->shapes)
    if (s.kind == art::ShapeKind::Text && s.name == field) return true;
  return false;
}

std::string Clip::text(const std::string& field) const {
  // A text set by the game wins over the art's. An unknown field gives an empty string, with no
  // warning here.
  auto it = texts_.find(field);
  if (it != texts_.end()) return it->second;
  for (const auto& s : symbol_->shapes)
    if (s.kind == art::ShapeKind::Text && s.name == field) return s.text;
  return {};
}

void Clip::set_text(const std::string& field, std::string value) {
  if (!has_text_field(field)) {
    warn("clip '" + name_ + "' (" + symbol_->name + ") has no text field '" + field + "'");
    return;
  }
  // The first time a field is set counts as a change even if the value equals the art's text. The
  // comparison must come before the move.
  auto [it, fresh] = texts_.try_emplace(field);
  if (fresh || it->second != value) touched();
  it->second = std::move(value);
}

const std::string& Clip::shown_text(const art::Shape& shape) const {
  // A text shape without a name cannot be overridden and always shows the art's text.
  if (!shape.name.empty()) {
    auto it = texts_.find(shape.name);
    if (it != texts_.end()) return it->second;
  }
  return shape.text;
}

std::optional<double> Clip::number(const std::string& key) const {
  auto it = numbers_.find(key);
  if (it == numbers_.end()) return std::nullopt;
  return it->second;
}

// ---------------------------------------------------------------- geometry

Affine Clip::local_transform() const {
  // The rightmost factor acts first: a point is scaled, then rotated, then moved. The tests skip
  // factors that would change nothing.
  Affine t = Affine::translate(x_, y_);
  if (rotation_ != 0) t = t * Affine::rotate_degrees(rotation_);
  if (scale_x_ != 1 || scale_y_ != 1) t = t * Affine::scale(scale_x_, scale_y_);
  return t;
}

Affine Clip::stage_transform() const {
  Affine t = local_transform();
  // Each parent goes on the left, so that its transform acts after those of the clips inside it.
  for (const Clip* p = parent_; p; p = p->parent_) t = p->local_transform() * t;
  return t;
}

namespace {
// Hidden children and undrawn shapes add nothing. The flag of the starting clip is not looked at,
// so a hidden clip still reports its bounds when asked directly.
void add_bounds(const Clip& clip, const Affine& to_stage, BoundsBuilder& bb) {
  for (const auto& e : clip.display_list()) {
    if (e.shape) {
      if (shape_is_drawn(*e.shape)) bb.add(to_stage.apply(shape_box(*e.shape)));
    } else if (e.clip && e.clip->visible()) {
      add_bounds(*e.clip, to_stage * e.clip->local_transform(), bb);
    }
  }
}
}  // namespace

Rect Clip::bounds() const {
  BoundsBuilder bb;
  add_bounds(*this, stage_transform(), bb);
  return bb.rect();
}

bool Clip::own_shapes_cover(Point local) const {
  for (const auto& e : display_)
    if (e.shape && shape_covers(*e.shape, local)) return true;
  return false;
}

namespace {
Clip* topmost_in(Clip& clip, const Affine& to_stage, Point p) {
  if (!clip.visible()) return nullptr;
  const auto& list = clip.display_list();
  bool have_local = false;
  Point local{};
  // Walks from top to bottom and goes into children as they come, so the first hit is the topmost.
  // The result is the clip whose own shape was hit, which may lie deep in the tree.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->clip) {
      if (Clip* hit = topmost_in(*it->clip, to_stage * it->clip->local_transform(), p)) return hit;
    } else if (it->shape) {
      if (!have_local) {
        // A transform that cannot be inverted, such as a scale of 0, leaves no area to hit. The
        // children further down include the same transform, so the search can end here. The local
        // point is worked out at the first shape and reused for the rest.
        if (!to_stage.invertible()) return nullptr;
        local = to_stage.inverse().apply(p);
        have_local = true;
      }
      if (shape_covers(*it->shape, local)) return &clip;
    }
  }
  return nullptr;
}
}  // namespace

// Tests the visibility of this clip and those below it, not of its ancestors.
Clip* Clip::topmost_at(Point stage_point) { return topmost_in(*this, stage_transform(), stage_point); }

// ---------------------------------------------------------------- handlers

void Clip::on(PointerKind kind, std::string name, ClipHandler fn, Owner owner) {
  for (auto& [k, h] : handlers_) {
    // The same kind and name replaces the handler where it stands, so it keeps its place in the
    // calling order.
    if (k == kind && h.name == name) {
      h = Named<void(Clip&)>(std::move(name), std::move(fn), std::move(owner));
      return;
    }
  }
  handlers_.emplace_back(kind, Named<void(Clip&)>(std::move(name), std::move(fn), std::move(owner)));
}

void Clip::on(PointerKind kind, std::string name, ClipHandler fn) {
  on(kind, std::move(name), std::move(fn), Owner{});
}

void Clip::off(PointerKind kind, const std::string& name) {
  std::erase_if(handlers_, [&](const auto& kh) { return kh.first == kind && kh.second.name == name; });
}

bool Clip::has_handler(PointerKind kind) const {
  for (const auto& [k, h] : handlers_)
    if (k == kind && h.alive()) return true;
  return false;
}

void Clip::fire(PointerKind kind) {
  std::erase_if(handlers_, [](const auto& kh) { return !kh.second.alive(); });
  std::vector<Named<void(Clip&)>> todo;
  // Works on copies because a handler may add or remove handlers. One removed by an earlier
  // handler of the same round therefore still runs.
  for (const auto& [k, h] : handlers_)
    if (k == kind) todo.push_back(h);
  if (todo.empty()) return;
  ClipPtr self = shared_from_this();
  const char* kind_name = kind == PointerKind::Press ? "press" : kind == PointerKind::Down ? "down" : "up";
  for (auto& h : todo) {
    // Asked again for each one, since an earlier handler may have ended this one's owner.
    if (!h.alive()) continue;
    trace(kind_name, h.name);
    h.fn(*this);
  }
}

void Clip::on_tick(std::string name, ClipHandler fn, Owner owner) {
  for (auto& h : tick_handlers_) {
    if (h.name == name) {
      h = Named<void(Clip&)>(std::move(name), std::move(fn), std::move(owner));
      return;
    }
  }
  tick_handlers_.emplace_back(std::move(name), std::move(fn), std::move(owner));
}

void Clip::on_tick(std::string name, ClipHandler fn) { on_tick(std::move(name), std::move(fn), Owner{}); }

void Clip::off_tick(const std::string& name) {
  std::erase_if(tick_handlers_, [&](const auto& h) { return h.name == name; });
}

void Clip::run_tick_handlers() {
  std::erase_if(tick_handlers_, [](const auto& h) { return !h.alive(); });
  if (tick_handlers_.empty()) return;
  ClipPtr self = shared_from_this();
  // Copied for the same reason as in fire: handlers may change the list while it is being run.
  auto todo = tick_handlers_;
  for (auto& h : todo)
    if (h.alive()) h.fn(*this);
}

void Clip::run_frame_phase(std::int64_t tick) {
  // The mark keeps a clip from advancing twice in one tick if changes to the display list bring it
  // up again.
  if (born_tick_ == tick || ticked_ == tick) return;
  ticked_ = tick;
  tick_timeline();
  // Runs after the clip's own step, so children that were just dropped are not visited, and those
  // just made are skipped by their birth tick.
  run_children(tick, &Clip::run_frame_phase);
}

void Clip::run_tick_phase(std::int64_t tick) {
  // Uses a mark of its own, so having run the frame phase does not block this one in the same
  // tick.
  if (born_tick_ == tick || handled_ == tick) return;
  handled_ = tick;
  if (!tick_handlers_.empty()) run_tick_handlers();
  run_children(tick, &Clip::run_tick_phase);
}

void Clip::run_children(std::int64_t tick, void (Clip::*phase)(std::int64_t)) {
  bool any = false;
  for (const auto& e : display_)
    if (e.clip) any = true;
  // Clips without children leave here and save the reference count below.
  if (!any) return;
  // A child's hook may take this clip off the stage; it must outlive the loop.
  ClipPtr self = shared_from_this();
  // Goes by index and asks for the size each time, because a callback may insert or erase entries,
  // which would invalidate iterators.
  for (std::size_t i = 0; i < display_.size(); ++i) {
    Clip* c = display_[i].clip.get();
    if (!c) continue;
    // Only a clip that can run game code this tick may be dropped by it; it
    // is held for that time. The others cost no reference counting.
    if (c->playing_ || c->pending_hook_frame_ != 0 || !c->tick_handlers_.empty()) {
      ClipPtr hold = display_[i].clip;
      (c->*phase)(tick);
    } else {
      (c->*phase)(tick);
    }
    // Once a callback has taken this clip off the stage, its remaining children are not run.
    if (!on_stage()) return;
  }
}

void Clip::collect(std::vector<ClipPtr>& out) {
  // A clip comes before its children, and they follow bottom to top. The list holds references, so
  // its clips stay alive even if the tree changes while the caller goes through it.
  out.push_back(shared_from_this());
  for (auto& e : display_)
    if (e.clip) e.clip->collect(out);
}

void Clip::warn(const std::string& msg) const {
  // Both the context and its callback may be unset; the message is then dropped.
  if (ctx_ && ctx_->warn) ctx_->warn(msg);
}

void Clip::trace(std::string_view kind, std::string_view name) const {
  if (ctx_ && ctx_->trace) ctx_->trace(kind, name);
}

}  // namespace vm
