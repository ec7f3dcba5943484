// A save file that cannot be read is logged, kept aside byte for byte, and
// the store starts empty; the game never crashes on it and never loses it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/file_store.hpp"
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

const char kName[] = "Vellmoor_01";

// One unreadable file: its exact bytes, a label for the test trace and a piece of text the log
// must contain.
struct Damage {
  const char* what;
  std::string bytes;
  const char* fault;  // part of the logged reason
};

std::vector<Damage> damages() {
  // The garbage row passes an explicit length because its first byte is zero, which would
  // otherwise end the text at once. In the UTF-8 row, \xc3 announces a second byte that \x28
  // cannot be.
  return {
      {"empty file", "", "empty"},
      {"truncated JSON", R"({"format":1,"data":{"Score":7)", "not valid JSON"},
      {"a list", R"([1,2,3])", "JSON array, not an object"},
      {"a bare text", R"("hello")", "JSON string, not an object"},
      {"no envelope", R"({"Score":7})", "\"format\" number is missing"},
      {"later format", R"({"format":2,"data":{}})", "this version reads only 1"},
      {"format as text", R"({"format":"1","data":{}})", "\"format\" number is missing"},
      {"no data", R"({"format":1})", "\"data\" member is missing"},
      {"data a list", R"({"format":1,"data":[1]})", "\"data\" is a array"},
      {"binary garbage", std::string("\x00\xff\x13\x89PNG\r\n\x1a\n", 10), "not valid JSON"},
      {"bad UTF-8 in a text", "{\"format\":1,\"data\":{\"t\":\"\xc3\x28\"}}", "not valid JSON"},
      {"trailing garbage", R"({"format":1,"data":{}} x)", "not valid JSON"},
  };
}

std::vector<std::string> damaged_copies(const TempDir& dir) {
  std::vector<std::string> found;
  // rfind() with position 0 matches only at the start of the name, so this is a prefix test. What
  // follows the prefix is left open.
  for (const auto& e : dir.entries())
    if (e.rfind(std::string(kName) + ".json.damaged-", 0) == 0) found.push_back(e);
  return found;
}

TEST(StoreDamage, EachKindOfDamageIsKeptAsideAndTheStoreStartsEmpty) {
  for (const auto& d : damages()) {
    SCOPED_TRACE(d.what);
    // A new folder for each row, so the count of one copy below belongs to this row alone.
    TempDir dir;
    Logged log;
    FileStoreProvider provider(dir.path(), log.fn());
    const std::string path = provider.path_of(kName);
    write_bytes(path, d.bytes);

    auto store = provider.open(kName);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->size(), 0u);
    // The file is moved, not copied: its own name must be free again for the next save.
    EXPECT_FALSE(file_exists(path));
    auto copies = damaged_copies(dir);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(read_bytes(dir.file(copies[0])), d.bytes);
    EXPECT_TRUE(log.mentions(path)) << log.all();
    EXPECT_TRUE(log.mentions(d.fault)) << log.all();
    EXPECT_TRUE(log.mentions(copies[0])) << log.all();

    store->set("Score", 14);  // the game goes on and can save again
    EXPECT_TRUE(store->flush());
    // Saving after the damage must not set anything else aside, so there is still one copy.
    EXPECT_EQ(damaged_copies(dir).size(), 1u);
  }
}

TEST(StoreDamage, ARecordCutAtAnyByteIsDamagedNeverMisread) {
  const std::string whole =
      encode_record({{"Score", 70}, {"HIT_ID_ARR", {"", 0, 1}}, {"Text", "a"}});
  // A record that lacks only its newline is still complete JSON and would load, so the cuts are
  // made in the body alone. They run from 0, an empty file, to one byte short of the whole body.
  const std::string body = whole.substr(0, whole.size() - 1);  // without the final newline
  for (std::size_t cut = 0; cut < body.size(); ++cut) {
    TempDir dir;
    Logged log;
    FileStoreProvider provider(dir.path(), log.fn());
    write_bytes(provider.path_of(kName), body.substr(0, cut));
    ASSERT_EQ(provider.open(kName)->size(), 0u) << "cut at " << cut;
    ASSERT_EQ(damaged_copies(dir).size(), 1u) << "cut at " << cut;
  }
}

TEST(StoreDamage, TwoDamagedFilesInARowKeepBothCopies) {
  TempDir dir;
  // This provider serves only to work out the path; each pass of the loop opens the file with one
  // of its own.
  const std::string path = FileStoreProvider(dir.path(), {}).path_of(kName);
  for (const std::string bytes : {"first garbage", "second garbage"}) {
    write_bytes(path, bytes);
    FileStoreProvider provider(dir.path(), {});  // a new run of the app
    EXPECT_EQ(provider.open(kName)->size(), 0u);
  }
  auto copies = damaged_copies(dir);
  // Both files are set aside within moments of each other, so the second copy needs a name that is
  // not yet taken.
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::string> contents{read_bytes(dir.file(copies[0])),
                                    read_bytes(dir.file(copies[1]))};
  // The copies come in order of their names, which need not be the order they were made in, so the
  // contents are sorted before comparing.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST(StoreDamage, AFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  TempDir dir;
  Logged log;
  FileStoreProvider provider(dir.path(), log.fn());
  bool refuse_move = true;
  // Set before open(), because that is where the move is first tried. The hook captures
  // refuse_move by reference, so changing the variable later ends the fault without a new hook.
  provider.set_fault_hook([&](FileStep s) {
    return s == FileStep::MoveAside && refuse_move ? StepFault::Fail : StepFault::None;
  });
  const std::string path = provider.path_of(kName);
  write_bytes(path, "garbage");

  auto store = provider.open(kName);
  EXPECT_EQ(store->size(), 0u);
  EXPECT_TRUE(log.mentions("could not be moved aside")) << log.all();
  store->set("Score", 7);
  // While the unreadable file still has the save's name, flush() must fail and clear() must leave
  // it alone, or its bytes would be lost.
  EXPECT_FALSE(store->flush());
  store->clear();
  EXPECT_EQ(read_bytes(path), "garbage");

  // The store is not reopened: the next flush() tries the move again and writes only once the
  // garbage is aside. Score is set again because clear() emptied the store.
  refuse_move = false;
  store->set("Score", 7);
  EXPECT_TRUE(store->flush());
  ASSERT_EQ(damaged_copies(dir).size(), 1u);
  EXPECT_EQ(read_bytes(dir.file(damaged_copies(dir)[0])), "garbage");
  // A new provider reads the record from disk, so this does not merely see what the first store
  // holds in memory.
  EXPECT_EQ(*FileStoreProvider(dir.path(), {}).open(kName)->get("Score"), 7);
}

TEST(StoreDamage, AFolderInPlaceOfTheFileIsDamageToo) {
  TempDir dir;
  Logged log;
  FileStoreProvider provider(dir.path(), log.fn());
  // Makes a folder at the very path where the save file belongs. It is moved aside like a file,
  // which frees the name for the flush() at the end.
  ASSERT_TRUE(make_folders(provider.path_of(kName)).ok);
  auto store = provider.open(kName);
  EXPECT_EQ(store->size(), 0u);
  EXPECT_EQ(damaged_copies(dir).size(), 1u);
  EXPECT_TRUE(log.mentions(provider.path_of(kName))) << log.all();
  store->set("Score", 1);
  EXPECT_TRUE(store->flush());
}

}  // namespace
}  // namespace vm
