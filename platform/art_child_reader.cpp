#include "platform/art_item_readers.hpp"

#include <cmath>
#include <utility>

namespace vm::art::detail {
namespace {

// Reads the properties a key (or a child placed without keys) may set, over
// the values it starts from: a key repeats what it leaves out from the key before.
void read_properties(const Fields& f, Keyframe& k) {
  k.x = f.number_or("x", k.x);
  k.y = f.number_or("y", k.y);
  for (auto [key, scale] : {std::pair{"scaleX", &k.scale_x}, std::pair{"scaleY", &k.scale_y}}) {
    const float v = f.number_or(key, *scale);
    if (std::fabs(v) > kMaxArtScale)
      f.scope().error(in_quotes(key) + " is " + number_text(v) + ", out of range (-" + number_text(kMaxArtScale) +
                      " to " + number_text(kMaxArtScale) + ")");
    else
      *scale = v;
  }
  k.rotation = f.number_or("rotation", k.rotation);
  if (auto a = f.number("alpha")) {
    if (*a < 0 || *a > 1)
      f.scope().error("\"alpha\" must be between 0 and 1 (it is " + number_text(*a) + ")");
    else
      k.alpha = *a;
  }
}

bool has_direct_properties(const Fields& f) {
  for (const char* key : {"x", "y", "scaleX", "scaleY", "rotation", "alpha"})
    if (f.has(key)) return true;
  return false;
}

// Checks that keys run forwards inside the span and that the first one opens it:
// the runtime looks up a frame's key by walking them in order.
void check_key_frame(const Scope& scope, const Keyframe& k, const Placement& p) {
  const std::string at = "frame " + std::to_string(k.frame);
  if (k.frame < p.first_frame || k.frame > p.last_frame) {
    scope.error(at + " is outside the child's frames " + std::to_string(p.first_frame) + ".." +
                std::to_string(p.last_frame));
  } else if (p.keys.empty() && k.frame != p.first_frame) {
    scope.error("the first key is on " + at + " but the child starts on frame " +
                std::to_string(p.first_frame));
  } else if (!p.keys.empty() && k.frame <= p.keys.back().frame) {
    scope.error(at + " does not come after the key before it (frame " +
                std::to_string(p.keys.back().frame) + "); keys must be in frame order");
  }
}

void read_key(const Json& j, std::size_t index, const Scope& item_scope, Placement& p) {
  const Scope scope = item_scope.sub("keys[" + std::to_string(index) + "]");
  if (!j.is_object()) {
    scope.error("must be an object, not " + json_type_phrase(j));
    return;
  }
  const Fields f(j, scope);
  f.allow_only({"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "tween"});
  Keyframe k = p.keys.empty() ? Keyframe{} : p.keys.back();
  k.tween = f.boolean_or("tween", false);
  read_properties(f, k);
  auto frame = f.integer("frame");
  if (!frame) {
    if (!f.has("frame")) scope.error("missing \"frame\"");
    return;
  }
  k.frame = *frame;
  check_key_frame(scope, k, p);
  p.keys.push_back(k);
}

void read_keys(const Fields& f, Placement& p) {
  const Json* keys = f.array("keys");
  if (!keys) return;
  if (has_direct_properties(f))
    f.scope().error("give the properties either in \"keys\" or directly on the child, not both");
  if (keys->empty()) f.scope().error("\"keys\" is empty; leave it out to place the child once");
  for (std::size_t i = 0; i < keys->size(); ++i) read_key((*keys)[i], i, f.scope(), p);
}

void read_instance_name(const Fields& f, Placement& p) {
  p.name = f.string("name").value_or("");
  // Code finds nested children by paths of instance names joined with '/'.
  if (p.name.find('/') != std::string::npos)
    f.scope().error("instance name " + in_quotes(p.name) + " must not contain '/'");
}

}  // namespace

Placement read_child(const Fields& f, int frames) {
  f.allow_only({"clip", "name", "frames", "visible", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                "keys"});
  Placement p;
  p.symbol = f.string("clip").value_or("");
  if (p.symbol.empty() && f.get("clip")->is_string()) f.scope().error("\"clip\" names no symbol");
  read_instance_name(f, p);
  const FrameSpan span = read_span(f, frames);
  p.first_frame = span.first;
  p.last_frame = span.last;
  p.visible = f.boolean_or("visible", true);
  if (f.has("keys")) {
    read_keys(f, p);
  } else {
    Keyframe k;
    k.frame = p.first_frame;
    read_properties(f, k);
    p.keys.push_back(k);
  }
  // The runtime relies on a key at the first frame; keep one even after errors.
  if (p.keys.empty() || p.keys.front().frame != p.first_frame) p.keys.insert(p.keys.begin(), Keyframe{p.first_frame});
  return p;
}

}  // namespace vm::art::detail
