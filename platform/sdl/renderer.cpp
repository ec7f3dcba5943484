#include "platform/sdl/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/damage.hpp"
#include "platform/sdl/cover_cache.hpp"
#include "platform/sdl/draw_list.hpp"
#include "platform/sdl/glow_painter.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/sdl_handles.hpp"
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

std::uint64_t key_of(const void* p, const Affine& t, SDL_Color c) {
  std::uint64_t h = key_mix(0x6d657368ull, reinterpret_cast<std::uintptr_t>(p));
  for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty}) h = key_mix(h, key_of_float(f));
  return key_mix(h, static_cast<std::uint64_t>(c.r) << 24 | static_cast<std::uint64_t>(c.g) << 16 |
                        static_cast<std::uint64_t>(c.b) << 8 | c.a);
}

// Whole output pixels a filled shape paints for certain when drawn as
// triangles: a pixel lying wholly inside has its centre inside. Only for
// upright transforms; curves are cut inside the true outline, so their
// inner rectangle keeps a pixel more away from it.
PixelRect inner_pixels(const art::Shape& s, const Affine& t) {
  if (t.b != 0 || t.c != 0) return {};
  Rect box;
  float inset = 0.01f;
  switch (s.kind) {
    case art::ShapeKind::Rect:
      box = Rect{s.x, s.y, s.w, s.h};
      break;
    case art::ShapeKind::RoundRect: {
      const float r = std::max(0.0f, std::min({s.radius, s.w / 2, s.h / 2}));
      const Rect wide{s.x, s.y + r, s.w, s.h - 2 * r}, tall{s.x + r, s.y, s.w - 2 * r, s.h};
      box = wide.w * wide.h >= tall.w * tall.h ? wide : tall;
      break;
    }
    case art::ShapeKind::Ellipse: {
      const float k = 0.5f - 0.5f / std::sqrt(2.0f);
      box = Rect{s.x + s.w * k, s.y + s.h * k, s.w * (1 - 2 * k), s.h * (1 - 2 * k)};
      inset = 1.01f;
      break;
    }
    default:
      return {};
  }
  if (box.empty()) return {};
  const Rect px = t.apply(box);
  const int x0 = static_cast<int>(std::ceil(px.x + inset)), y0 = static_cast<int>(std::ceil(px.y + inset));
  const int x1 = static_cast<int>(std::floor(px.right() - inset)), y1 = static_cast<int>(std::floor(px.bottom() - inset));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// What a clip's subtree added to a frame. The next frame takes the same
// pieces again, without walking the subtree, when nothing under the clip
// changed (its subtree revision stands) and it is drawn with the same
// transform and alpha: its pieces depend on nothing else. Records lie in
// the order the clips were walked, so a subtree's records, pieces and kept
// covers and texts each lie in one run.
struct ClipRecord {
  const Clip* clip = nullptr;
  std::uint64_t revision = 0;
  Affine t;
  float alpha = 1;
  bool reusable = true;  // no glow under it (a glow is painted every frame)
  std::size_t end = 0;   // past the records of its subtree
  std::size_t first_piece = 0, end_piece = 0;
  std::size_t first_cover = 0, end_cover = 0;
  std::size_t first_text = 0, end_text = 0;
};

bool same_transform(const Affine& a, const Affine& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The pieces, records and what they use of one walked frame.
struct WalkedFrame {
  DrawList list;
  std::vector<ClipRecord> records;
  std::vector<const Cover*> covers;
  std::vector<const TextImage*> texts;
  void clear() {
    list.clear();
    records.clear();
    covers.clear();
    texts.clear();
  }
};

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
  // The surface SDL's software renderer draws on, when known, and where its
  // rows begin in their cache lines (-1: not known).
  SDL_Surface* surface = nullptr;
  int fill_phase = -1;
  // This frame's walk and the last one's, whose pieces it may take again.
  WalkedFrame walked[2];
  WalkedFrame* now = &walked[0];
  WalkedFrame* last = &walked[1];
  DrawList& frame() { return now->list; }
  // Where the clips being walked were in the last frame's records: the
  // records of their parent's children, and the one after the last found.
  struct Scope {
    std::size_t begin = 0, next = 0, end = 0;
  } scope;
  bool glow_below = false;  // the clip being walked holds a glow
  PixelRect walked_clip;    // the output the last frame was walked for
  std::vector<std::unique_ptr<DrawList>> glow_lists;  // one per nesting depth of glowing clips
  int glow_depth = 0;
  RenderStats stats;
  art::Color background{0, 0, 0, 255};
  // This frame's output: the caller's target, and where the picture is kept.
  SDL_Texture* caller_target = nullptr;
  SDL_Texture* target = nullptr;
  Rect output;
  float px_x = 1, px_y = 1;

  // What the retained picture shows.
  bool incremental = true;
  bool lost = true;  // the output does not show the retained picture
  DamageTracker damage;
  std::vector<FramePiece> pieces;
  std::vector<std::pair<const Clip*, std::uint64_t>> shown_layers, layers_now;
  SDL_Texture* shown_target = nullptr;
  int shown_w = -1, shown_h = -1;
  // An accelerated renderer drawing to the window keeps its picture here.
  TexturePtr stage_texture;
  int stage_w = 0, stage_h = 0;

  void begin_frame();
  bool keeps_own_picture() const { return !software && caller_target == nullptr; }
  bool ensure_stage_texture(int w, int h);
  void repaint(const std::vector<PixelRect>& rects);
  void copy_to_window();
  void emit_clip(const Clip& clip, const Affine& parent, float parent_alpha, DrawList& out, bool honour_glow);
  const ClipRecord* last_record(const Clip& clip);
  void reuse(const ClipRecord& r);
  void emit_children(const Clip& clip, const Affine& t, float alpha, DrawList& out);
  void emit_glowing(const Clip& clip, const Affine& t, float alpha, DrawList& out);
  void emit_shape(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out);
  void emit_text(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out);
  void emit_image(const art::Shape& s, const Affine& t, float alpha, DrawList& out);
  const ShapeMesh& mesh_for(const art::Shape& s, float scale);
  void add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color, DrawList& out, PixelRect inner = {},
                bool smooth = true);
  void end_frame();
};

