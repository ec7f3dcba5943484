#include "platform/sdl/renderer.hpp"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/sdl/cover_cache.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/glow_painter.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/tessellate.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/warnings.hpp"

namespace vm::sdl {
namespace {

struct MeshKey {
  const art::Shape* shape;
  int segments;
  bool operator==(const MeshKey&) const = default;
};
struct MeshKeyHash {
  std::size_t operator()(const MeshKey& k) const {
    return std::hash<const void*>()(k.shape) ^ (static_cast<std::size_t>(k.segments) << 1);
  }
};

// Output pixels per local unit, along the transform's longer axis.
float pixel_scale(const Affine& t) {
  return std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
}
// Output pixels per local unit, vertically: the size text is rendered at.
float vertical_scale(const Affine& t) { return std::sqrt(t.c * t.c + t.d * t.d); }

void local_quad(const Affine& t, float x, float y, float w, float h, Point (&out)[4]) {
  out[0] = t.apply(Point{x, y});
  out[1] = t.apply(Point{x + w, y});
  out[2] = t.apply(Point{x + w, y + h});
  out[3] = t.apply(Point{x, y + h});
}

}  // namespace

struct Renderer::Impl {
  Impl(SDL_Renderer* r, const art::Pack& p, std::string font, std::string bold)
      : renderer(r), pack(p), text(r, std::move(font), std::move(bold), warnings),
        images(r, p.folder, warnings), glow(r, warnings), software(is_software(r)) {}

  static bool is_software(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  SDL_Renderer* renderer;
  const art::Pack& pack;
  Warnings warnings;
  TextCache text;
  ImageCache images;
  GlowPainter glow;
  std::unordered_map<MeshKey, ShapeMesh, MeshKeyHash> meshes;
  // SDL's software renderer gets shapes as covered-pixel rectangles.
  bool software;
  CoverCache covers;
  PixelRect cover_clip;  // the output, widened while a glow's content is collected
  DrawList frame;
  std::vector<std::unique_ptr<DrawList>> glow_lists;  // one per nesting depth of glowing clips
  int glow_depth = 0;
  RenderStats stats;
  art::Color background{0, 0, 0, 255};
  // This frame's output.
  SDL_Texture* target = nullptr;
  Rect output;
  float px_x = 1, px_y = 1;

  void begin_frame();
  void emit_clip(const Clip& clip, const Affine& parent, float parent_alpha, DrawList& out, bool honour_glow);
  void emit_children(const Clip& clip, const Affine& t, float alpha, DrawList& out);
  void emit_glowing(const Clip& clip, const Affine& t, float alpha, DrawList& out);
  void emit_shape(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out);
  void emit_text(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out);
  void emit_image(const art::Shape& s, const Affine& t, float alpha, DrawList& out);
  const ShapeMesh& mesh_for(const art::Shape& s, float scale);
  void add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color, DrawList& out);
  void end_frame();
};

void Renderer::Impl::begin_frame() {
  target = SDL_GetRenderTarget(renderer);
  int w = 0, h = 0;
  if (target)
    SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
  else
    SDL_GetRendererOutputSize(renderer, &w, &h);
  output = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
  const float sw = pack.stage_width > 0 ? pack.stage_width : 800.0f;
  const float sh = pack.stage_height > 0 ? pack.stage_height : 480.0f;
  px_x = static_cast<float>(w) / sw;
  px_y = static_cast<float>(h) / sh;
  cover_clip = PixelRect{0, 0, w, h};
  frame.clear();
  stats = RenderStats{};
}

const ShapeMesh& Renderer::Impl::mesh_for(const art::Shape& s, float scale) {
  const MeshKey key{&s, segments_for(s, scale)};
  auto it = meshes.find(key);
  if (it == meshes.end()) it = meshes.emplace(key, tessellate(s, scale)).first;
  return it->second;
}

void Renderer::Impl::add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color, DrawList& out) {
  if (mesh.empty() || color.a == 0) return;
  if (software)
    out.add_rects(covers.get(mesh, t, cover_clip), color);
  else
    out.add_mesh(mesh, t, color);
}

void Renderer::Impl::end_frame() {
  text.end_frame();
  glow.end_frame();
  covers.end_frame();
  stats.batches = frame.batch_count();
  stats.triangles = frame.triangle_count();
  stats.rects = frame.rect_count();
  stats.glows_rebuilt = glow.rebuilt_last_frame();
  stats.covers_built = covers.built_last_frame();
}

void Renderer::Impl::emit_text(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out) {
  const std::string& value = owner.shown_text(s);
  const float ky = vertical_scale(t);
  if (value.empty() || ky <= 0) return;
  const TextImage* img = text.get(value, static_cast<int>(std::lround(s.font_size * ky)), s.bold, s.align);
  if (!img) return;
  const float tw = static_cast<float>(img->w) / ky, th = static_cast<float>(img->h) / ky;
  float x = s.x;
  if (s.align == art::Align::Center) x = s.x + (s.w - tw) / 2;
  if (s.align == art::Align::Right) x = s.x + s.w - tw;
  Point q[4];
  local_quad(t, x, s.y + (s.h - th) / 2, tw, th, q);
  // Upright text lands on whole pixels, so its glyphs are copied one to one.
  if (t.b == 0 && t.c == 0) {
    const float dx = std::round(q[0].x) - q[0].x, dy = std::round(q[0].y) - q[0].y;
    for (Point& p : q) p = {p.x + dx, p.y + dy};
  }
  out.add_quad(img->texture, q, to_sdl(s.text_color, alpha));
}

