#include "app/version.hpp"

namespace vm::app {
const char* version() { return "0.1"; }
}  // namespace vm::app