void Renderer::Impl::begin_frame() {
  caller_target = SDL_GetRenderTarget(renderer);
  target = caller_target;
  int w = 0, h = 0;
  if (caller_target)
    SDL_QueryTexture(caller_target, nullptr, nullptr, &w, &h);
  else
    SDL_GetRendererOutputSize(renderer, &w, &h);
  output = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
  const float sw = pack.stage_width > 0 ? pack.stage_width : 800.0f;
  const float sh = pack.stage_height > 0 ? pack.stage_height : 480.0f;
  px_x = static_cast<float>(w) / sw;
  px_y = static_cast<float>(h) / sh;
  cover_clip = PixelRect{0, 0, w, h};
  fill_phase = -1;
  if (software && !caller_target && surface && surface->w == w && surface->h == h &&
      surface->format->BytesPerPixel == 4 && surface->pitch % 64 == 0) {
    const auto at = reinterpret_cast<std::uintptr_t>(surface->pixels);
    if (at % 4 == 0) fill_phase = static_cast<int>(at % 64 / 4);
  }
  for (WalkedFrame& f : walked) {
    f.list.set_fill_layout(fill_phase, w);
    f.list.set_direct_surface(fill_phase >= 0 && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                                   !SDL_MUSTLOCK(surface)
                                    ? surface
                                    : nullptr);
  }
  if (keeps_own_picture() && ensure_stage_texture(w, h)) target = stage_texture.get();
}

