/*
 * Builds the list of clips, labels, children, frame counts and text fields that the art must
 * supply for the shell. Each entry names a clip by its path from the root, so a clip that the
 * shell looks up or jumps within has to be entered here too.
 */
#include "shell/art_contract.hpp"

namespace vm::shell {

art::Contract shell_art_contract() {
  const std::vector<std::string> a1_to_5 = {"a1", "a2", "a3", "a4", "a5"};
  const std::vector<std::string> a1_to_4 = {"a1", "a2", "a3", "a4"};
  art::Contract c;
  c.sounds = {"Button"};
  auto need = [&c](std::string path, std::vector<std::string> labels, std::vector<std::string> children,
                   int min_frames = 0) {
    art::Requirement r;
    r.symbol_path = std::move(path);
    r.labels = std::move(labels);
    r.children = std::move(children);
    r.min_frames = min_frames;
    c.requirements.push_back(std::move(r));
  };
  need("Root", a1_to_5,
       {"mainloadmc", "play_btn", "rateBtn", "PrivacyClip", "next_btns", "L1", "L2", "L3", "level_ad",
        "StartGameMc", "Loadpan_mc", "nMc", "ext_level"});
  need("Root/mainloadmc", a1_to_5, {});
  // The level select page shows frame 1 for an open level and frame 2 for a locked one, hence at
  // least two frames.
  need("Root/L1", {}, {}, 2);
  need("Root/L2", {}, {}, 2);
  need("Root/L3", {}, {}, 2);
  need("Root/level_ad", {}, {"levelYes", "levelNo"});
  need("Root/ext_level", {}, {"exYes", "exNo"});
  need("Root/StartGameMc", {"a1", "a2", "a3"}, {"MainGameMc1", "MainGameMc2", "MainGameMc3"});
  need("Root/Loadpan_mc", a1_to_4, {});
  need("Root/nMc", {"a1", "a2"}, {"ins"});
  need("Root/nMc/ins", a1_to_4, {"card"});
  // Written out in full because need() has no parameter for text fields.
  c.requirements.push_back(art::Requirement{"Root/nMc/ins/card", {}, {}, 0, {kEscapeLineField}});
  return c;
}

}  // namespace vm::shell
