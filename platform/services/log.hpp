#pragma once
// Where platform services write what a developer needs to see: faults they
// recovered from (a damaged save, no audio device, a browser that would not
// start). The app decides where the lines go; an empty function drops them.

#include <functional>
#include <string>

namespace vm {

using LogFn = std::function<void(const std::string&)>;

inline void log_line(const LogFn& log, const std::string& line) {
  if (log) log(line);
}

}  // namespace vm
