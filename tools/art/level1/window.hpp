#pragma once
// The examine window L1Window (IN_WIN_PAN) and its contents in_1..in_3.

#include "art_json.hpp"

namespace vm::artgen {

void add_examine_window(Book& book);

}  // namespace vm::artgen
