#pragma once
// The pieces Level 1's art contract is made of (art_contract.cpp puts them
// together).

#include <string>
#include <vector>

#include "platform/art_loader.hpp"

namespace vm::levels::art_contract_detail {

void need(art::Contract& c, const std::string& path, std::vector<std::string> labels,
          std::vector<std::string> children, int min_frames = 0, std::vector<std::string> text_fields = {});

// Room (1..4) of zoom shot n, and the path of the zoom-shot clip m<n>.
int room_of(int zoom);
std::string zoom_path(int zoom);

// Zoom shot n: its clip, inner clip and room picture with their labels,
// spots, drop areas and pick-ups (the puzzle controls come apart).
void add_zone(art::Contract& c, int zoom);

}  // namespace vm::levels::art_contract_detail
