/*
 * Checks a store name's length, then its bytes, stopping at the first one not allowed.
 */
#include "platform/services/store.hpp"

namespace vm {

namespace {
constexpr std::size_t kMaxStoreName = 64;

// Plain ranges ignore the locale; a UTF-8 "é" is refused.
bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}
}  // namespace

bool valid_store_name(const std::string& name) {
  if (name.empty() || name.size() > kMaxStoreName) return false;
  for (char c : name)
    if (!name_char(c)) return false;
  return true;
}

}  // namespace vm
