/*
 * Turns a configured path and a weight into the path of one readable font file, or into an empty
 * string with a message. A configured path is checked, then used or refused; it never leads to a
 * search. With nothing configured, fontconfig is asked where it is compiled in, and its answer is
 * final. Otherwise the well-known names are looked for under the given folders, and a bold request
 * that finds none is repeated for the regular weight.
 */
#include "platform/sdl/fonts.hpp"

#include <filesystem>
#include <fstream>
#include <system_error>

#ifdef VM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vm::sdl {
namespace fs = std::filesystem;

namespace {

// File names tried in order; the first family present wins.
const std::vector<std::string>& candidate_names(bool bold) {
  // Names are compared with their case, hence Arial twice. The first entry is also quoted in the
  // error message, so neither list may be empty.
  static const std::vector<std::string> regular = {
      "DejaVuSans.ttf", "LiberationSans-Regular.ttf", "FreeSans.ttf", "Roboto-Regular.ttf",
      "NotoSans-Regular.ttf", "Arial.ttf", "arial.ttf"};
  static const std::vector<std::string> boldface = {
      "DejaVuSans-Bold.ttf", "LiberationSans-Bold.ttf", "FreeSansBold.ttf", "Roboto-Bold.ttf",
      "NotoSans-Bold.ttf", "Arial Bold.ttf", "arialbd.ttf"};
  return bold ? boldface : regular;
}

// Opening the file is the test of permission; the error_code form makes a missing path plain false
// instead of an exception.
bool readable_file(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  std::ifstream in(p, std::ios::binary);
  return in.good();
}

void set(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Looks for `name` in `root` and below. Font folders are shallow, so the walk
// stops after a bounded number of entries to keep start-up quick.
std::string search_root(const fs::path& root, const std::string& name) {
  std::error_code ec;
  if (readable_file(root / name)) return (root / name).string();
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
  if (ec) return {};
  int budget = 20000;
  // The budget counts folders as well as files and starts afresh for each name and root. An
  // increment that fails sets ec instead of throwing, and this root is then given up.
  for (auto end = fs::recursive_directory_iterator(); it != end && budget > 0; it.increment(ec), --budget) {
    if (ec) return {};
    if (it->path().filename() == name && readable_file(it->path())) return it->path().string();
  }
  return {};
}

// Names are the outer loop, so a better name in the last root beats a lesser one in the first:
// DejaVuSans.ttf in /system/fonts is taken before Arial.ttf in /usr/share/fonts. The price is a
// new walk per name.
std::string search(bool bold, const std::vector<std::string>& roots) {
  for (const auto& name : candidate_names(bold))
    for (const auto& root : roots) {
      std::string found = search_root(root, name);
      if (!found.empty()) return found;
    }
  return {};
}

#ifdef VM_HAVE_FONTCONFIG
// The font fontconfig picks for DejaVu Sans at the weight asked for: DejaVu
// itself when installed, else the system's nearest sans-serif face.
std::string fontconfig_font(bool bold) {
  if (!FcInit()) return {};
  std::string found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
  if (pattern) {
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch needs both substitutions done first: the configuration's rules, then defaults
    // for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      FcChar8* file = nullptr;
      // The string belongs to the match, so it is copied into found before the match is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file &&
          readable_file(reinterpret_cast<const char*>(file)))
        found = reinterpret_cast<const char*>(file);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  return found;
}
#endif

}  // namespace

const std::vector<std::string>& system_font_roots() {
  static const std::vector<std::string> roots = {
      "/usr/share/fonts", "/usr/local/share/fonts", "/usr/X11R6/lib/X11/fonts",
      "/Library/Fonts", "/System/Library/Fonts", "/system/fonts", "C:/Windows/Fonts"};
  return roots;
}

std::string find_font_in(const std::string& configured, bool bold,
                         const std::vector<std::string>& roots, std::string* error) {
  if (!configured.empty()) {
    if (readable_file(configured)) return configured;
    set(error, "font file " + configured + ": cannot be read (missing, a folder, or no permission)");
    return {};
  }
  std::string found = search(bold, roots);
  if (found.empty() && bold) found = search(false, roots);
  if (found.empty()) {
    std::string where;
    for (const auto& r : roots) where += (where.empty() ? "" : ", ") + r;
    set(error, "no TrueType font found (looked for " + candidate_names(bold).front() + " and " +
                   "other common fonts under " + (where.empty() ? "no folders" : where) +
                   "); install fonts-dejavu-core or configure a font file");
  }
  return found;
}

std::string find_font(const std::string& configured, bool bold, std::string* error) {
#ifdef VM_HAVE_FONTCONFIG
  if (configured.empty()) {
    std::string found = fontconfig_font(bold);
    if (found.empty())
      set(error, "fontconfig found no TrueType font; install fonts-dejavu-core or give one with --font FILE");
    return found;
  }
#endif
  return find_font_in(configured, bold, system_font_roots(), error);
}

}  // namespace vm::sdl
