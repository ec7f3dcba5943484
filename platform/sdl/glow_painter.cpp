/*
 * Adds a glow to a draw list: the content is drawn on an offscreen target, its alpha is read back,
 * and a texture made from that is placed as one quad under or over the content. The texture is
 * rebuilt only when the fingerprint of geometry, parameters and size differs from the one cached
 * under the key. Textures stay in the cache while the list holds bare pointers, so a list must be
 * drawn before its entries are rebuilt or dropped. end_frame, called after a frame's paints, drops
 * the entries none of them used.
 */
#include "platform/sdl/glow_painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vm::sdl {
namespace {

constexpr int kMaxSide = 4096;

// An FNV-1a step taken on a whole 64-bit word; order matters, so swapping blur_x and blur_y counts
// as a change.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 1099511628211ull; }

std::uint64_t params_fingerprint(std::uint64_t h, const GlowParams& g, int w, int h2) {
  auto bits = [](float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return static_cast<std::uint64_t>(u);
  };
  h = mix(h, g.color);
  h = mix(h, bits(g.alpha));
  h = mix(h, bits(g.blur_x));
  h = mix(h, bits(g.blur_y));
  h = mix(h, bits(g.strength));
  h = mix(h, static_cast<std::uint64_t>(g.quality));
  h = mix(h, g.inner ? 1u : 0u);
  h = mix(h, static_cast<std::uint64_t>(w));
  return mix(h, static_cast<std::uint64_t>(h2));
}

}  // namespace

// The output is widened by the margins too, since content just outside it still glows inwards.
// With a margin of 8 and an output from 0 to 640, content from 10.4 to 50.2 gives left 2, right 59
// and width 57; content from 700 to 720 gives width -44, which paint takes as no glow.
GlowPainter::Region GlowPainter::region_for(const DrawList& content, const GlowParams& g, Rect output) {
  const Rect b = content.bounds();
  const int mx = glow_margin_x(g), my = glow_margin_y(g);
  // Glow beyond the output edge is never seen; keep the region to the output.
  const float left = std::max(std::floor(b.x) - static_cast<float>(mx), output.x - static_cast<float>(mx));
  const float top = std::max(std::floor(b.y) - static_cast<float>(my), output.y - static_cast<float>(my));
  const float right = std::min(std::ceil(b.right()) + static_cast<float>(mx), output.right() + static_cast<float>(mx));
  const float bottom = std::min(std::ceil(b.bottom()) + static_cast<float>(my), output.bottom() + static_cast<float>(my));
  Region r;
  r.x = static_cast<int>(left);
  r.y = static_cast<int>(top);
  r.w = std::min(kMaxSide, static_cast<int>(right - left));
  r.h = std::min(kMaxSide, static_cast<int>(bottom - top));
  return r;
}

// The target only grows, each side on its own: 300x100 followed by a request for 100x200 gives
// 300x200.
bool GlowPainter::ensure_scratch(int w, int h) {
  if (scratch_ && scratch_w_ >= w && scratch_h_ >= h) return true;
  const int nw = std::max(w, scratch_w_), nh = std::max(h, scratch_h_);
  scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, nw, nh));
  if (!scratch_) {
    // Forgetting the old size lets the next attempt ask for just what it needs.
    scratch_w_ = scratch_h_ = 0;
    warnings_.once("glow-target", std::string("glows are not drawn: no offscreen target: ") + SDL_GetError());
    return false;
  }
  scratch_w_ = nw;
  scratch_h_ = nh;
  return true;
}

bool GlowPainter::capture(const DrawList& content, Region reg, SDL_Texture* target,
                          std::vector<std::uint8_t>& coverage) {
  if (!ensure_scratch(reg.w, reg.h)) return false;
  if (SDL_SetRenderTarget(renderer_, scratch_.get()) != 0) {
    warnings_.once("glow-target", std::string("glows are not drawn: no offscreen target: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  content.submit(renderer_, static_cast<float>(-reg.x), static_cast<float>(-reg.y));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(reg.w) * static_cast<std::size_t>(reg.h));
  const SDL_Rect rect{0, 0, reg.w, reg.h};
  const bool ok = SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), reg.w * 4) == 0;
  // Restored before the result is looked at, so a failed read also leaves the renderer on the
  // caller's target.
  SDL_SetRenderTarget(renderer_, target);
  if (!ok) {
    warnings_.once("glow-read", std::string("glows are not drawn: cannot read the offscreen target: ") + SDL_GetError());
    return false;
  }
  coverage.resize(pixels.size());
  // ARGB8888 keeps alpha in the top byte: 0x80FF0000 gives 128.
  for (std::size_t i = 0; i < pixels.size(); ++i) coverage[i] = static_cast<std::uint8_t>(pixels[i] >> 24);
  return true;
}

TexturePtr GlowPainter::build(const DrawList& content, Region reg, const GlowParams& g, SDL_Texture* target) {
  std::vector<std::uint8_t> coverage;
  if (!capture(content, reg, target, coverage)) return nullptr;
  const std::vector<std::uint32_t> pixels = glow_pixels(coverage, reg.w, reg.h, g);
  TexturePtr tex(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, reg.w, reg.h));
  if (!tex) return nullptr;
  SDL_UpdateTexture(tex.get(), nullptr, pixels.data(), reg.w * 4);
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  ++rebuilding_;
  return tex;
}

void GlowPainter::paint(const void* key, const DrawList& content, const GlowParams& g, float alpha, DrawList& out,
                        SDL_Texture* target, Rect output) {
  const Region reg = region_for(content, g, output);
  if (content.empty() || reg.w <= 0 || reg.h <= 0) {
    out.append(content, alpha);
    return;
  }
  // Geometry is taken relative to the region's corner, so a move by whole pixels keeps the texture
  // unless the output edge cuts the region differently. The alpha argument is left out because the
  // tint applies it, so fading rebuilds nothing.
  const std::uint64_t fp = params_fingerprint(content.fingerprint(static_cast<float>(reg.x), static_cast<float>(reg.y)),
                                              g, reg.w, reg.h);
  // Each content needs its own key within a frame: a second one under the same key would replace
  // the texture the first one's quad points to.
  Entry& e = cache_[key];
  if (!e.texture || e.fingerprint != fp) {
    e.texture = build(content, reg, g, target);
    e.fingerprint = e.texture ? fp : 0;
  }
  e.used = true;
  const float x0 = static_cast<float>(reg.x), y0 = static_cast<float>(reg.y);
  const float x1 = x0 + static_cast<float>(reg.w), y1 = y0 + static_cast<float>(reg.h);
  const Point corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const SDL_Color tint = to_sdl(art::Color{255, 255, 255, 255}, alpha);
  // The texture's picture follows from the fingerprint alone.
  const std::uint64_t picture = key_mix(0x676c6f77ull, e.fingerprint);
  if (!g.inner) out.add_quad(e.texture.get(), corners, tint, picture);
  out.append(content, alpha);
  if (g.inner) out.add_quad(e.texture.get(), corners, tint, picture);
}

void GlowPainter::end_frame() {
  // Unused entries must go before the flags are cleared, or the whole cache would be emptied.
  std::erase_if(cache_, [](const auto& kv) { return !kv.second.used; });
  for (auto& [k, e] : cache_) e.used = false;
  rebuilt_ = std::exchange(rebuilding_, 0);
}

}  // namespace vm::sdl
