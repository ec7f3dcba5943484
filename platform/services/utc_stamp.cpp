/*
 * Formats the system clock's current second as UTC text.
 */
#include "platform/services/utc_stamp.hpp"

#include <ctime>

namespace vm {

std::string utc_stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&now, &tm);
  // The stamp takes 16 characters plus the terminator.
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace vm
