#pragma once
// Harrow Hall's part of the level clip's furniture: the play page and final
// page pictures and the home dialog's question.

#include "art_json.hpp"

namespace vm::artgen {

void add_level1_frame(Book& book);

}  // namespace vm::artgen
