// A save that fails or is cut short at any step leaves the last good record
// readable: the old one, or the new one once it has fully replaced it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desktop/file_store.hpp"
#include "services/log_capture.hpp"
#include "services/test_files.hpp"

namespace vm {
namespace {

using test::Logged;
using test::TempDir;

const char kName[] = "Vellmoor_02";

// Writes Score 7 durably, then tries to save Score 14 with `fault` at `step`.
struct Attempt {
  // The folder and the log outlive the constructor, while its provider and store do not. Only what
  // reached the disk is left for score_after_restart().
  TempDir dir;
  Logged log;
  bool flushed = false;

  Attempt(FileStep step, StepFault fault) {
    FileStoreProvider provider(dir.path(), log.fn());
    auto store = provider.open(kName);
    store->set("Score", 7);
    // Throws because ASSERT_TRUE returns from the function on failure, which cannot be used in a
    // constructor.
    if (!store->flush()) throw std::runtime_error("first save failed");
    // Set only after the first save, so the fault can hit nothing but the save of 14. Step and
    // fault are captured by value.
    provider.set_fault_hook([=](FileStep s) { return s == step ? fault : StepFault::None; });
    store->set("Score", 14);
    flushed = store->flush();
  }
  std::string path() const { return dir.file(std::string(kName) + ".json"); }
  std::string tmp() const { return path() + ".tmp"; }
  // Opens the folder with a new provider, as a new run would. It writes to the same log, so
  // messages from this open can be checked as well.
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
    // A failed flush does not always mean the old record is still there: in the SyncFolder row it
    // reports failure although 14 is already in place.
    EXPECT_FALSE(a.flushed);
    EXPECT_TRUE(a.log.mentions("could not save " + a.path())) << a.log.all();
    EXPECT_TRUE(a.log.mentions(file_step_name(row.step))) << a.log.all();
    // Checked before the restart, because reopening the store drops a leftover temporary file and
    // would hide a missing cleanup.
    EXPECT_FALSE(file_exists(a.tmp()));
    EXPECT_EQ(a.score_after_restart(), row.score_after);
  }
}

TEST(StoreWriteFault, ACrashBeforeTheRenameLeavesTheOldRecordAndTheTornFileIsDropped) {
  // SyncFolder is left out because it comes after the rename, when the new record has already
  // replaced the old one.
  for (FileStep step : {FileStep::Write, FileStep::SyncFile, FileStep::Rename}) {
    SCOPED_TRACE(file_step_name(step));
    Attempt a(step, StepFault::Crash);
    EXPECT_FALSE(a.flushed);
    // Unlike a failed step, a crash gets no cleanup, so the temporary file is still there. It goes
    // when score_after_restart() reopens the store, hence the order of these checks.
    EXPECT_TRUE(file_exists(a.tmp()));
    EXPECT_EQ(a.score_after_restart(), 7);
    EXPECT_FALSE(file_exists(a.tmp()));
    EXPECT_TRUE(a.log.mentions(a.tmp())) << a.log.all();
    EXPECT_EQ(a.dir.entries(), std::vector<std::string>{std::string(kName) + ".json"});
  }
}

TEST(StoreWriteFault, AFailedClearIsLoggedAndTheStoreIsEmptyInMemory) {
  TempDir dir;
  Logged log;
  FileStoreProvider provider(dir.path(), log.fn());
  auto store = provider.open(kName);
  store->set("Score", 7);
  ASSERT_TRUE(store->flush());
  // Set after the flush, so there is a record on disk whose removal can fail.
  provider.set_fault_hook(
      [](FileStep s) { return s == FileStep::Remove ? StepFault::Fail : StepFault::None; });
  store->clear();
  EXPECT_EQ(store->size(), 0u);
  EXPECT_TRUE(log.mentions("could not clear " + provider.path_of(kName))) << log.all();
}

}  // namespace
}  // namespace vm
