#include "app/version.hpp"

namespace vm::app {
// The build passes the project's version.
const char* version() { return VELLMOOR_VERSION; }
}  // namespace vm::app
