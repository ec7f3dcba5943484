// Only web addresses reach the browser, and they reach it as one argument,
// untouched by any shell.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/fakes/fake_browser.hpp"
#include "platform/desktop/real_browser.hpp"
#include "services/log_capture.hpp"
#include "services/test_files.hpp"

namespace vm {
namespace {

struct UrlCase {
  std::string url;
  bool opens;
};

std::vector<UrlCase> url_cases() {
  // The scheme matches in either case and bytes above 0x7f pass, while spaces, control characters,
  // 0x7f, an empty host and an overlong address are refused. The NUL case needs its explicit
  // length: 25 characters come before the NUL, so 26 keeps it, where a plain literal would end
  // early and leave an address that opens.
  return {
      {"https://vellmoor.example/walkthrough/1", true},
      {"http://vellmoor.example", true},
      {"HTTPS://Vellmoor.example/a?b=c&d=e#f", true},
      {"https://vellmoor.example/a;b$(id)`id`|x", true},  // harmless without a shell
      {"https://vellmoor.example/caf\xc3\xa9", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://vellmoor.example", false},
      {"; rm -rf ~", false},
      {"https://vellmoor.example/; rm -rf ~", false},
      {"https://vellmoor.example/\nrm -rf ~", false},
      {"https://vellmoor.example/\r", false},
      {std::string("https://vellmoor.example/\0x", 26), false},
      {"https://vellmoor.example/\x7f", false},
      {"https://vellmoor.example/\ttab", false},
      {" https://vellmoor.example", false},
      {"-https://vellmoor.example", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http:/vellmoor.example", false},
      {"", false},
      {"https://vellmoor.example/" + std::string(5000, 'a'), false},
  };
}

TEST(Browser, OpensOnlyPlainWebAddresses) {
  FakeBrowser fake;
  for (const auto& c : url_cases()) {
    std::string why;
    EXPECT_EQ(openable_url(c.url, &why), c.opens) << printable(c.url);
    // A reason is given exactly when the address is refused.
    EXPECT_EQ(why.empty(), c.opens) << printable(c.url);
    EXPECT_EQ(fake.open(c.url), c.opens) << printable(c.url);
  }
  // Each address lands in one of the two lists, so none is dropped silently.
  EXPECT_EQ(fake.opened().size() + fake.refused().size(), url_cases().size());
}

TEST(Browser, TheFakeRemembersTheLastAddressOpened) {
  FakeBrowser fake;
  EXPECT_EQ(fake.last(), "none");
  fake.open("https://a.example/1");
  fake.open("javascript:x");
  fake.open("https://a.example/2");
  EXPECT_EQ(fake.last(), "https://a.example/2");
  EXPECT_EQ(fake.opened(), (std::vector<std::string>{"https://a.example/1", "https://a.example/2"}));
  fake.set_fails(true);
  // A good address can still fail to open, and then it does not become the last one opened.
  EXPECT_FALSE(fake.open("https://a.example/3"));
  EXPECT_EQ(fake.last(), "https://a.example/2");
}

// A desktop whose opener ("xdg-open", found on PATH) writes the number of
// its arguments and each argument on a line.
class RecordingDesktop {
 public:
  // The directory goes in front of the old PATH, so this opener is found first while the script
  // can still find mv. A missing PATH is read as "", since a std::string cannot be built from
  // null.
  RecordingDesktop() : old_path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const std::string script = dir_.file("xdg-open");
    // The script writes args.tmp and then renames it, so a reader waiting for args never sees it
    // half written.
    test::write_bytes(script, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"" +
                                  dir_.file("args.tmp") + "\" && mv \"" + dir_.file("args.tmp") + "\" \"" +
                                  dir_.file("args") + "\"\n");
    ::chmod(script.c_str(), 0755);
    ::setenv("PATH", (dir_.path() + ":" + old_path_).c_str(), 1);
  }
  ~RecordingDesktop() { ::setenv("PATH", old_path_.c_str(), 1); }
  // A copy would reset PATH when destroyed, while the first object still relied on it.
  RecordingDesktop(const RecordingDesktop&) = delete;
  RecordingDesktop& operator=(const RecordingDesktop&) = delete;

  // What the opener was given; the opener runs on its own, so this waits
  // for it a while (and returns "" when it never ran).
  std::string arguments(std::chrono::milliseconds patience = std::chrono::seconds(10)) const {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!test::file_exists_for_test(dir_.file("args")) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Looking once more lets a file that appeared right at the deadline count.
    return test::file_exists_for_test(dir_.file("args")) ? test::read_bytes(dir_.file("args")) : "";
  }
  std::vector<std::string> entries() const { return dir_.entries(); }

 private:
  test::TempDir dir_;
  std::string old_path_;
};

TEST(RealBrowser, HandsTheAddressToTheOpenerAsOneArgument) {
  RecordingDesktop desktop;
  test::Logged log;
  RealBrowser browser(log.fn());
  // A shell would split or substitute at ;, $( ), the backquotes, | and &. The space is written
  // %20 because a raw one is refused.
  const std::string url = "https://vellmoor.example/a;b$(touch%20pwned)`id`|x&y";
  ASSERT_TRUE(browser.open(url)) << log.all();
  // The leading 1 is the argument count: the address arrived whole and with nothing beside it.
  EXPECT_EQ(desktop.arguments(), "1\n" + url + "\n");
  EXPECT_EQ(desktop.entries(), (std::vector<std::string>{"args", "xdg-open"}));
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST(RealBrowser, RefusedAddressesStartNothing) {
  RecordingDesktop desktop;
  test::Logged log;
  RealBrowser browser(log.fn());
  EXPECT_FALSE(browser.open("javascript:alert(1)"));
  EXPECT_FALSE(browser.open("https://x.example/\nreboot"));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.mentions("not opening \"javascript:alert(1)\""));
  EXPECT_TRUE(log.mentions("https://x.example/?reboot"));  // no raw newline in the log
  // Proving that nothing ran uses up the whole wait, so it is kept short.
  EXPECT_EQ(desktop.arguments(std::chrono::milliseconds(300)), "");
}

}  // namespace
}  // namespace vm
