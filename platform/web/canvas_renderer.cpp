/*
 * Walks clip trees and hands each visible shape to the page's script with its full transform and
 * alpha. draw works out the canvas scale, then emit_clip combines each clip with its parent and
 * passes it to emit_children, or to emit_glowing when it has a glow; emit_children goes back to
 * emit_clip for nested clips and ends in emit_shape. The scale in px_x_ and px_y_ must be set
 * before any glow is sized. Each pushed offscreen target has to be popped before the walk goes on
 * to the next sibling.
 */
#include "platform/web/canvas_renderer.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/glow.hpp"

// The drawing itself is done by the page's script (backend.js, Module.vmWeb);
// these are the calls into it. Transforms are canvas matrices (a b c d e f).
// clang-format off
EM_JS(int, vm_canvas_begin, (), { return Module.vmWeb.begin(); });
EM_JS(int, vm_canvas_width, (), { return Module.vmWeb.width(); });
EM_JS(int, vm_canvas_height, (), { return Module.vmWeb.height(); });
// JavaScript receives 32-bit integers as signed, so 0xFF0000FF arrives as -16776961; the >>> 0
// turns it back into the unsigned colour. The points argument is an address in the program's
// memory and n counts points, not floats.
EM_JS(void, vm_canvas_shape, (int kind, float a, float b, float c, float d, float e, float f,
                              float x, float y, float w, float h, float radius, const float* points, int n,
                              int has_fill, std::uint32_t fill, int has_stroke, std::uint32_t stroke,
                              float stroke_width, float alpha), {
  Module.vmWeb.shape(kind, a, b, c, d, e, f, x, y, w, h, radius, points, n,
                     has_fill, fill >>> 0, has_stroke, stroke >>> 0, stroke_width, alpha);
});
EM_JS(void, vm_canvas_text, (float a, float b, float c, float d, float e, float f, float x, float y, float w,
                             float h, const char* text, float size, int bold, int align, std::uint32_t color,
                             float alpha), {
  Module.vmWeb.text(a, b, c, d, e, f, x, y, w, h, UTF8ToString(text), size, bold, align, color >>> 0, alpha);
});
EM_JS(void, vm_canvas_image, (float a, float b, float c, float d, float e, float f, float x, float y, float w,
                              float h, const char* path, float alpha), {
  Module.vmWeb.image(a, b, c, d, e, f, x, y, w, h, UTF8ToString(path), alpha);
});
EM_JS(void, vm_canvas_push_target, (int x, int y, int w, int h), { Module.vmWeb.pushTarget(x, y, w, h); });
EM_JS(void, vm_canvas_read_alpha, (std::uint8_t* out, int w, int h), { Module.vmWeb.readAlpha(out, w, h); });
EM_JS(void, vm_canvas_pop_glow, (const std::uint32_t* pixels, int w, int h, int inner, float alpha), {
  Module.vmWeb.popGlow(pixels, w, h, inner, alpha);
});
// clang-format on

