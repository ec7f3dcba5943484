/*
 * Turns strings into textures and hands them out as images that stay in a cache. get() packs its
 * arguments into a key and looks it up; on a miss, font() supplies an open font and render() the
 * texture. Failed attempts are stored too, so they are not repeated while their entry lasts. get()
 * and keep() stamp an entry with the frame counter, which end_frame() advances and compares with
 * the stamps to drop old entries.
 */
#include "platform/sdl/text_cache.hpp"

#include <SDL_ttf.h>

#include <utility>
#include <vector>

namespace vm::sdl {
namespace {

constexpr std::int64_t kKeepFrames = 180;
constexpr int kMaxPixelSize = 1024;

int wrapped_align(art::Align a) {
  switch (a) {
    case art::Align::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case art::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case art::Align::Left: break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* r, std::string regular_font, std::string bold_font, Warnings& warnings)
    : renderer_(r), regular_(std::move(regular_font)), bold_(std::move(bold_font)), warnings_(warnings) {
  // TTF_Init counts its callers, so several renderers may live side by side.
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) warnings_.once("ttf", std::string("text is not drawn: SDL_ttf failed to start: ") + TTF_GetError());
  if (bold_.empty()) bold_ = regular_;
}

TextCache::~TextCache() {
  entries_.clear();
  // Fonts must be closed while SDL_ttf is still running; left to the member destructors, they
  // would be closed after TTF_Quit.
  fonts_.clear();
  if (ttf_ready_) TTF_Quit();
}

TTF_Font* TextCache::font(bool bold, int pixel_size) {
  const auto key = std::make_pair(bold, pixel_size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  const std::string& path = bold ? bold_ : regular_;
  FontPtr f;
  if (path.empty()) {
    warnings_.once("nofont", "text is not drawn: no font file was found or configured");
  } else {
    f.reset(TTF_OpenFont(path.c_str(), pixel_size));
    if (!f) warnings_.once("font:" + path, "font file " + path + ": cannot be opened: " + TTF_GetError());
  }
  // A null font is stored as well, so a file that fails to open is tried once per weight and size.
  return fonts_.emplace(key, std::move(f)).first->second.get();
}

TexturePtr TextCache::render(TTF_Font* f, const std::string& text, art::Align align, int* w, int* h) {
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr surface;
  if (text.find('\n') != std::string::npos) {
    TTF_SetFontWrappedAlign(f, wrapped_align(align));
    // A wrap width of 0 breaks lines at newlines only, however long a line gets.
    surface.reset(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0));
  } else {
    surface.reset(TTF_RenderUTF8_Blended(f, text.c_str(), white));
  }
  if (!surface) {
    warnings_.once("render:" + text, "text \"" + text + "\" cannot be drawn: " + TTF_GetError());
    return nullptr;
  }
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  *w = surface->w;
  *h = surface->h;
  return tex;
}

const TextImage* TextCache::get(const std::string& text, int pixel_size, bool bold, art::Align align) {
  if (!ttf_ready_ || text.empty() || pixel_size < 1) return nullptr;
  pixel_size = std::min(pixel_size, kMaxPixelSize);
  // Built in place: every text shown is looked up every frame drawn.
  std::string& key = key_;
  key.clear();
  key.push_back(static_cast<char>('0' + static_cast<int>(align)));
  key.push_back(bold ? 'b' : 'r');
  // The digits go in last first, which still tells sizes apart: 12 gives "21" and 120 gives "021".
  // The '|' after them keeps a text that starts with a digit from running into the size.
  for (int v = pixel_size; v > 0; v /= 10) key.push_back(static_cast<char>('0' + v % 10));
  key.push_back('|');
  key.append(text);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry e;
    if (TTF_Font* f = font(bold, pixel_size)) {
      e.owned = render(f, text, align, &e.w, &e.h);
      e.texture = e.owned.get();
      e.serial = next_serial_++;
    }
    // Growing an unordered_map does not move its elements, so a pointer returned earlier stays
    // valid until end_frame() erases that entry.
    it = entries_.emplace(key, std::move(e)).first;
  }
  it->second.last_used = frame_;
  const TextImage& image = it->second;
  return image.texture ? &image : nullptr;
}

// The cast holds only for the very object get() returned, while its entry still exists; a copied
// TextImage is not part of an Entry.
void TextCache::keep(const TextImage& image) { static_cast<const Entry&>(image).last_used = frame_; }

void TextCache::end_frame() {
  ++frame_;
  // Sweeping on every 30th frame means an entry goes 181 to 210 frames after its last use: one
  // used in frame 30 is 180 old at frame 210, stays, and goes at 240.
  if (frame_ % 30 != 0) return;
  std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.last_used > kKeepFrames; });
}

}  // namespace vm::sdl
