#pragma once

#include <string>

namespace vm {

// "20261223T012345Z": the current time in UTC, for the names of kept-aside copies.
std::string utc_stamp();

}  // namespace vm
