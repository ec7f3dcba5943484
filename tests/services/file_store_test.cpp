// Saved games on disk: values come back as they were set, writes are atomic,
// and a damaged file is kept aside instead of being lost or crashing the game.

#include "platform/desktop/file_store.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/record_codec.hpp"
#include "services/log_capture.hpp"
#include "services/test_files.hpp"

namespace vm {
namespace {

using nlohmann::json;
using test::Logged;
using test::read_bytes;
using test::TempDir;
using test::write_bytes;

// Every kind of value a level record holds, placeholders included.
json sample_values() {
  // The values are chosen to be easy to spoil. Big is 2^53 + 1, which a double cannot hold, so it
  // would change if it passed through one; WholeFloat must not come back as the integer 2.
  return {
      {"SameCount", 0},
      {"SAME_HIT_ARR", false},
      {"GME_STARTED", true},
      {"Score", 1407},
      {"Negative", -12},
      {"Big", 9007199254740993LL},
      {"Fraction", 0.1},
      {"WholeFloat", 2.0},
      {"Text", "é ✓ \"quoted\" \\ tab\t"},
      {"Empty", ""},
      {"Nothing", nullptr},
      {"HIT_ID_ARR", {"", 0, 1, 1, 0}},
      {"GME_BTNARR", {"", "", {"", 1, 0, 1, 1}, {"", 0, 0, 0, 0}}},
      {"OBJECTTAKE_ARR", {"", {"", 0}, {"", 1, 1}, json::array()}},
      {"Deep", {{{{"", nullptr, {true}}}}}},
  };
}

// Equality alone is too weak, as the JSON library holds 2 and 2.0 to be equal. This compares the
// stored type, where signed, unsigned and floating numbers differ, and goes down through nested
// arrays.
void expect_same_types(const json& a, const json& b, const std::string& where) {
  ASSERT_EQ(a.type(), b.type()) << where;
  if (a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (std::size_t i = 0; i < a.size(); ++i)
      expect_same_types(a[i], b[i], where + "[" + std::to_string(i) + "]");
  }
}

TEST(FileStore, EveryValueTypeComesBackAfterAReopen) {
  TempDir dir;
  const json values = sample_values();
  {
    // The inner scope lets go of the store and its provider, so the second provider has to read
    // the values from disk.
    FileStoreProvider provider(dir.path(), {});
    auto store = provider.open("Vellmoor_01");
    ASSERT_TRUE(store);
    for (const auto& [key, value] : values.items()) store->set(key, value);
    ASSERT_TRUE(store->flush());
  }
  FileStoreProvider again(dir.path(), {});
  auto store = again.open("Vellmoor_01");
  ASSERT_EQ(store->size(), values.size());
  for (const auto& [key, value] : values.items()) {
    ASSERT_TRUE(store->has(key)) << key;
    EXPECT_EQ(*store->get(key), value) << key;
    expect_same_types(*store->get(key), value, key);
  }
  // A missing key gives a null pointer, whereas "Nothing" is present and points to a JSON null.
  EXPECT_EQ(store->get("absent"), nullptr);
  EXPECT_FALSE(store->has("absent"));
}

TEST(FileStore, UnflushedChangesStayOffTheDevice) {
  TempDir dir;
  FileStoreProvider provider(dir.path(), {});
  auto store = provider.open("Vellmoor_02");
  store->set("Score", 7);
  ASSERT_TRUE(store->flush());
  store->set("Score", 14);
  // Letting go of the store does not save it, so the 14 is lost and the flushed 7 remains.
  store.reset();
  // A fresh provider cannot hand back a store still in memory. It is a temporary that ends with
  // this statement, so the store has to work without it.
  auto reopened = FileStoreProvider(dir.path(), {}).open("Vellmoor_02");
  EXPECT_EQ(*reopened->get("Score"), 7);
}

TEST(FileStore, OpeningANameStillHeldGivesTheSameStore) {
  TempDir dir;
  FileStoreProvider provider(dir.path(), {});
  auto a = provider.open("Vellmoor_01");
  a->set("Score", 70);
  auto b = provider.open("Vellmoor_01");
  // Sharing one store keeps two holders of a name from overwriting each other's changes.
  EXPECT_EQ(a.get(), b.get());
  EXPECT_NE(provider.open("Vellmoor_02").get(), a.get());
}

TEST(FileStore, ClearRemovesTheRecordFromTheDevice) {
  TempDir dir;
  FileStoreProvider provider(dir.path(), {});
  auto store = provider.open("Vellmoor_03");
  store->set("TIMECNT", 470);
  ASSERT_TRUE(store->flush());
  ASSERT_TRUE(test::read_bytes(provider.path_of("Vellmoor_03")).size() > 0);
  store->clear();
  EXPECT_EQ(store->size(), 0u);
  // clear() removes the file at once, with no flush.
  EXPECT_TRUE(dir.entries().empty());
  store.reset();
  EXPECT_EQ(FileStoreProvider(dir.path(), {}).open("Vellmoor_03")->size(), 0u);
}

TEST(FileStore, AWriteLeavesOnlyTheRecordInTheLayoutOfItsFormat) {
  TempDir dir;
  // None of these directories exists yet; the write has to create the whole chain.
  FileStoreProvider provider(dir.path() + "/made/on/demand", {});
  auto store = provider.open("Vellmoor_01");
  store->set("GME_FRAME", 3);
  ASSERT_TRUE(store->flush());
  json doc = json::parse(read_bytes(provider.path_of("Vellmoor_01")));
  EXPECT_EQ(doc, json({{"format", 1}, {"data", {{"GME_FRAME", 3}}}}));
  // A single entry shows that the write left no temporary file behind.
  EXPECT_EQ(test::entries_of(provider.dir()), std::vector<std::string>{"Vellmoor_01.json"});
}

TEST(FileStore, ClearingAStoreNeverSavedTouchesNothingAndLogsNothing) {
  TempDir dir;
  Logged log;
  FileStoreProvider provider(dir.path() + "/not/made/yet/", log.fn());
  // The trailing slash is dropped, so joining a file name does not double it.
  EXPECT_EQ(provider.dir(), dir.path() + "/not/made/yet");
  auto store = provider.open("Vellmoor_01");
  EXPECT_EQ(store->size(), 0u);
  store->clear();
  EXPECT_TRUE(log.lines.empty()) << log.all();
  EXPECT_TRUE(dir.entries().empty());
  // An empty directory stands for the current one.
  EXPECT_EQ(FileStoreProvider("", {}).path_of("Vellmoor_01"), "./Vellmoor_01.json");
}

TEST(FileStore, RefusesNamesThatCouldChangeThePath) {
  // The names probe the rule from both sides: letters, digits, _ and - pass, up to 64 characters,
  // while 65 are refused. The length 5 keeps the NUL and the x after it inside the last name.
  const std::vector<std::string> bad{"",        "../Vellmoor_01", "a/b",     "a.json", ".",
                                     "..",      "two words",      "tab\t",   "line\n",
                                     "caf\xc3\xa9", std::string(65, 'a'), std::string("nul\0x", 5)};
  TempDir dir;
  Logged log;
  FileStoreProvider provider(dir.path(), log.fn());
  for (const auto& name : bad) {
    EXPECT_EQ(provider.open(name), nullptr) << name;
    EXPECT_FALSE(valid_store_name(name)) << name;
  }
  // Each refused open logs one line, and valid_store_name itself logs nothing.
  EXPECT_EQ(log.lines.size(), bad.size());
  EXPECT_NE(log.lines.front().find("refused"), std::string::npos);
  for (const std::string& good :
       std::vector<std::string>{"Vellmoor_01", "a", "A-b_9", std::string(64, 'z')})
    EXPECT_TRUE(valid_store_name(good)) << good;
  // Refusing a name must not create a file either.
  EXPECT_TRUE(dir.entries().empty());
}

}  // namespace
}  // namespace vm
