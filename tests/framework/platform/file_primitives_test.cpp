#include "framework/platform/file_primitives.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "support/file_mode.h"
#include "support/temp_dir.h"

namespace zukr::platform {
namespace {

using test::FileMode;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

std::size_t EntriesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(ReadWholeFile, OkMissingOrFailed) {
  TempDir dir;
  WriteFileBytes(dir.file("ten"), "0123456789");
  struct Case {
    std::string path;
    std::size_t limit;
    FileReadResult result;
    const char* bytes;
  };
  const Case cases[] = {
      {dir.file("ten"), 10, FileReadResult::kOk, "0123456789"},
      {dir.file("ten"), 9, FileReadResult::kFailed, ""},  // more than the limit
      {dir.file("none"), 10, FileReadResult::kMissing, ""},
      {dir.path(), 10, FileReadResult::kFailed, ""},  // no regular file
  };
  for (const Case& c : cases) {
    std::string bytes = "left over";
    EXPECT_EQ(ReadWholeFile(c.path, c.limit, bytes), c.result) << c.path << " " << c.limit;
    EXPECT_EQ(bytes, c.bytes);
  }
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(dir.file("ten"), bytes), FileReadResult::kOk);
  EXPECT_EQ(bytes, "0123456789");
}

TEST(ReplaceFileWith, WritesWholeWithTheModeAndLeavesNoTemporary) {
  TempDir dir;
  const std::string path = dir.file("data");
  ASSERT_TRUE(ReplaceFileWith(path, "first", 0640));
  EXPECT_EQ(ReadFileBytes(path), "first");
  EXPECT_EQ(FileMode(path), 0640);
  ASSERT_TRUE(ReplaceFileWith(path, "second, longer", 0600, nullptr, true));
  EXPECT_EQ(ReadFileBytes(path), "second, longer");
  EXPECT_EQ(FileMode(path), 0600);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);

  EXPECT_FALSE(ReplaceFileWith(dir.file("no/such/folder/data"), "x", 0600));
  // A folder in the way of the rename: the temporary goes again.
  std::filesystem::create_directory(dir.file("folder"));
  WriteFileBytes(dir.file("folder/inside"), "keeps the folder non-empty");
  EXPECT_FALSE(ReplaceFileWith(dir.file("folder"), "x", 0600));
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// Whatever has the target's name (a file, a link, even a dangling one) stays as it is; only the
// call's own temporary goes.
TEST(StreamingFile, PublishingOnlyNewNeverTouchesWhatHasTheName) {
  TempDir dir;
  WriteFileBytes(dir.file("taken"), "old");
  ASSERT_EQ(::symlink("missing", dir.file("dangling").c_str()), 0);
  for (const char* name : {"taken", "dangling"}) {
    SCOPED_TRACE(name);
    StreamingFile file;
    ASSERT_TRUE(file.Open(dir.file(name), 0640));
    ASSERT_TRUE(file.Write("new", 3));
    errno = 0;
    EXPECT_FALSE(file.Publish(StreamingFile::Naming::kOnlyNew));
    EXPECT_EQ(errno, EEXIST);
  }
  EXPECT_EQ(ReadFileBytes(dir.file("taken")), "old");
  std::error_code ec;
  EXPECT_EQ(std::filesystem::read_symlink(dir.file("dangling"), ec), "missing");
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
  EXPECT_EQ(EntriesIn(dir.path()), 2u);

  // A free name: the whole file with its mode, and no temporary beside it.
  StreamingFile file;
  ASSERT_TRUE(file.Open(dir.file("free"), 0640));
  ASSERT_TRUE(file.Write("first ", 6));
  ASSERT_TRUE(file.Write("second", 6));
  EXPECT_FALSE(std::filesystem::exists(dir.file("free")));
  ASSERT_TRUE(file.Publish(StreamingFile::Naming::kOnlyNew));
  EXPECT_EQ(ReadFileBytes(dir.file("free")), "first second");
  EXPECT_EQ(FileMode(dir.file("free")), 0640);
  EXPECT_EQ(EntriesIn(dir.path()), 3u);
}

TEST(ProcessUmask, ReadsTheMaskWithoutChangingIt) {
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}, mode_t{027}}) {
    test::ScopedUmask scoped(mask);
    EXPECT_EQ(ProcessUmask(01), mask);
    EXPECT_EQ(ProcessUmask(01), mask);  // still the same: reading set nothing
  }
}

// Whether another open file description could take the lock on path now.
bool LockableFromOutside(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

TEST(FileLock, HoldsOutOthersAndFollowsAReplacedLockFile) {
  TempDir dir;
  const std::string path = dir.file("x.lock");
  FileLock first;
  ASSERT_TRUE(first.Acquire(path, 0600));
  EXPECT_TRUE(first.Held());
  EXPECT_FALSE(LockableFromOutside(path));

  // A second lock waits; meanwhile the lock file is replaced, then the first is let go.
  bool secondHeld = false;
  std::thread second([&] {
    FileLock lock;
    secondHeld = lock.Acquire(path, 0600);
    // Whatever it waited on, it now holds the file that stands at the path.
    EXPECT_FALSE(LockableFromOutside(path));
  });
  WriteFileBytes(dir.file("new"), "");
  ASSERT_EQ(std::rename(dir.file("new").c_str(), path.c_str()), 0);
  first.Release();
  EXPECT_FALSE(first.Held());
  second.join();
  EXPECT_TRUE(secondHeld);
  EXPECT_TRUE(LockableFromOutside(path));

  FileLock refused;
  EXPECT_FALSE(refused.Acquire(dir.file("no/such/folder/x.lock"), 0600));
  EXPECT_FALSE(refused.Held());
}

}  // namespace
}  // namespace zukr::platform
