// A save that fails or is cut short at any step leaves the last good record
// readable: the old one, or the new one once it has fully replaced it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/file_store.hpp"
#include "platform/desktop/record_codec.hpp"
#include "services/log_capture.hpp"
#include "services/test_files.hpp"

namespace vm {
namespace {

using test::Logged;
using test::TempDir;

const char kName[] = "Vellmoor_02";

// Writes Score 7 durably, then tries to save Score 14 with `fault` at `step`.
struct Attempt {
  TempDir dir;
  Logged log;
  bool flushed = false;

  Attempt(FileStep step, StepFault fault) {
    FileStoreProvider provider(dir.path(), log.fn());
    auto store = provider.open(kName);
    store->set("Score", 7);
    if (!store->flush()) throw std::runtime_error("first save failed");
    provider.set_fault_hook([=](FileStep s) { return s == step ? fault : StepFault::None; });
    store->set("Score", 14);
    flushed = store->flush();
  }
  std::string path() const { return dir.file(std::string(kName) + ".json"); }
  // The temporary files beside the record (each write makes its own).
  std::vector<std::string> temps() const {
    std::vector<std::string> found;
    for (const auto& e : dir.entries())
      if (e.rfind(std::string(kName) + ".json.tmp", 0) == 0) found.push_back(dir.file(e));
    return found;
  }
  int score_after_restart() {
    auto store = FileStoreProvider(dir.path(), log.fn()).open(kName);
    return store->get("Score")->get<int>();
  }
};

TEST(StoreWriteFault, AFailedStepReportsFailureAndLeavesNoTemporaryFile) {
  struct Row {
    FileStep step;
    int score_after;  // the folder sync comes after the rename has replaced the file
  };
  const std::vector<Row> rows{{FileStep::OpenTemp, 7},
                              {FileStep::Write, 7},
                              {FileStep::SyncFile, 7},
                              {FileStep::Rename, 7},
                              {FileStep::SyncFolder, 14}};
  for (const auto& row : rows) {
    SCOPED_TRACE(file_step_name(row.step));
    Attempt a(row.step, StepFault::Fail);
    EXPECT_FALSE(a.flushed);
    EXPECT_TRUE(a.log.mentions("could not save " + a.path())) << a.log.all();
    EXPECT_TRUE(a.log.mentions(file_step_name(row.step))) << a.log.all();
    EXPECT_TRUE(a.temps().empty());
    EXPECT_EQ(a.score_after_restart(), row.score_after);
  }
}

TEST(StoreWriteFault, ACrashBeforeTheRenameLeavesTheOldRecordAndTheTornFileIsDropped) {
  for (FileStep step : {FileStep::Write, FileStep::SyncFile, FileStep::Rename}) {
    SCOPED_TRACE(file_step_name(step));
    Attempt a(step, StepFault::Crash);
    EXPECT_FALSE(a.flushed);
    const std::vector<std::string> left = a.temps();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(a.score_after_restart(), 7);
    EXPECT_TRUE(a.temps().empty());
    EXPECT_TRUE(a.log.mentions(left[0])) << a.log.all();
    EXPECT_EQ(a.dir.entries(), std::vector<std::string>{std::string(kName) + ".json"});
  }
}

// Whatever lies in the folder under a temporary file's name (an older
// build's fixed "<name>.json.tmp", a folder someone made there) stops no
// save; leftover files are dropped, anything else is left alone.
TEST(StoreWriteFault, LeftoversInTheFolderNeverStopASave) {
  TempDir dir;
  Logged log;
  const std::string path = dir.file(std::string(kName) + ".json");
  test::write_bytes(path + ".tmp", "half a rec");
  test::write_bytes(path + ".tmp-AbC123", "");
  ASSERT_TRUE(make_folders(path + ".tmp-folder").ok);
  FileStoreProvider provider(dir.path(), log.fn());
  auto store = provider.open(kName);
  EXPECT_FALSE(file_exists(path + ".tmp"));
  EXPECT_FALSE(file_exists(path + ".tmp-AbC123"));
  EXPECT_TRUE(log.mentions("removed " + path + ".tmp,")) << log.all();
  EXPECT_FALSE(log.mentions(path + ".tmp-folder")) << log.all();
  for (int score : {7, 14}) {
    store->set("Score", score);
    EXPECT_TRUE(store->flush()) << log.all();
  }
  EXPECT_EQ(FileStoreProvider(dir.path(), {}).open(kName)->get("Score")->get<int>(), 14);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{std::string(kName) + ".json", std::string(kName) + ".json.tmp-folder"}));
}

// Two writers at once (two copies of the game, say) never write into each
// other's temporary file, so whatever a reader finds is one whole record.
TEST(StoreWriteFault, TwoWritersAtOnceLeaveOnlyWholeRecords) {
  TempDir dir;
  const std::string path = dir.file(std::string(kName) + ".json");
  constexpr int kWrites = 400;
  std::vector<pid_t> writers;
  for (int w = 0; w < 2; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < kWrites; ++i) {
        const std::string text = std::string(200 + 40 * w, static_cast<char>('a' + w)) + std::to_string(i);
        if (!write_file_durably(path, encode_record({{"Writer", w}, {"Text", text}})).ok) ++failures;
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  int reads = 0, whole = 0;
  std::vector<int> exit_codes;
  while (exit_codes.size() < writers.size()) {
    for (pid_t& pid : writers) {
      int status = 0;
      if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
        exit_codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        pid = 0;
      }
    }
    if (!file_exists(path)) continue;  // before the first write
    ++reads;
    if (decode_record(test::read_bytes(path)).data) ++whole;
  }
  EXPECT_EQ(exit_codes, (std::vector<int>{0, 0})) << "a writer saw a save fail";
  EXPECT_GT(reads, 0);
  EXPECT_EQ(whole, reads);
  EXPECT_TRUE(decode_record(test::read_bytes(path)).data);
}

TEST(StoreWriteFault, AFailedClearIsLoggedAndTheStoreIsEmptyInMemory) {
  TempDir dir;
  Logged log;
  FileStoreProvider provider(dir.path(), log.fn());
  auto store = provider.open(kName);
  store->set("Score", 7);
  ASSERT_TRUE(store->flush());
  provider.set_fault_hook(
      [](FileStep s) { return s == FileStep::Remove ? StepFault::Fail : StepFault::None; });
  store->clear();
  EXPECT_EQ(store->size(), 0u);
  EXPECT_TRUE(log.mentions("could not clear " + provider.path_of(kName))) << log.all();
}

}  // namespace
}  // namespace vm
