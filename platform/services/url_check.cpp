/*
 * Decides whether a string may be opened as a web address, and masks control characters for log
 * lines. openable_url() tests length, scheme, characters and host in that order, and the first
 * test to fail supplies the reason.
 */
#include "platform/services/browser.hpp"

#include <algorithm>
#include <cctype>

namespace vm {

namespace {

constexpr std::size_t kMaxUrl = 4096;

bool starts_with_nocase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

bool control_or_space(char c) {
  auto u = static_cast<unsigned char>(c);
  // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
  // and would count as control characters.
  return u <= 0x20 || u == 0x7f;
}

// The result is also the index where the host begins; 0 means neither scheme matched.
std::size_t scheme_length(const std::string& url) {
  if (starts_with_nocase(url, "https://")) return 8;
  if (starts_with_nocase(url, "http://")) return 7;
  return 0;
}

bool refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

bool openable_url(const std::string& url, std::string* why) {
  if (url.size() > kMaxUrl) return refuse(why, "the address is too long");
  std::size_t scheme = scheme_length(url);
  if (scheme == 0) return refuse(why, "only http:// and https:// addresses are opened");
  if (std::any_of(url.begin(), url.end(), control_or_space))
    return refuse(why, "the address holds a space or a control character");
  if (scheme == url.size() || url[scheme] == '/' || url[scheme] == '?' || url[scheme] == '#')
    return refuse(why, "the address names no host");
  return true;
}

std::string printable(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

}  // namespace vm
