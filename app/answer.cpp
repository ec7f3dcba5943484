/*
 * Turns a number into short text with trailing zeros trimmed.
 */
#include "app/answer.hpp"

#include <cmath>
#include <cstdio>

namespace vm::app {

std::string format_number(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  double rounded = std::round(v * 1000.0) / 1000.0;
  if (rounded == 0) rounded = 0;  // no "-0"
  char buf[64];
  // Three decimals are printed even for 735, so stripping zeros from "735.000" stops at the point.
  std::snprintf(buf, sizeof buf, "%.3f", rounded);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace vm::app