bool Renderer::Impl::ensure_stage_texture(int w, int h) {
  if (stage_texture && stage_w == w && stage_h == h) return true;
  stage_texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
  stage_w = stage_texture ? w : 0;
  stage_h = stage_texture ? h : 0;
  if (!stage_texture) {
    // Without one, every frame is drawn whole straight into the window.
    warnings.once("stage-texture", std::string("every frame is drawn whole: no stage texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(stage_texture.get(), SDL_BLENDMODE_NONE);
  shown_w = -1;  // a new texture holds no picture yet
  return true;
}

const ShapeMesh& Renderer::Impl::mesh_for(const art::Shape& s, float scale) {
  const MeshKey key{&s, segments_for(s, scale)};
  auto it = meshes.find(key);
  if (it == meshes.end()) it = meshes.emplace(key, tessellate(s, scale)).first;
  return it->second;
}

void Renderer::Impl::add_mesh(const Mesh& mesh, const Affine& t, SDL_Color color, DrawList& out, PixelRect inner,
                              bool smooth) {
  if (mesh.empty() || color.a == 0) return;
  std::uint64_t key = key_of(&mesh, t, color);
  if (software || smooth) {
    key = key_mix(key_mix(key, static_cast<std::uint64_t>(cover_clip.x) << 32 | static_cast<std::uint32_t>(cover_clip.y)),
                  static_cast<std::uint64_t>(cover_clip.w) << 32 | static_cast<std::uint32_t>(cover_clip.h));
    key = key_mix(key, smooth);
  }
  if (software) {
    const PlacedCover c = covers.get(mesh, t, cover_clip, smooth);
    if (glow_depth == 0) now->covers.push_back(&c.cover);
    out.add_rects(c.cover.rects, color, key, c.bounds(), c.largest(), &c.cover.edges, c.dx, c.dy);
  } else if (smooth) {
    // The same pixels and shares as on the software path, as triangles on
    // whole pixels: the picture agrees across renderers, and stays crisp at
    // every output size since the shares are worked out in output pixels.
    const PlacedCover c = covers.get(mesh, t, cover_clip, true);
    if (glow_depth == 0) now->covers.push_back(&c.cover);
    out.add_rect_triangles(c.cover.rects, c.cover.edges, color, key, c.largest(), c.dx, c.dy);
  } else {
    out.add_mesh(mesh, t, color, key, inner);
  }
}

void Renderer::Impl::end_frame() {
  text.end_frame();
  glow.end_frame();
  covers.end_frame();
  stats.triangles = frame().triangle_count();
  stats.rects = frame().rect_count();
  stats.glows_rebuilt = glow.rebuilt_last_frame();
  stats.covers_built = covers.built_last_frame();
}

void Renderer::Impl::emit_text(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out) {
  const std::string& value = owner.shown_text(s);
  const float ky = vertical_scale(t);
  if (value.empty() || ky <= 0) return;
  const TextImage* img = text.get(value, static_cast<int>(std::lround(s.font_size * ky)), s.bold, s.align);
  if (!img) return;
  if (glow_depth == 0) now->texts.push_back(img);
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
  out.add_quad(img->texture, q, to_sdl(s.text_color, alpha), key_mix(0x74657874ull, img->serial));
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
  out.add_quad(img->texture, q, to_sdl(art::Color{255, 255, 255, 255}, alpha), key_mix(0x696d6167ull, img->serial));
}

void Renderer::Impl::emit_shape(const Clip& owner, const art::Shape& s, const Affine& t, float alpha, DrawList& out) {
  switch (s.kind) {
    case art::ShapeKind::Text: return emit_text(owner, s, t, alpha, out);
    case art::ShapeKind::Image: return emit_image(s, t, alpha, out);
    default: break;
  }
  const ShapeMesh& m = mesh_for(s, pixel_scale(t));
  const bool line = s.kind == art::ShapeKind::Line;
  // An upright rectangle keeps hard edges on whole pixels: it has no stair
  // steps to smooth, and rectangles that touch (tiles, a door in its frame)
  // share their edge pixels without a seam between them.
  const bool smooth = !(s.kind == art::ShapeKind::Rect && t.b == 0 && t.c == 0);
  if (s.fill && !line)
    add_mesh(m.fill, t, to_sdl(*s.fill, alpha), out, software ? PixelRect{} : inner_pixels(s, t), smooth);
  const std::optional<art::Color> pen = s.stroke ? s.stroke : (line ? s.fill : std::nullopt);
  if (pen) add_mesh(m.stroke, t, to_sdl(*pen, alpha), out, {}, smooth);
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
  glow_below = true;
}

const ClipRecord* Renderer::Impl::last_record(const Clip& clip) {
  // Children mostly stand in the order they stood: look on from the last
  // one found, then from the start.
  const std::vector<ClipRecord>& records = last->records;
  for (std::size_t i = scope.next; i < scope.end; i = records[i].end)
    if (records[i].clip == &clip) {
      scope.next = records[i].end;
      return &records[i];
    }
  for (std::size_t i = scope.begin; i < scope.next && i < scope.end; i = records[i].end)
    if (records[i].clip == &clip) {
      scope.next = records[i].end;
      return &records[i];
    }
  return nullptr;
}

void Renderer::Impl::reuse(const ClipRecord& r) {
  const std::size_t at = static_cast<std::size_t>(&r - last->records.data());
  const std::size_t records = now->records.size(), first_piece = now->list.pieces().size();
  const std::size_t kept_covers = now->covers.size(), kept_texts = now->texts.size();
  for (std::size_t i = at; i < r.end; ++i) {
    ClipRecord c = last->records[i];
    c.end = c.end - at + records;
    c.first_piece = c.first_piece - r.first_piece + first_piece;
    c.end_piece = c.end_piece - r.first_piece + first_piece;
    c.first_cover = c.first_cover - r.first_cover + kept_covers;
    c.end_cover = c.end_cover - r.first_cover + kept_covers;
    c.first_text = c.first_text - r.first_text + kept_texts;
    c.end_text = c.end_text - r.first_text + kept_texts;
    now->records.push_back(c);
  }
  now->list.copy_pieces(last->list, r.first_piece, r.end_piece);
  for (std::size_t i = r.first_cover; i < r.end_cover; ++i) {
    covers.keep(*last->covers[i]);
    now->covers.push_back(last->covers[i]);
  }
  for (std::size_t i = r.first_text; i < r.end_text; ++i) {
    text.keep(*last->texts[i]);
    now->texts.push_back(last->texts[i]);
  }
  stats.reused += r.end_piece - r.first_piece;
}

void Renderer::Impl::emit_clip(const Clip& clip, const Affine& parent, float parent_alpha, DrawList& out,
                               bool honour_glow) {
  if (!clip.visible()) return;
  const float alpha = parent_alpha * std::clamp(clip.alpha(), 0.0f, 1.0f);
  if (alpha <= 0) return;
  const Affine t = parent * clip.local_transform();
  if (honour_glow && clip.glow()) return emit_glowing(clip, t, alpha, out);
  // A glow's content is collected apart, and walked whole.
  if (glow_depth > 0) return emit_children(clip, t, alpha, out);
  const ClipRecord* was = last_record(clip);
  if (was && was->reusable && was->revision == clip.subtree_revision() && was->alpha == alpha &&
      same_transform(was->t, t))
    return reuse(*was);
  const std::size_t index = now->records.size();
  now->records.push_back(ClipRecord{&clip, clip.subtree_revision(), t, alpha, true, 0, out.pieces().size(), 0,
                                    now->covers.size(), 0, now->texts.size(), 0});
  const Scope outer = scope;
  const std::size_t below = was ? static_cast<std::size_t>(was - last->records.data()) + 1 : 0;
  scope = was ? Scope{below, below, was->end} : Scope{};
  const bool glow_outer = std::exchange(glow_below, false);
  emit_children(clip, t, alpha, out);
  scope = outer;
  ClipRecord& r = now->records[index];
  r.reusable = !glow_below;
  r.end = now->records.size();
  r.end_piece = out.pieces().size();
  r.end_cover = now->covers.size();
  r.end_text = now->texts.size();
  glow_below = glow_below || glow_outer;
}

Renderer::Renderer(SDL_Renderer* r, const art::Pack& pack, std::string font_path, std::string bold_font_path)
    : impl_(std::make_unique<Impl>(r, pack, std::move(font_path), std::move(bold_font_path))) {}

Renderer::~Renderer() = default;

void Renderer::Impl::copy_to_window() {
  SDL_SetRenderTarget(renderer, caller_target);
  SDL_RenderCopy(renderer, stage_texture.get(), nullptr, nullptr);
  ++stats.batches;
}

void Renderer::Impl::repaint(const std::vector<PixelRect>& rects) {
  SDL_SetRenderTarget(renderer, target);
  const PixelRect whole{0, 0, cover_clip.w, cover_clip.h};
  std::vector<int> todo;
  std::vector<PixelRect> strips;
  std::vector<SDL_Rect> clear_rects;
  for (const PixelRect& r : rects) {
    bool clear = true;
    todo = pieces_to_draw(pieces, r, &clear);
    const SDL_Rect box{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer, r == whole ? nullptr : &box);
    if (clear) {
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
      if (r == whole) {
        SDL_RenderClear(renderer);
      } else {
        strips.clear();
        fill_pieces(r, fill_phase, whole.w, strips);
        clear_rects.clear();
        for (const PixelRect& s : strips) clear_rects.push_back(SDL_Rect{s.x, s.y, s.w, s.h});
        SDL_RenderFillRects(renderer, clear_rects.data(), static_cast<int>(clear_rects.size()));
      }
      ++stats.batches;
    }
    std::size_t calls = 0;
    if (frame().submit(renderer, todo, r, &calls) != 0)
      warnings.once("geometry", std::string("some shapes were not drawn: ") + SDL_GetError());
    stats.batches += calls;
    stats.drawn += todo.size();
    stats.repainted += area(r);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}


bool Renderer::draw(const std::vector<const Clip*>& layers) {
  Impl& m = *impl_;
  m.begin_frame();
  const int w = m.cover_clip.w, h = m.cover_clip.h;
  if (m.output.empty()) return false;  // a minimised window may have no pixels at all
  m.layers_now.clear();
  for (const Clip* layer : layers)
    if (layer) m.layers_now.emplace_back(layer, layer->revision());
  const bool own = m.target != m.caller_target;
  // The picture kept in the stage texture survives what the window loses.
  const bool picture_lost = m.lost && !own;
  const bool same_output = m.target == m.shown_target && w == m.shown_w && h == m.shown_h;
  const bool everything = !m.incremental || picture_lost || !same_output;
  const bool window_lost = m.lost && own;
  m.lost = false;
  m.stats.changed = false;
  m.stats.covers_built = 0;
  m.stats.glows_rebuilt = 0;
  m.stats.repainted = 0;
  m.stats.batches = 0;
  m.stats.drawn = 0;
  m.stats.reused = 0;
  if (!everything && m.layers_now == m.shown_layers) {
    // No clip changed: the picture stands as it is.
    if (window_lost) m.copy_to_window();
    m.stats.changed = window_lost;
    return window_lost;
  }
  std::swap(m.now, m.last);
  m.now->clear();
  // Kept pieces hold rectangles worked out for the last frame's output.
  if (!(m.cover_clip == m.walked_clip)) m.last->records.clear();
  m.walked_clip = m.cover_clip;
  m.scope = Impl::Scope{0, 0, m.last->records.size()};
  m.glow_below = false;
  m.stats.glows = 0;
  const Affine to_pixels = Affine::scale(m.px_x, m.px_y);
  for (const Clip* layer : layers)
    if (layer) m.emit_clip(*layer, to_pixels, 1.0f, m.frame(), true);
  m.pieces.clear();
  for (const DrawList::Piece& p : m.frame().pieces()) m.pieces.push_back(FramePiece{p.key, p.bounds, p.cover, p.whole});
  const std::vector<PixelRect> rects = m.damage.update(m.pieces, PixelRect{0, 0, w, h}, everything);
  if (!rects.empty()) m.repaint(rects);
  if (own && (!rects.empty() || window_lost)) m.copy_to_window();
  SDL_SetRenderTarget(m.renderer, m.caller_target);
  m.shown_layers = m.layers_now;
  m.shown_target = m.target;
  m.shown_w = w;
  m.shown_h = h;
  m.end_frame();
  m.stats.changed = !rects.empty() || window_lost;
  return m.stats.changed;
}

void Renderer::set_output_surface(SDL_Surface* s) { impl_->surface = s; }
void Renderer::invalidate() { impl_->lost = true; }
void Renderer::set_incremental(bool on) { impl_->incremental = on; }
std::vector<std::string> Renderer::take_warnings() { return impl_->warnings.take(); }
const RenderStats& Renderer::last_stats() const { return impl_->stats; }
void Renderer::set_background(art::Color c) {
  impl_->background = c;
  impl_->shown_w = -1;  // repaint everything in the new colour
}

}  // namespace vm::sdl
