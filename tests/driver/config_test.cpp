/*
 * Checks how settings are read from JSON over a set of built-in defaults. Text goes through
 * parse_config, and load_config does the same for a file on disk; both return either a complete
 * configuration or an error that names the file. The bad cases cover syntax, unknown keys, wrong
 * types and addresses that are refused.
 */
#include "app/config.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vm::app {
namespace {

TEST(Config, DefaultsHoldEveryValue) {
  Config c = default_config();
  for (const std::string* v : {&c.banner_unit_id, &c.interstitial_unit_id, &c.rewarded_unit_id,
                               &c.privacy_policy_url})
    EXPECT_FALSE(v->empty());
  EXPECT_NE(c.banner_unit_id, c.interstitial_unit_id);
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(c.walkthrough_url(level).rfind("https://", 0), 0u);
  // Levels count from 1 to 3; a number outside gives an empty address, not an error.
  EXPECT_EQ(c.walkthrough_url(0), "");
  EXPECT_EQ(c.walkthrough_url(4), "");
}

TEST(Config, FileReplacesOnlyTheKeysItGives) {
  // The list of addresses is replaced as a whole, while keys the text leaves out keep their
  // defaults.
  ConfigResult r = parse_config(R"j({"rewardedUnitId": "unit-7",
      "walkthroughUrls": ["https://a.test/1", "https://a.test/2", "http://a.test/3"]})j", "c.json");
  ASSERT_TRUE(r.config) << r.error;
  EXPECT_EQ(r.config->rewarded_unit_id, "unit-7");
  EXPECT_EQ(r.config->walkthrough_url(3), "http://a.test/3");
  EXPECT_EQ(r.config->banner_unit_id, default_config().banner_unit_id);
  EXPECT_EQ(r.config->privacy_policy_url, default_config().privacy_policy_url);
}

TEST(Config, BadContentNamesTheFileAndTheKey) {
  struct Case {
    std::string text;
    std::string fragment;
  };
  // The raw strings need the delimiter j because alert(1)" contains the characters that would end
  // a plain one. The \n in an address stays a JSON escape and becomes a real line break when
  // parsed.
  const Case cases[] = {
      {"{\"bannerUnitId\": ", "c.json: not valid JSON: parse error at line 1"},
      {"[1, 2]", "c.json: must hold a JSON object"},
      {R"j({"bannerUnitID": "x"})j", "c.json: unknown key \"bannerUnitID\""},
      {R"j({"bannerUnitId": 5})j", "c.json: key \"bannerUnitId\" must be a text, not number"},
      {R"j({"interstitialUnitId": ""})j", "key \"interstitialUnitId\" is empty"},
      {R"j({"privacyPolicyUrl": "javascript:alert(1)"})j", "key \"privacyPolicyUrl\" is refused: only http:// and https://"},
      {R"j({"privacyPolicyUrl": "https://a.test/x\ny"})j", "key \"privacyPolicyUrl\" is refused: the address holds a space"},
      {R"j({"privacyPolicyUrl": "https://"})j", "key \"privacyPolicyUrl\" is refused: the address names no host"},
      {R"j({"walkthroughUrls": ["https://a.test/1"]})j", "key \"walkthroughUrls\" must be a list of 3"},
      {R"j({"walkthroughUrls": ["https://a.test/1", "file:///etc/passwd", "https://a.test/3"]})j",
       "key \"walkthroughUrls\" entry 2 is refused"},
  };
  for (const Case& c : cases) {
    ConfigResult r = parse_config(c.text, "c.json");
    EXPECT_FALSE(r.config) << c.text;
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.text << " -> " << r.error;
  }
}

TEST(Config, LoadsFromAFileAndNamesAMissingOne) {
  const std::string path = (std::filesystem::temp_directory_path() / "vellmoor_config_test.json").string();
  {
    std::ofstream out(path);
    out << R"j({"privacyPolicyUrl": "https://a.test/privacy"})j";
  }
  // The block closes the stream first, so the whole text is on disk when it is loaded.
  ConfigResult good = load_config(path);
  // Removed ahead of the checks, so a failure leaves no file behind and the same path can serve as
  // the missing one.
  std::remove(path.c_str());
  ASSERT_TRUE(good.config) << good.error;
  EXPECT_EQ(good.config->privacy_policy_url, "https://a.test/privacy");

  ConfigResult missing = load_config(path);
  EXPECT_FALSE(missing.config);
  EXPECT_NE(missing.error.find(path + ": cannot be read"), std::string::npos) << missing.error;

  // An existing folder gets its own message, apart from that for a missing file.
  ConfigResult folder = load_config(std::filesystem::temp_directory_path().string());
  EXPECT_NE(folder.error.find("is a folder"), std::string::npos) << folder.error;
}

}  // namespace
}  // namespace vm::app
