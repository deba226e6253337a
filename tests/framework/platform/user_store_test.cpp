#include "framework/platform/user_store.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/platform/user_files.h"
#include "support/file_mode.h"
#include "support/scoped_env.h"
#include "support/service_env.h"
#include "support/temp_dir.h"

extern char** environ;

namespace zukr::platform {
namespace {

using test::FileMode;
using test::ReadFileBytes;
using test::ScopedEnv;
using test::TempDir;
using test::WriteFileBytes;

class UserStoreTest : public ::testing::Test {
 protected:
  std::string Folder() const { return env_.Home().path() + "/Korvana Brimlo/ZUComm"; }
  std::string StoreFile() const { return Folder() + "/" + kUserStoreFileName; }

  std::string Query(const UserStore& store, const std::string& name, QueryStatus expected = QueryStatus::kOk) {
    std::string data = "stale";
    EXPECT_EQ(store.QueryValue(name, data), expected) << name;
    return data;
  }

  zukr::test::ServiceEnv env_;
};

TEST_F(UserStoreTest, ValuesRoundTripAsBinaryAndSurviveReopening) {
  const std::string binary("\x00\x01\xFF\x7F\x00 blob", 10);
  {
    auto store = UserStore::OpenForWrite();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->folder(), Folder());
    ASSERT_TRUE(store->SetValue("anna@example.se", binary));
    ASSERT_TRUE(store->SetValue("bo@example.se", "first"));
    ASSERT_TRUE(store->SetValue("bo@example.se", "second"));
    ASSERT_TRUE(store->SetValue("empty@example.se", ""));
  }
  auto store = UserStore::OpenExisting();
  ASSERT_TRUE(store);
  EXPECT_EQ(Query(*store, "anna@example.se"), binary);
  EXPECT_EQ(Query(*store, "bo@example.se"), "second");
  EXPECT_EQ(Query(*store, "empty@example.se"), "");
  EXPECT_EQ(Query(*store, "nobody@example.se", QueryStatus::kMissing), "");
}

// Names are Windows-1252 text; only letters fold, each to its own capital.
TEST_F(UserStoreTest, NamesDifferingOnlyInLetterCaseShareOneValue) {
  struct Row {
    std::string first, second;
    bool same;
  };
  const std::vector<Row> rows = {
      {"anna@example.se", "ANNA@Example.SE", true},
      {"\xC5sa \xD6"
       "berg",
       "\xE5sa \xF6"
       "berg",
       true},                                          // Åsa Öberg / åsa öberg
      {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true},  // Š Œ Ž Ÿ / š œ ž ÿ
      {"\xD7", "\xF7", false},                         // × and ÷ are no letters
      {"\xDF", "\xFF", false},                         // ß is no capital of ÿ
      {"@[\\]^", "`{|}~", false},                      // 0x20 apart, but no letters
      {"\xB5", "\xD5", false},                         // µ
      {"kim", "kim ", false},
  };
  auto store = UserStore::OpenForWrite();
  ASSERT_TRUE(store);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string prefix = std::to_string(i) + "-";
    ASSERT_TRUE(store->SetValue(prefix + rows[i].first, "from first"));
    ASSERT_TRUE(store->SetValue(prefix + rows[i].second, "from second"));
    EXPECT_EQ(Query(*store, prefix + rows[i].first), rows[i].same ? "from second" : "from first") << "row " << i;
    EXPECT_EQ(Query(*store, prefix + rows[i].second), "from second") << "row " << i;
  }
  EXPECT_TRUE(store->DeleteValue("0-ANNA@EXAMPLE.SE"));
  Query(*store, "0-anna@example.se", QueryStatus::kMissing);
}

TEST_F(UserStoreTest, QueryRespectsTheCallersLimit) {
  struct Row {
    std::size_t size, limit;
    QueryStatus expected;
  };
  const std::vector<Row> rows = {
      {kDefaultQueryLimit, kDefaultQueryLimit, QueryStatus::kOk},
      {kDefaultQueryLimit + 1, kDefaultQueryLimit, QueryStatus::kTooLarge},
      {0, kDefaultQueryLimit, QueryStatus::kOk},
      {10, 10, QueryStatus::kOk},
      {11, 10, QueryStatus::kTooLarge},
      {1, 0, QueryStatus::kTooLarge},
  };
  auto store = UserStore::OpenForWrite();
  ASSERT_TRUE(store);
  EXPECT_EQ(kDefaultQueryLimit, 1024u);
  for (const Row& row : rows) {
    const std::string value(row.size, 'v');
    ASSERT_TRUE(store->SetValue("user", value));
    std::string data = "stale";
    EXPECT_EQ(store->QueryValue("user", data, row.limit), row.expected) << row.size << " in " << row.limit;
    EXPECT_EQ(data, row.expected == QueryStatus::kOk ? value : "") << row.size << " in " << row.limit;
  }
}