void Renderer::Impl::emit_image(const art::Shape& s, const Affine& t, float alpha, DrawList& out) {
  if (s.image.empty()) return;
  const ImageInfo* img = images.get(s.image);
  if (!img) return;
  // A box left empty in the art means "as large as the bitmap".
  const float w = s.w > 0 ? s.w : static_cast<float>(img->w);
  const float h = s.h > 0 ? s.h : static_cast<float>(img->h);
  Point q[4];
  local_quad(t, s.x, s.y, w, h, q);
  out.add_quad(img->texture, q, to_sdl(art::Color{255, 255, 255, 255}, alpha));
}

void Renderer::Impl::emit_shape(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out) {
  switch (s.kind) {
    case art::ShapeKind::Text: return emit_text(owner, s, t, alpha, out);
    case art::ShapeKind::Image: return emit_image(s, t, alpha, out);
    default: break;
  }
  const ShapeMesh& m = mesh_for(s, pixel_scale(t));
  const bool line = s.kind == art::ShapeKind::Line;
  if (s.fill && !line) add_mesh(m.fill, t, to_sdl(*s.fill, alpha), out);
  const std::optional<art::Color> pen = s.stroke ? s.stroke : (line ? s.fill : std::nullopt);
  if (pen) add_mesh(m.stroke, t, to_sdl(*pen, alpha), out);
}

void Renderer::Impl::emit_children(const Clip& clip, const Affine& t, float alpha, DrawList& out) {
  for (const Clip::Entry& e : clip.display_list()) {
    if (e.shape)
      emit_shape(clip, *e.shape, t, alpha, out);
    else if (e.clip)
      emit_clip(*e.clip, t, alpha, out, true);
  }
}

void Renderer::Impl::emit_glowing(const Clip& clip, const Affine& t, float alpha, DrawList& out) {
  if (glow_lists.size() <= static_cast<std::size_t>(glow_depth)) glow_lists.push_back(std::make_unique<DrawList>());
  DrawList& content = *glow_lists[static_cast<std::size_t>(glow_depth)];
  content.clear();
  const GlowParams params = glow_params(*clip.glow(), px_x, px_y);
  // Shapes just beyond the output edge still glow into it.
  const PixelRect saved = cover_clip;
  const int mx = glow_margin_x(params), my = glow_margin_y(params);
  cover_clip = PixelRect{saved.x - mx, saved.y - my, saved.w + 2 * mx, saved.h + 2 * my};
  ++glow_depth;
  // The glow follows the clip's own picture, before the clip's fade.
  emit_children(clip, t, 1.0f, content);
  --glow_depth;
  cover_clip = saved;
  glow.paint(&clip, content, params, alpha, out, target, output);
  ++stats.glows;
}

void Renderer::Impl::emit_clip(const Clip& clip, const Affine& parent, float parent_alpha, DrawList& out,
                               bool honour_glow) {
  if (!clip.visible()) return;
  const float alpha = parent_alpha * std::clamp(clip.alpha(), 0.0f, 1.0f);
  if (alpha <= 0) return;
  const Affine t = parent * clip.local_transform();
  if (honour_glow && clip.glow())
    emit_glowing(clip, t, alpha, out);
  else
    emit_children(clip, t, alpha, out);
}

Renderer::Renderer(SDL_Renderer* r, const art::Pack& pack, std::string font_path, std::string bold_font_path)
    : impl_(std::make_unique<Impl>(r, pack, std::move(font_path), std::move(bold_font_path))) {}

Renderer::~Renderer() = default;

void Renderer::draw(const std::vector<const Clip*>& layers) {
  Impl& m = *impl_;
  m.begin_frame();
  if (m.output.empty()) return;  // a minimised window may have no pixels at all
  const Affine to_pixels = Affine::scale(m.px_x, m.px_y);
  for (const Clip* layer : layers)
    if (layer) m.emit_clip(*layer, to_pixels, 1.0f, m.frame, true);
  SDL_SetRenderTarget(m.renderer, m.target);
  // A full-size opaque backdrop already paints every pixel; on the software
  // renderer a clear is as costly as the whole backdrop.
  if (!m.frame.starts_covering(m.cover_clip.w, m.cover_clip.h)) {
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.renderer, m.background.r, m.background.g, m.background.b, m.background.a);
    SDL_RenderClear(m.renderer);
  }
  if (m.frame.submit(m.renderer) != 0)
    m.warnings.once("geometry", std::string("some shapes were not drawn: ") + SDL_GetError());
  m.end_frame();
}

std::vector<std::string> Renderer::take_warnings() { return impl_->warnings.take(); }
const RenderStats& Renderer::last_stats() const { return impl_->stats; }
void Renderer::set_background(art::Color c) { impl_->background = c; }

}  // namespace vm::sdl