namespace vm::web {
namespace {

// Red goes in the top byte and alpha in the lowest: 255, 128, 0 with alpha 255 gives 0xFF8000FF.
std::uint32_t rgba(art::Color c) {
  return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

}  // namespace

CanvasRenderer::CanvasRenderer(const art::Pack& pack) : pack_(pack) {}

void CanvasRenderer::draw(const std::vector<const Clip*>& layers) {
  if (!vm_canvas_begin()) return;
  // A pack without a stage size falls back to 800 by 480, which also keeps the divisions below
  // away from zero.
  const float sw = pack_.stage_width > 0 ? pack_.stage_width : 800.0f;
  const float sh = pack_.stage_height > 0 ? pack_.stage_height : 480.0f;
  // Read anew for each frame, so a resized canvas is followed: 1600 pixels over 800 stage units
  // gives a scale of 2.
  px_x_ = static_cast<float>(vm_canvas_width()) / sw;
  px_y_ = static_cast<float>(vm_canvas_height()) / sh;
  const Affine to_pixels = Affine::scale(px_x_, px_y_);
  for (const Clip* layer : layers)
    if (layer) emit_clip(*layer, to_pixels, 1.0f);
}

void CanvasRenderer::emit_clip(const Clip& clip, const Affine& parent, float parent_alpha) {
  if (!clip.visible()) return;
  // The clip's own alpha is clamped before multiplying, so no child can become more opaque than
  // its parent: 0.5 under 0.5 gives 0.25.
  const float alpha = parent_alpha * std::clamp(clip.alpha(), 0.0f, 1.0f);
  if (alpha <= 0) return;
  const Affine t = parent * clip.local_transform();
  if (clip.glow())
    emit_glowing(clip, t, alpha);
  else
    emit_children(clip, t, alpha);
}

void CanvasRenderer::emit_children(const Clip& clip, const Affine& t, float alpha) {
  for (const Clip::Entry& e : clip.display_list()) {
    if (e.shape)
      emit_shape(clip, *e.shape, t, alpha);
    else if (e.clip)
      emit_clip(*e.clip, t, alpha);
  }
}

// The clip is drawn at full opacity into an offscreen canvas covering it and
// the glow's reach; its coverage gives the glow, and both go onto the canvas
// below, faded by the clip's alpha.
void CanvasRenderer::emit_glowing(const Clip& clip, const Affine& t, float alpha) {
  const sdl::GlowParams params = sdl::glow_params(*clip.glow(), px_x_, px_y_);
  // The bounds are scaled by the pixel scale alone, without t, so they are taken to be in stage
  // units already.
  const Rect b = clip.bounds();
  if (b.empty()) return;
  const int mx = sdl::glow_margin_x(params), my = sdl::glow_margin_y(params);
  // Rounding goes outward on each side so that partly covered edge pixels stay inside: x 10.5 at
  // scale 1.5 is 15.75, floored to 15, and a margin of 4 makes it 11.
  const int x0 = static_cast<int>(std::floor(b.x * px_x_)) - mx;
  const int y0 = static_cast<int>(std::floor(b.y * px_y_)) - my;
  const int x1 = static_cast<int>(std::ceil(b.right() * px_x_)) + mx;
  const int y1 = static_cast<int>(std::ceil(b.bottom() * px_y_)) + my;
  const int w = x1 - x0, h = y1 - y0;
  // A clip too large for the offscreen canvas is left out with all its children. The return has to
  // come before the push, or the target would never be popped.
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;
  vm_canvas_push_target(x0, y0, w, h);
  // Alpha restarts at 1 because the pop applies it to the finished picture; passing it here too
  // would turn 0.5 into 0.25.
  emit_children(clip, t, 1.0f);
  // Sized only after the children are drawn, since a glowing clip among them uses this same buffer
  // for its own coverage.
  coverage_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  vm_canvas_read_alpha(coverage_.data(), w, h);
  const std::vector<std::uint32_t> glow = sdl::glow_pixels(coverage_, w, h, params);
  vm_canvas_pop_glow(glow.data(), w, h, params.inner ? 1 : 0, alpha);
}

void CanvasRenderer::emit_shape(const Clip& owner, const art::Shape& s, const Affine& t, float alpha) {
  switch (s.kind) {
    case art::ShapeKind::Text: {
      const std::string& value = owner.shown_text(s);
      if (value.empty()) return;
      vm_canvas_text(t.a, t.b, t.c, t.d, t.tx, t.ty, s.x, s.y, s.w, s.h, value.c_str(), s.font_size, s.bold ? 1 : 0,
                     static_cast<int>(s.align), rgba(s.text_color), alpha);
      return;
    }
    case art::ShapeKind::Image:
      if (s.image.empty()) return;
      // The joined path is a temporary that lives until the call returns, so the script must copy
      // it during the call, as UTF8ToString does.
      vm_canvas_image(t.a, t.b, t.c, t.d, t.tx, t.ty, s.x, s.y, s.w, s.h, (pack_.folder + '/' + s.image).c_str(),
                      alpha);
      return;
    default: break;
  }
  // Points are flattened into x, y pairs: three points become six floats, while the count passed
  // on stays 3.
  std::vector<float> points;
  points.reserve(s.points.size() * 2);
  for (Point p : s.points) {
    points.push_back(p.x);
    points.push_back(p.y);
  }
  // Separate flags say whether there is a fill or stroke, because the colour value 0 is itself a
  // valid one, transparent black.
  vm_canvas_shape(static_cast<int>(s.kind), t.a, t.b, t.c, t.d, t.tx, t.ty, s.x, s.y, s.w, s.h, s.radius,
                  points.data(), static_cast<int>(s.points.size()), s.fill ? 1 : 0, s.fill ? rgba(*s.fill) : 0,
                  s.stroke ? 1 : 0, s.stroke ? rgba(*s.stroke) : 0, s.stroke_width, alpha);
}

}  // namespace vm::web