TEST_F(UserStoreTest, StoreExistsOnceCreatedAndDeleteTellsWhetherAValueWent) {
  EXPECT_FALSE(UserStore::OpenExisting());
  EXPECT_FALSE(test::FileExists(env_.Home().file("Korvana Brimlo")));  // looking creates nothing

  ASSERT_TRUE(UserStore::OpenForWrite());
  auto store = UserStore::OpenExisting();  // a created store exists even without values
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->DeleteValue("nobody"));
  ASSERT_TRUE(store->SetValue("kim", "x"));
  ASSERT_TRUE(store->SetValue("lo", "y"));
  EXPECT_TRUE(store->DeleteValue("KIM"));
  Query(*store, "kim", QueryStatus::kMissing);
  EXPECT_FALSE(store->DeleteValue("kim"));
  EXPECT_EQ(Query(*store, "lo"), "y");

  std::filesystem::remove(StoreFile());
  EXPECT_FALSE(store->DeleteValue("lo"));
  Query(*store, "lo", QueryStatus::kMissing);
}

TEST_F(UserStoreTest, FolderChainAndFilesArePrivateWhateverTheUmask) {
  test::ScopedUmask umask(0);
  ScopedEnv deeper("XDG_CONFIG_HOME", env_.Home().file("made/here"));
  auto store = UserStore::OpenForWrite();
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->SetValue("kim", "x"));

  const std::string folder = env_.Home().file("made/here/Korvana Brimlo/ZUComm");
  for (const std::string& dir : {env_.Home().file("made"), env_.Home().file("made/here"),
                                 env_.Home().file("made/here/Korvana Brimlo"), folder}) {
    EXPECT_EQ(FileMode(dir), 0700) << dir;
  }
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
    EXPECT_EQ(FileMode(entry.path().string()), 0600) << entry.path();
  }
  // No temporary file is left behind.
  EXPECT_EQ(names, (std::set<std::string>{kUserStoreFileName, kUserStoreLockFileName}));
}

