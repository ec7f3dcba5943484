/*
 * Checks how command-line arguments become Options, which combinations are refused, and that the
 * help text and the manual page keep up with the options. A parse result holds either options or
 * an error text, so the tests look at options before using them. The help and manual tests rely on
 * the source tree being present, since they look up the art folder and a packaging file there.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vm::app {
namespace {

TEST(Options, DefaultsNeedNoArguments) {
  OptionsResult r = parse_options({});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->art_dir, default_art_dir());
  EXPECT_FALSE(r.options->headless);
  EXPECT_TRUE(r.options->ads);
  // -1 stands for no tick count given. It can't be mistaken for a request, because negative counts
  // are refused on the command line.
  EXPECT_EQ(r.options->ticks, -1);
}

TEST(Options, ReadsEveryOptionInBothSpellings) {
  // Values are given both as a separate argument and after an equals sign. The capitals in out.PNG
  // show that the check on the file ending ignores case.
  OptionsResult r = parse_options({"--art", "pack", "--config=c.json", "--store-dir", "saves", "--font", "f.ttf",
                                   "--bold-font=b.ttf", "--headless", "--script", "s.txt", "--trace", "--ads",
                                   "off", "--screenshot", "out.PNG", "--check-art"});
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_EQ(o.art_dir, "pack");
  EXPECT_EQ(o.config_file, "c.json");
  EXPECT_EQ(o.store_dir, "saves");
  EXPECT_EQ(o.font, "f.ttf");
  EXPECT_EQ(o.bold_font, "b.ttf");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_TRUE(o.trace);
  EXPECT_FALSE(o.ads);
  EXPECT_EQ(o.screenshot, "out.PNG");
  EXPECT_TRUE(o.check_art);

  // This needs a parse of its own, since --ticks is refused together with --headless.
  OptionsResult ticks = parse_options({"--ticks", "90"});
  ASSERT_TRUE(ticks.options) << ticks.error;
  EXPECT_EQ(ticks.options->ticks, 90);
  EXPECT_TRUE(parse_options({"--version"}).options->version);
  EXPECT_TRUE(parse_options({"-V"}).options->version);
  // Asking for help wins over the rules about combinations: --script without --headless would
  // otherwise be an error.
  EXPECT_TRUE(parse_options({"--help", "--script", "x"}).options->help);
  EXPECT_TRUE(parse_options({"-h"}).options->help);
  EXPECT_TRUE(parse_options({"--fullscreen"}).options->fullscreen);
  EXPECT_FALSE(parse_options({}).options->fullscreen);
}

// The first cases are faults in a single argument, the last ones combinations that make no sense
// together. Short options can't be bundled, so -hV is one unknown option and not -h with -V.
TEST(Options, RefusesWhatCannotBeMeant) {
  struct Case {
    std::vector<std::string> args;
    std::string fragment;
  };
  const Case cases[] = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-hV"}, "unknown option '-hV'"},
      {{"extra"}, "unknown option 'extra'"},
      {{"--art"}, "--art needs a value"},
      {{"--art="}, "--art needs a non-empty value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--ads", "maybe"}, "--ads wants on or off"},
      {{"--ticks", "-3"}, "--ticks wants a whole number"},
      {{"--ticks", "3x"}, "--ticks wants a whole number"},
      {{"--screenshot", "shot.bmp"}, "ending in .png"},
      {{"--script", "s.txt"}, "--script runs only with --headless"},
      {{"--headless"}, "--headless needs --script"},
      {{"--headless", "--script", "s", "--ticks", "3"}, "--ticks does not apply"},
      {{"--headless", "--screenshot", "x.png", "--fullscreen"}, "--fullscreen needs a window"},
  };
  for (const Case& c : cases) {
    OptionsResult r = parse_options(c.args);
    EXPECT_FALSE(r.options) << c.args[0];
    // Looking for a fragment leaves the rest of the message free to change.
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << " -> " << r.error;
  }
}

TEST(Options, UsageNamesEveryOption) {
  const std::string u = usage_text();
  // The comma after -h matters: a bare "-h" would also be found inside "--help", so a missing
  // short form would go unnoticed.
  for (const char* name : {"--art", "--config", "--store-dir", "--font", "--bold-font", "--headless", "--script",
                           "--trace", "--ads", "--screenshot", "--ticks", "--check-art", "--version", "--help",
                           "--fullscreen", "-V,", "-h,"})
    EXPECT_NE(u.find(name), std::string::npos) << name;
}

// The manual page is written by hand; it must not fall behind --help.
TEST(Options, TheManualPageDescribesEveryOption) {
  std::ifstream in(VM_TEST_FIXTURES "/../../packaging/vellmoor.6.in");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  std::string page;
  for (char c : text.str())
    if (c != '\\') page += c;  // troff writes "--art" as "\-\-art"
  std::istringstream usage(usage_text());
  std::string word;
  int options = 0;
  while (usage >> word) {
    // Takes the words that begin with a dash and skips a lone dash. Trailing punctuation is then
    // stripped, so "-V," is looked up in the manual as "-V".
    if (word.rfind("-", 0) != 0 || word.size() < 2) continue;
    while (word.back() == ',' || word.back() == ':' || word.back() == ')') word.pop_back();
    ++options;
    EXPECT_NE(page.find(word), std::string::npos) << word << " is not in packaging/vellmoor.6.in";
  }
  // Guards against a loop that finds nothing and so passes. The 17 are the fifteen long options
  // and two short ones listed in the test above; an option mentioned twice is counted twice.
  EXPECT_GE(options, 17);
}

TEST(Options, UsageShowsTheArtFolderInUse) {
  OptionsResult given = parse_options({"--art", "/some/pack"});
  ASSERT_TRUE(given.options) << given.error;
  EXPECT_EQ(given.options->art_how, "given with --art");
  EXPECT_NE(usage_text(*given.options).find("(in use: /some/pack, given with --art)"), std::string::npos)
      << usage_text(*given.options);

  // A build finds the art of the tree it was built from.
  OptionsResult found = parse_options({});
  ASSERT_TRUE(found.options) << found.error;
  EXPECT_TRUE(found.options->art_found);
  // The expected text is put together from a parse without arguments, so the test holds wherever
  // the tree lies.
  EXPECT_NE(usage_text().find("(in use: " + found.options->art_dir + ", " + found.options->art_how + ")"),
            std::string::npos)
      << usage_text();
}

}  // namespace
}  // namespace vm::app
