/*
 * Looks up the advert symbols in the art pack and gives them out as a set or not at all. The
 * full-screen symbols must also have a close button that stands on every frame, is created visible
 * and draws something. Faults go into the caller's list as messages that name the pack.
 */
#include "platform/desktop/house_ads_art.hpp"

namespace vm {

namespace {

std::string where(const art::Pack& pack) {
  return "art pack " + (pack.folder.empty() ? std::string("(built in memory)") : "\"" + pack.folder + "\"");
}

// Children count without a look inside them; a shape counts when it has a fill or a stroke.
bool draws_something(const art::Symbol& s) {
  if (!s.children.empty()) return true;
  for (const auto& shape : s.shapes)
    if (shape.fill || shape.stroke) return true;
  return false;
}

// A close control has to stand on every frame, visible and pressable.
std::string close_button_fault(const art::Pack& pack, const art::Symbol& overlay) {
  const art::Placement* button = nullptr;
  for (const auto& p : overlay.children)
    if (p.name == kHouseCloseButton) button = &p;
  if (!button) return "has no child named \"" + std::string(kHouseCloseButton) + "\"";
  // Frames count from 1: an overlay of 10 frames needs a button placed on 1..10, and 1..9 is
  // refused.
  if (button->first_frame != 1 || button->last_frame != overlay.frames)
    return "child \"" + button->name + "\" does not stand on every frame (1.." + std::to_string(overlay.frames) + ")";
  if (!button->visible) return "child \"" + button->name + "\" is created hidden";
  const art::Symbol* look = pack.find(button->symbol);
  if (!look || !draws_something(*look))
    return "child \"" + button->name + "\" (symbol \"" + button->symbol + "\") draws nothing to press";
  return {};
}

const art::Symbol* need(const art::Pack& pack, const char* name, bool closable, std::vector<std::string>& problems) {
  const art::Symbol* s = pack.find(name);
  if (!s) {
    problems.push_back(where(pack) + ": no symbol \"" + name + "\" for the house adverts");
    return nullptr;
  }
  if (closable) {
    if (std::string fault = close_button_fault(pack, *s); !fault.empty()) {
      problems.push_back(where(pack) + ": symbol \"" + name + "\" " + fault);
      return nullptr;
    }
  }
  return s;
}

}  // namespace

std::optional<HouseArt> find_house_art(const art::Pack& pack, std::vector<std::string>& problems) {
  // The list may already hold the caller's own problems, so its growth is what counts: one entry
  // before and two after means a fault found here.
  const std::size_t before = problems.size();
  HouseArt art;
  // All three are looked up before the result is decided, so one run reports each faulty symbol.
  art.banner = need(pack, kHouseBannerSymbol, false, problems);
  art.interstitial = need(pack, kHouseInterstitialSymbol, true, problems);
  art.rewarded = need(pack, kHouseRewardedSymbol, true, problems);
  if (problems.size() != before) return std::nullopt;
  return art;
}

}  // namespace vm