TEST_F(UserStoreTest, FolderComesFromTheEnvironment) {
  struct Row {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const std::string suffix = "/Korvana Brimlo/ZUComm";
  const std::vector<Row> rows = {
      {"/cfg", "/home/kim", "/cfg" + suffix},
      {"/cfg/", "/home/kim", "/cfg" + suffix},
      {nullptr, "/home/kim", "/home/kim/.config" + suffix},
      {"", "/home/kim/", "/home/kim/.config" + suffix},
      {"relative/cfg", "/home/kim", "/home/kim/.config" + suffix},  // relative values are ignored
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  for (const Row& row : rows) {
    ScopedEnv xdg("XDG_CONFIG_HOME", row.xdg);
    ScopedEnv home("HOME", row.home);
    EXPECT_EQ(UserConfigFolder(), row.expected) << (row.xdg ? row.xdg : "(unset)");
  }
  ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
  ScopedEnv home("HOME", nullptr);
  EXPECT_FALSE(UserStore::OpenForWrite());
  EXPECT_FALSE(UserStore::OpenExisting());
}

// The file's own layout: "ZUVS", version, count (u32 LE each), then per entry
// name length, name, data length, data.
TEST_F(UserStoreTest, DamagedStoreGivesReadFailuresAndIsNeverReplaced) {
  auto put32 = [](std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
  };
  struct Row {
    const char* what;
    std::function<std::string(std::string)> damage;
  };
  const std::vector<Row> rows = {
      {"empty file", [](std::string) { return std::string(); }},
      {"foreign text", [](std::string) { return std::string("[SOFTWARE]\r\nxa=1\r\n"); }},
      {"other magic",
       [](std::string s) {
         s[0] = 'X';
         return s;
       }},
      {"newer version",
       [&](std::string s) {
         put32(s, 4, 2);
         return s;
       }},
      {"cut inside an entry", [](std::string s) { return s.substr(0, s.size() - 3); }},
      {"cut inside the header", [](std::string s) { return s.substr(0, 10); }},
      {"trailing byte", [](std::string s) { return s + '\0'; }},
      {"count too high",
       [&](std::string s) {
         put32(s, 8, 3);
         return s;
       }},
      {"count too low",
       [&](std::string s) {
         put32(s, 8, 1);
         return s;
       }},
      {"huge count",
       [&](std::string s) {
         put32(s, 8, 0xFFFFFFFFu);
         return s;
       }},
      {"name length past the end",
       [&](std::string s) {
         put32(s, 12, 0xFFFFFFF0u);
         return s;
       }},
      {"one name twice in other case", [](std::string s) { return s.replace(s.rfind("xb"), 2, "XA"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::filesystem::remove_all(Folder());
    auto store = UserStore::OpenForWrite();
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetValue("xa", "value a"));
    ASSERT_TRUE(store->SetValue("xb", "value b"));
    const std::string damaged = row.damage(ReadFileBytes(StoreFile()));
    WriteFileBytes(StoreFile(), damaged);

    Query(*store, "xa", QueryStatus::kDamaged);
    Query(*store, "new", QueryStatus::kDamaged);
    EXPECT_TRUE(UserStore::OpenExisting());
    EXPECT_FALSE(UserStore::OpenForWrite());
    EXPECT_FALSE(store->SetValue("new", "value"));
    EXPECT_FALSE(store->DeleteValue("xa"));
    EXPECT_EQ(ReadFileBytes(StoreFile()), damaged);
  }
}

TEST_F(UserStoreTest, UnreadableStoreGivesReadFailuresAndIsNeverReplaced) {
  auto store = UserStore::OpenForWrite();
  ASSERT_TRUE(store);
  std::filesystem::remove(StoreFile());
  std::filesystem::create_directory(StoreFile());  // unreadable as a file, even for root

  Query(*store, "xa", QueryStatus::kDamaged);
  EXPECT_TRUE(UserStore::OpenExisting());
  EXPECT_FALSE(UserStore::OpenForWrite());
  EXPECT_FALSE(store->SetValue("xa", "value"));
  EXPECT_FALSE(store->DeleteValue("xa"));
  EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
}

void ExpectAllWritten(const UserStore& store, const std::vector<std::string>& prefixes, int count) {
  for (const std::string& prefix : prefixes) {
    for (int i = 0; i < count; ++i) {
      std::string name = prefix + std::to_string(i), data;
      ASSERT_EQ(store.QueryValue(name, data), QueryStatus::kOk) << name;
      EXPECT_EQ(data, "value of " + name);
    }
  }
}

TEST_F(UserStoreTest, ThreadsWritingAtOnceLoseNothing) {
  constexpr int kCount = 40;
  const std::vector<std::string> prefixes = {"t0-", "t1-", "t2-", "t3-"};
  auto store = UserStore::OpenForWrite();
  ASSERT_TRUE(store);
  std::vector<std::thread> threads;
  std::vector<int> failures(prefixes.size(), 0);
  for (std::size_t t = 0; t < prefixes.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kCount; ++i) {
        std::string name = prefixes[t] + std::to_string(i);
        if (!store->SetValue(name, "value of " + name)) ++failures[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(prefixes.size(), 0));
  ExpectAllWritten(*store, prefixes, kCount);
}

TEST_F(UserStoreTest, ProcessesWritingAtOnceLoseNothing) {
  constexpr int kCount = 100;
  const std::vector<std::string> prefixes = {"first-", "second-"};
  const std::string helper = std::string(ZUKR_TEST_BIN_DIR) + "/user_store_helper";
  const std::string go = env_.Home().file("go");
  std::vector<pid_t> pids;
  for (const std::string& prefix : prefixes) {
    std::vector<std::string> args = {helper, env_.Home().path(), prefix, std::to_string(kCount), go};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, helper.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    pids.push_back(pid);
  }
  WriteFileBytes(go, "");
  for (pid_t pid : pids) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  auto store = UserStore::OpenExisting();
  ASSERT_TRUE(store);
  ExpectAllWritten(*store, prefixes, kCount);
}

}  // namespace
}  // namespace zukr::platform
