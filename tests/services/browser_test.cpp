// Only web addresses reach the browser, and they reach it as one argument,
// untouched by any shell.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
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
    EXPECT_EQ(why.empty(), c.opens) << printable(c.url);
    EXPECT_EQ(fake.open(c.url), c.opens) << printable(c.url);
  }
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
  EXPECT_FALSE(fake.open("https://a.example/3"));
  EXPECT_EQ(fake.last(), "https://a.example/2");
}

// An opener that writes the number of its arguments and each argument on a line.
std::string recording_opener(const test::TempDir& dir) {
  std::string script = dir.file("opener.sh");
  test::write_bytes(script, "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"" +
                                dir.file("args") + "\"\n");
  ::chmod(script.c_str(), 0755);
  return script;
}

TEST(RealBrowser, HandsTheAddressToTheOpenerAsOneArgument) {
  test::TempDir dir;
  test::Logged log;
  RealBrowser browser(log.fn(), recording_opener(dir));
  const std::string url = "https://vellmoor.example/a;b$(touch%20pwned)`id`|x&y";
  ASSERT_TRUE(browser.open(url));
  browser.wait_all();
  EXPECT_EQ(test::read_bytes(dir.file("args")), "1\n" + url + "\n");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"args", "opener.sh"}));
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST(RealBrowser, RefusedAddressesStartNothing) {
  test::TempDir dir;
  test::Logged log;
  RealBrowser browser(log.fn(), recording_opener(dir));
  EXPECT_FALSE(browser.open("javascript:alert(1)"));
  EXPECT_FALSE(browser.open("https://x.example/\nreboot"));
  EXPECT_EQ(browser.running(), 0u);
  EXPECT_FALSE(test::file_exists_for_test(dir.file("args")));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.mentions("not opening \"javascript:alert(1)\""));
  EXPECT_TRUE(log.mentions("https://x.example/?reboot"));  // no raw newline in the log
}

TEST(RealBrowser, AMissingOrFailingOpenerIsLoggedNotFatal) {
  test::Logged log;
  RealBrowser missing(log.fn(), "/nonexistent/vellmoor-opener");
  EXPECT_FALSE(missing.open("https://vellmoor.example"));
  EXPECT_TRUE(log.mentions("could not start /nonexistent/vellmoor-opener")) << log.all();

  test::Logged log2;
  RealBrowser failing(log2.fn(), "false");
  EXPECT_TRUE(failing.open("https://vellmoor.example"));
  failing.wait_all();
  EXPECT_TRUE(log2.mentions("false exited with status 1 while opening https://vellmoor.example"))
      << log2.all();
  EXPECT_EQ(failing.running(), 0u);
}

}  // namespace
}  // namespace vm
