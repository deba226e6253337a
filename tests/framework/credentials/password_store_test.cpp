// Remembered passwords: the operations' user-data bases, the process-wide cache
// and the per-user store as later processes see it.
#include "framework/credentials/password_store.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ZUKRComm.h"
#include "framework/platform/data_protection.h"
#include "framework/platform/user_store.h"
#include "framework/settings/log.h"
#include "support/file_mode.h"
#include "support/scoped_env.h"
#include "support/service_env.h"
#include "support/temp_dir.h"

// Given to posix_spawn so that the helper inherits this process's environment; POSIX leaves the
// declaration to the program.
extern char** environ;

namespace {

using zukr::platform::kProtectionKeyFileName;
using zukr::platform::kUserStoreFileName;
using zukr::platform::UserStore;
using zukr::test::FileMode;
using zukr::test::ReadFileBytes;
using zukr::test::ScopedEnv;
using zukr::test::TempDir;
using zukr::test::WriteFileBytes;

// The log file is Windows-1252.
const char kCannotOpenKey[] = "Kunde inte skapa/\xF6ppna registernyckel";
// Logged when the store opens but refuses the value; a store that cannot be opened for a password
// to remember gives kCannotOpenKey instead.
const char kCannotWrite[] = "Kunde inte skriva till registret";
// Logged both for a user without a value in the store and for a store too damaged to open. Where
// no store exists yet, nothing is logged.
const char kCannotDelete[] = "Kunde inte radera i registret";
// Stands for a folder in the place of a file: unreadable as a file, even for root.
const char kUnreadable[] = "<folder>";

// An operation that records the password its _Call was given.
template <class Base>
class LoginOperation : public Base {
 public:
  // What _Call returns when the login is not refused. The base may still turn it into another
  // code: 404 comes out of Call() as 985, by way of _ReInitBaseUri below, while 500 comes out
  // unchanged.
  int callResult = 0;
  // Counts how often _Call was reached, which tells a call stopped for a missing input from one
  // that ran and failed.
  int calls = 0;
  // Written only by _Call, so it stays empty on a new operation that is stopped earlier. That is
  // why the expected results pair 997 with "".
  std::string password;
  // Answers like a server that refuses the login with a plain 401.
  bool refuseLogin = false;

  // Gives the address held by the operation and not a copy, so that tests can compare ownership as
  // well as content. It can be null and is checked before use.
  const std::string* Protected() const { return this->protectedPassword.get(); }

 protected:
  int _Call() override {
    ++calls;
    password = zukr::UnprotectPassword(*this->protectedPassword);
    if (refuseLogin) {
      this->httpStatus = 401;
      this->_AssignMember(this->reasonPhrase, "Unauthorized");
      return this->ReasonToError();
    }
    return callResult;
  }
  // A fixed code in place of a new base URL shows that the base took this route.
  int _ReInitBaseUri(int) override { return 985; }
};

using UserOperation = LoginOperation<ZUKRUsesUserData>;
using CredentialsOperation = LoginOperation<ZUKRUsesCredentials>;

// Codes from an operation are passed on as they are; -1 is used by CallInNextProcess for trouble
// with the helper process itself.
struct CallResult {
  int code;
  std::string password;
  bool operator==(const CallResult& other) const { return code == other.code && password == other.password; }
};

// GoogleTest picks this up for failed comparisons, so the message shows the code and the password
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const CallResult& result) {
  return out << "{" << result.code << ", \"" << result.password << "\"}";
}

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (const char ch : bytes) {
    // Where char is signed, 0xF6 would be -10 and its shift a negative index. As unsigned it gives
    // 15 and 6, which is "f6".
    const unsigned char c = static_cast<unsigned char>(ch);
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Gives the tests three views of a password: the operation that set it, a new operation in this
// process (CallAs), which can use the cache, and a helper process (CallInNextProcess), which has
// only the files. The cache belongs to the process and outlives a test, so it is emptied both
// before and after each one.
class PasswordStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearCache(); }

  void TearDown() override {
    // Whatever a test did, neither a password nor a protected form of one reached the log.
    const std::string log = ReadFileBytes(zukr::LogFilePath());
    {
      // The block releases the lock before ClearCache takes the same mutex again; std::mutex is
      // not recursive, so holding it here would hang the test.
      std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
      for (const auto& entry : zukr::passwordCache) blobs_.push_back(entry.blob);
    }
    for (const std::string& secret : secrets_) EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    for (const std::string& blob : blobs_) {
      // An empty string is found at position 0 of any log, so it would fail the check without
      // meaning anything.
      if (blob.empty()) continue;
      EXPECT_EQ(log.find(blob), std::string::npos) << "blob in the log";
      EXPECT_EQ(log.find(Hex(blob)), std::string::npos) << "blob in the log";
    }
    ClearCache();
  }

  static void ClearCache() {
    std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
    zukr::passwordCache.clear();
  }

  // A password of the test; TearDown makes sure it never shows in the log.
  const char* Secret(const std::string& password) {
    secrets_.push_back(password);
    return secrets_.back().c_str();
  }

  std::string Folder() const { return env_.Home().path() + "/Korvana Brimlo/ZUComm"; }
  std::string StoreFile() const { return Folder() + "/" + kUserStoreFileName; }
  std::string KeyFile() const { return Folder() + "/" + kProtectionKeyFileName; }

  // The operation is gone when this returns, so what later calls find comes from the cache or the
  // store.
  bool Remember(const std::string& user, const char* password) {
    UserOperation op;
    op.SetUsername(user.c_str());
    return op.SetPassword(password, true);
  }

  // Uses a new operation that has no password of its own, so the one it reports was looked up
  // during this call.
  CallResult CallAs(const std::string& user) {
    UserOperation op;
    op.SetUsername(user.c_str());
    int code = op.Call();
    return {code, op.password};
  }

  // The same call in a later process of the same user.
  CallResult CallInNextProcess(const std::string& user) {
    const std::string helper = std::string(ZUKR_TEST_BIN_DIR) + "/password_store_helper";
    std::vector<std::string> args = {helper, env_.Home().path(), user};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the helper has
    // been started.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return {-1, "pipe failed"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, and the child drops its copy
    // of the read end.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    // read() reports the end only when no write end is open, which is why this process closed its
    // own first. Reading before waitpid also keeps a helper with much output from blocking on a
    // full pipe.
    while (spawned == 0 && (got = ::read(out[0], buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(got));
    ::close(out[0]);
    if (spawned != 0) return {-1, "spawn failed"};
    int status = 0;
    // The helper exits with 0 even when its operation fails, since that code is in its output.
    // Another exit status means wrong arguments or a crash.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return {-1, "helper failed"};
    }
    // "997\n" becomes {997, ""} and "0\nkept-password" becomes {0, "kept-password"}. Only the
    // first line end separates, so a password may hold further ones.
    const std::size_t lineEnd = text.find('\n');
    if (lineEnd == std::string::npos) return {-1, text};
    return {std::stoi(text.substr(0, lineEnd)), text.substr(lineEnd + 1)};
  }

  // "context;message" of every log line, without date and time.
  std::vector<std::string> LogEntries() const {
    std::vector<std::string> entries;
    std::istringstream in(ReadFileBytes(zukr::LogFilePath()));
    std::string line;
    while (std::getline(in, line)) {
      std::size_t first = line.find(';');
      // For "date;time;context;message" the text after the second semicolon is kept. A line with
      // fewer semicolons is kept whole, so that it shows up in the comparison.
      std::size_t second = first == std::string::npos ? first : line.find(';', first + 1);
      entries.push_back(second == std::string::npos ? line : line.substr(second + 1));
    }
    return entries;
  }

  static std::string Entry(const char* context, const char* message) { return std::string(context) + ";" + message; }

  // Gives the protected bytes as they lie in the store, or "" both when there is no store and when
  // the user has no value. What it reads joins the blobs that TearDown looks for in the log.
  std::string StoredValue(const std::string& user) {
    auto store = UserStore::OpenExisting();
    std::string data;
    if (store) store->QueryValue(user, data, 1u << 20);
    if (!data.empty()) blobs_.push_back(data);
    return data;
  }

  std::string CachedBlob(const std::string& user) {
    std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
    const zukr::PasswordCacheEntry* entry = zukr::FindCachedPassword(user);
    // Differs from the "" that StoredValue gives for a missing value, so comparing the two cannot
    // succeed merely because both sides have nothing.
    return entry ? entry->blob : "<none>";
  }

  // Puts damaged bytes in the place of a file, or a folder for kUnreadable.
  static void Damage(const std::string& path, const std::string& bytes) {
    // The old file has to go first, because a folder cannot be made where a file stands.
    std::filesystem::remove(path);
    if (bytes == kUnreadable) {
      std::filesystem::create_directory(path);
    } else {
      WriteFileBytes(path, bytes);
    }
  }

  // The damage is still as it was made; then the good bytes are put back.
  static void ExpectDamageKeptThenMend(const std::string& path, const std::string& bytes, const std::string& good) {
    if (bytes == kUnreadable) {
      EXPECT_TRUE(std::filesystem::is_directory(path));
      // The folder must go before a file can be written in its place. remove() throws if the
      // folder is not empty, so the test also fails if something was put inside it.
      std::filesystem::remove(path);
    } else {
      EXPECT_EQ(ReadFileBytes(path), bytes);
    }
    WriteFileBytes(path, good);
  }

  // Uses the description and, by default, the entropy of the password store, so the result can
  // stand in for a stored value. The caller adds the terminating zero that belongs to the
  // protected text.
  static std::string Protect(const std::string& plain, const std::string& entropy = zukr::PasswordEntropy()) {
    std::string blob;
    EXPECT_TRUE(zukr::platform::ProtectData(plain, zukr::PasswordDescription(), entropy, blob));
    return blob;
  }

  zukr::test::ServiceEnv env_;
  // A deque keeps its elements in place when it grows, so pointers returned by Secret() stay
  // valid. In a vector, a short string would move together with its characters.
  std::deque<std::string> secrets_;
  std::vector<std::string> blobs_;
};

TEST_F(PasswordStoreTest, RememberedPasswordIsReadByTheNextProcessFromPrivateFiles) {
  // With no umask the modes checked below must come from the code that makes the files. Under a
  // umask of 077, a file asked for with 0666 would end as 0600 and hide a missing restriction.
  zukr::test::ScopedUmask openUmask(0);
  UserOperation op;
  ASSERT_TRUE(op.SetUsername("anna@example.se"));
  ASSERT_TRUE(op.SetPassword(Secret("L\xF6senord 1"), true));  // 8-bit text stays as it is

  EXPECT_EQ(CallInNextProcess("anna@example.se"), (CallResult{0, "L\xF6senord 1"}));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.password, "L\xF6senord 1");
  // The stored value is the protected form alone, never the clear text.
  EXPECT_EQ(StoredValue("anna@example.se"), CachedBlob("anna@example.se"));
  // Looks for the first word only, so that even a part of the clear text would be found.
  EXPECT_EQ(ReadFileBytes(StoreFile()).find("L\xF6senord"), std::string::npos);

  EXPECT_EQ(FileMode(env_.Home().path() + "/Korvana Brimlo"), 0700);
  EXPECT_EQ(FileMode(Folder()), 0700);
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(Folder())) {
    EXPECT_EQ(FileMode(file.path().string()), 0600) << file.path();
    ++files;
  }
  EXPECT_GE(files, 2);  // the store and the key at least
  EXPECT_TRUE(LogEntries().empty());
}

TEST_F(PasswordStoreTest, PasswordNotRememberedLivesOnlyInThisProcess) {
  // No store yet: nothing to delete and nothing logged, and no store is made.
  UserOperation bo;
  bo.SetUsername("bo@example.se");
  ASSERT_TRUE(bo.SetPassword(Secret("bo-1"), false));
  EXPECT_FALSE(zukr::test::FileExists(StoreFile()));
  EXPECT_TRUE(LogEntries().empty());
  EXPECT_EQ(bo.Call(), 0);
  EXPECT_EQ(bo.password, "bo-1");

  // A remembered password that is replaced by one not remembered is gone from the store.
  UserOperation anna;
  anna.SetUsername("anna@example.se");
  ASSERT_TRUE(anna.SetPassword(Secret("anna-remembered"), true));
  ASSERT_TRUE(anna.SetPassword(Secret("anna-for-now"), false));
  EXPECT_TRUE(LogEntries().empty());
  EXPECT_EQ(CallAs("anna@example.se"), (CallResult{0, "anna-for-now"}));
  // 997 means that no usable password was found. The helper's cache starts empty, so only the
  // store could have supplied one.
  EXPECT_EQ(CallInNextProcess("anna@example.se"), (CallResult{997, ""}));

  // With a store in place, a user without a value there still gets his password
  // for this process, and the failed deletion is logged.
  ASSERT_TRUE(bo.SetPassword(Secret("bo-2"), false));
  EXPECT_EQ(LogEntries(), std::vector<std::string>{Entry("_SetPassword", kCannotDelete)});
  EXPECT_EQ(CallAs("bo@example.se"), (CallResult{0, "bo-2"}));
  EXPECT_EQ(CallInNextProcess("bo@example.se"), (CallResult{997, ""}));
}

// A store that is in order but refuses the value (here: a name longer than a
// registry value name may be) is a plain failed write: logged, and the password
// is still kept for this process.
TEST_F(PasswordStoreTest, RefusedWriteIsLoggedAndKeepsThePasswordForThisProcess) {
  // A registry value name may have at most 16383 characters, so this one is too long by one.
  const std::string longName(16384, 'n');
  ASSERT_TRUE(Remember("kept@example.se", Secret("kept-password")));
  const std::string before = ReadFileBytes(StoreFile());
  EXPECT_TRUE(Remember(longName, Secret("long-name-password")));
  EXPECT_EQ(LogEntries(), std::vector<std::string>{Entry("_SetPassword", kCannotWrite)});
  EXPECT_EQ(CallAs(longName), (CallResult{0, "long-name-password"}));
  // The refused write must leave the file unchanged to the byte, not just readable.
  EXPECT_EQ(ReadFileBytes(StoreFile()), before);
  EXPECT_EQ(CallInNextProcess("kept@example.se"), (CallResult{0, "kept-password"}));
}

// The cache compares user names byte for byte, the store as registry value names do.
TEST_F(PasswordStoreTest, NamesDifferingInCaseShareTheStoredValueButNotTheCacheEntry) {
  // The second call overwrites the value stored by the first but adds a cache entry of its own.
  // This process then knows two passwords, while the store holds only "second".
  ASSERT_TRUE(Remember("Anna@Example.se", Secret("first")));
  ASSERT_TRUE(Remember("ANNA@EXAMPLE.SE", Secret("second")));

  EXPECT_EQ(CallAs("Anna@Example.se"), (CallResult{0, "first"}));
  EXPECT_EQ(CallAs("ANNA@EXAMPLE.SE"), (CallResult{0, "second"}));
  // Not cached under this spelling: read from the one shared stored value.
  EXPECT_EQ(CallAs("anna@example.se"), (CallResult{0, "second"}));
  // The call just made read the store, and it left no entry in the cache for this spelling.
  EXPECT_EQ(CachedBlob("anna@example.se"), "<none>");
  EXPECT_EQ(CallInNextProcess("Anna@Example.se"), (CallResult{0, "second"}));
  EXPECT_EQ(StoredValue("Anna@Example.se"), CachedBlob("ANNA@EXAMPLE.SE"));

  // Removing one spelling removes the shared stored value and that spelling's cache entry only.
  UserOperation upper;
  upper.SetUsername("ANNA@EXAMPLE.SE");
  ASSERT_TRUE(upper.RemovePassword());
  EXPECT_EQ(CallAs("ANNA@EXAMPLE.SE"), (CallResult{997, ""}));
  // Still answered from the cache, although the stored value behind both spellings is gone.
  EXPECT_EQ(CallAs("Anna@Example.se"), (CallResult{0, "first"}));
  EXPECT_EQ(CallInNextProcess("anna@example.se"), (CallResult{997, ""}));
}

TEST_F(PasswordStoreTest, FailedLoginRemovesTheStoredPassword) {
  ASSERT_TRUE(Remember("other@example.se", Secret("others-password")));
  CredentialsOperation op;
  op.SetCustomerId("556677-8899");
  op.SetUsername("anna@example.se");
  ASSERT_TRUE(op.SetPassword(Secret("wrong-password"), true));

  op.refuseLogin = true;
  EXPECT_EQ(op.Call(), 979);  // a refused login is 979, not the token's 971
  EXPECT_EQ(op.password, "wrong-password");
  // The refused login also cleared the password for this process: the second call stops before
  // _Call, so calls stays at 1.
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(op.calls, 1);
  EXPECT_EQ(CallInNextProcess("anna@example.se"), (CallResult{997, ""}));
  EXPECT_EQ(CallInNextProcess("other@example.se"), (CallResult{0, "others-password"}));
  EXPECT_TRUE(LogEntries().empty());

  // Other errors go the base's way and keep the password.
  ASSERT_TRUE(op.SetPassword(Secret("right-password"), true));
  op.refuseLogin = false;
  op.callResult = 404;
  // The 404 comes back as the 985 of _ReInitBaseUri. Neither this nor the 500 below may cost the
  // user the stored password, which the next process confirms.
  EXPECT_EQ(op.Call(), 985);
  op.callResult = 500;
  EXPECT_EQ(op.Call(), 500);
  EXPECT_EQ(CallInNextProcess("anna@example.se"), (CallResult{0, "right-password"}));
}

TEST_F(PasswordStoreTest, StoredValuesThatDoNotGiveAPasswordAre997) {
  // The zero at the end is part of what is protected, so a blob made by hand needs it too.
  const std::string good = Protect(std::string(Secret("tamper-me")) + '\0');
  std::string otherKey;
  {
    // In another config home the data is protected with another key. The block ends before the
    // store is opened, so that the rest of the test works in its own home again.
    TempDir otherHome;
    ScopedEnv otherXdg("XDG_CONFIG_HOME", otherHome.path());
    otherKey = Protect(std::string(Secret("other-key")) + '\0');
  }
  // The protected form has a fixed overhead over the password and its zero.
  const std::size_t overhead = Protect(std::string("x") + '\0').size() - 2;
  // Password, zero and overhead together make exactly 1024 bytes here. tooLong has one character
  // more and makes 1025, the first size that is refused.
  const std::string fits(1024 - overhead - 1, 'f');
  const std::string tooLong(1024 - overhead, 'l');

  // Changes a single bit of a copy. XOR with 1 always gives a different byte, so no row can end up
  // undamaged by chance.
  auto flipped = [&](std::size_t at) {
    std::string blob = good;
    blob[at] = static_cast<char>(blob[at] ^ 0x01);
    return blob;
  };
  struct Row {
    const char* user;
    std::string stored;
    CallResult expected;
  };
  // The blob of the empty-password row is sound, but holds only the zero and so counts as no
  // password. The untampered row shows that the same blob works when no bit is changed, so the 997
  // of the tampered rows comes from the damage.
  const std::vector<Row> rows = {
      {"tampered-first@x", flipped(0), {997, ""}},
      {"tampered-length@x", flipped(5), {997, ""}},
      {"tampered-middle@x", flipped(good.size() / 2), {997, ""}},
      {"tampered-last@x", flipped(good.size() - 1), {997, ""}},
      {"cut@x", good.substr(0, good.size() - 1), {997, ""}},
      {"other-key@x", otherKey, {997, ""}},
      {"other-entropy@x", Protect(std::string(Secret("entropy")) + '\0', zukr::PasswordEntropy() + "x"), {997, ""}},
      {"no-entropy@x", Protect(std::string(Secret("none")) + '\0', ""), {997, ""}},
      {"empty-password@x", Protect(std::string(1, '\0')), {997, ""}},
      {"empty-value@x", "", {997, ""}},
      {"not-a-blob@x", "plain text", {997, ""}},
      {"longest@x", Protect(fits + '\0'), {0, fits}},
      {"too-long@x", Protect(tooLong + '\0'), {997, ""}},
      {"untampered@x", good, {0, "tamper-me"}},
  };
  auto store = UserStore::OpenForWrite();
  ASSERT_TRUE(store);
  // Written straight to the store and not through SetPassword, so the cache has no entry for these
  // users and each call must read its value from the store.
  for (const Row& row : rows) ASSERT_TRUE(store->SetValue(row.user, row.stored)) << row.user;
  EXPECT_EQ(StoredValue("longest@x").size(), 1024u);
  EXPECT_EQ(StoredValue("too-long@x").size(), 1025u);
  for (const Row& row : rows) {
    // The protected forms must not reach the log either, least of all when they are refused;
    // TearDown checks them.
    blobs_.push_back(row.stored);
    EXPECT_EQ(CallAs(row.user), row.expected) << row.user;
  }
}

TEST_F(PasswordStoreTest, CachedPasswordThatNoLongerUnprotectsKeepsTheLastGoodOne) {
  UserOperation op;
  op.SetUsername("anna@example.se");
  ASSERT_TRUE(op.SetPassword(Secret("cached"), false));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_TRUE(op.Protected());
  // Copies the content, because the operation may replace what the pointer leads to during the
  // next call.
  const std::string lastGood = *op.Protected();
  {
    std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
    std::string& blob = zukr::FindCachedPassword("anna@example.se")->blob;
    // Damages the entry inside the shared cache itself, through a reference that is used only
    // under the lock.
    blob.back() = static_cast<char>(blob.back() ^ 0x80);
  }
  // The operation looks the password up again on every call, so it meets the damaged entry and
  // stops before _Call. The form it got from the first call stays in place, as checked below.
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(op.calls, 1);
  ASSERT_TRUE(op.Protected());
  EXPECT_EQ(*op.Protected(), lastGood);
}

TEST_F(PasswordStoreTest, MissingInputsAreReportedCustomerIdFirstThenUserNameThenPassword) {
  ASSERT_TRUE(Remember("known@example.se", Secret("known")));
  struct Row {
    const char* customerId;  // null: never set
    const char* user;
    int expected;
  };
  // Rows that lack several inputs fix the order of the checks: with nothing set the answer is 998,
  // and 999 appears only once there is a customer id.
  const std::vector<Row> rows = {
      {nullptr, nullptr, 998},
      {"", "known@example.se", 998},
      {nullptr, "known@example.se", 998},
      {"42", nullptr, 999},
      {"42", "", 999},
      {"42", "unknown@example.se", 997},
      {"42", "known@example.se", 0},
  };
  for (const Row& row : rows) {
    CredentialsOperation op;
    // A null in the row leaves the setter uncalled, so an input that was not set and an empty one
    // are tried separately.
    if (row.customerId) op.SetCustomerId(row.customerId);
    if (row.user) op.SetUsername(row.user);
    EXPECT_EQ(op.Call(), row.expected) << (row.customerId ? row.customerId : "-") << " " << (row.user ? row.user : "-");
    EXPECT_EQ(op.calls, row.expected == 0 ? 1 : 0);
  }
  // An operation that uses only user data asks for no customer id, so its first complaint is the
  // user name.
  UserOperation op;
  EXPECT_EQ(op.Call(), 999);
  op.SetUsername("unknown@example.se");
  EXPECT_EQ(op.Call(), 997);
  EXPECT_EQ(op.calls, 0);
}

TEST_F(PasswordStoreTest, WithoutUserNameNothingIsStoredOrRemoved) {
  UserOperation op;
  EXPECT_FALSE(op.SetPassword(Secret("nameless"), true));
  EXPECT_FALSE(op.RemovePassword());
  // Clearing the name succeeds, but it leaves the operation without a user, so the calls after it
  // fail as before.
  ASSERT_TRUE(op.SetUsername(nullptr));
  EXPECT_FALSE(op.SetPassword(Secret("nameless"), false));
  // An empty password normally means removal, and without a user name that is refused as well.
  EXPECT_FALSE(op.SetPassword("", false));
  EXPECT_FALSE(op.RemovePassword());

  // Not even the outer folder is made, so there can be no key file either.
  EXPECT_FALSE(zukr::test::FileExists(env_.Home().path() + "/Korvana Brimlo"));
  EXPECT_EQ(CachedBlob(""), "<none>");
  EXPECT_TRUE(LogEntries().empty());
}

TEST_F(PasswordStoreTest, EmptyPasswordRemovesTheStoredOne) {
  UserOperation op;
  op.SetUsername("anna@example.se");
  // The cast gives both elements the type const char*; with a bare nullptr the element type of the
  // list could not be deduced.
  for (const char* empty : {"", static_cast<const char*>(nullptr)}) {
    ASSERT_TRUE(op.SetPassword(Secret("to-be-removed"), true));
    ASSERT_EQ(op.Call(), 0);
    // Empty text wins over the request to remember: nothing is stored and the earlier value is
    // deleted.
    EXPECT_TRUE(op.SetPassword(empty, true));
    EXPECT_EQ(op.Call(), 997);
    EXPECT_EQ(CallInNextProcess("anna@example.se"), (CallResult{997, ""}));
  }
  EXPECT_TRUE(LogEntries().empty());
  // Nothing left to remove: logged as a failed deletion, still true.
  EXPECT_TRUE(op.SetPassword("", false));
  EXPECT_TRUE(op.RemovePassword());
  // Both entries name RemovePassword, although the first came from SetPassword: an empty password
  // takes the same way as a removal.
  EXPECT_EQ(LogEntries(), (std::vector<std::string>{Entry("CGetApiToken::RemovePassword", kCannotDelete),
                                                    Entry("CGetApiToken::RemovePassword", kCannotDelete)}));
}

TEST_F(PasswordStoreTest, DamagedStoreIsNeverReplacedAndCannotRememberAPassword) {
  ASSERT_TRUE(Remember("kept@example.se", Secret("kept-password")));
  const std::string intact = ReadFileBytes(StoreFile());
  // Even one byte too few or too many makes the store unusable as a whole, including the values
  // that were not touched.
  const std::vector<std::pair<const char*, std::string>> damages = {
      {"cut", intact.substr(0, intact.size() - 1)},
      {"longer", intact + 'x'},
      {"foreign", "not a store of values"},
      {"empty", ""},
      {"unreadable", kUnreadable},
  };
  for (const auto& [what, bytes] : damages) {
    SCOPED_TRACE(what);
    Damage(StoreFile(), bytes);

    UserOperation op;
    op.SetUsername("new@example.se");
    // A store that cannot be opened makes the call fail, whereas a sound store that refuses one
    // value still lets it return true.
    EXPECT_FALSE(op.SetPassword(Secret("new-password"), true));
    // The log is not emptied between rounds, so only its last entry belongs to this call.
    EXPECT_EQ(LogEntries().back(), Entry("_SetPassword", kCannotOpenKey));
    EXPECT_EQ(CallInNextProcess("new@example.se"), (CallResult{997, ""}));
    EXPECT_EQ(CallInNextProcess("kept@example.se"), (CallResult{997, ""}));
    // Not remembered is what was asked for, and the store stays as it is.
    EXPECT_TRUE(op.SetPassword(Secret("new-for-now"), false));
    EXPECT_EQ(LogEntries().back(), Entry("_SetPassword", kCannotDelete));
    EXPECT_EQ(CallAs("new@example.se"), (CallResult{0, "new-for-now"}));
    // Returns true although the failed deletion is logged, and takes the password out of this
    // process before the next kind of damage is tried.
    EXPECT_TRUE(op.RemovePassword());
    EXPECT_EQ(LogEntries().back(), Entry("CGetApiToken::RemovePassword", kCannotDelete));

    // Mended by hand, the store gives the other user's password again.
    ExpectDamageKeptThenMend(StoreFile(), bytes, intact);
    EXPECT_EQ(CallInNextProcess("kept@example.se"), (CallResult{0, "kept-password"}));
  }
}

TEST_F(PasswordStoreTest, DamagedKeyFileIsNeverReplacedAndProtectsNothing) {
  ASSERT_TRUE(Remember("kept@example.se", Secret("kept-password")));
  const std::string key = ReadFileBytes(KeyFile());
  const std::string store = ReadFileBytes(StoreFile());
  // The foreign key has the right length, so only a look at its content can tell it from a good
  // one.
  const std::vector<std::pair<const char*, std::string>> damages = {
      {"cut", key.substr(0, key.size() - 1)},
      {"empty", ""},
      {"foreign", std::string(key.size(), 'k')},
      {"unreadable", kUnreadable},
  };
  for (const auto& [what, bytes] : damages) {
    SCOPED_TRACE(what);
    Damage(KeyFile(), bytes);

    UserOperation op;
    op.SetUsername("new@example.se");
    EXPECT_FALSE(op.SetPassword(Secret("new-password"), true));
    // Unlike with a damaged store, this fails even when nothing is to be remembered: the cache too
    // holds only the protected form, and that cannot be made without the key.
    EXPECT_FALSE(op.SetPassword(Secret("new-password"), false));
    EXPECT_EQ(CallAs("new@example.se"), (CallResult{997, ""}));
    EXPECT_EQ(CallInNextProcess("kept@example.se"), (CallResult{997, ""}));
    // The store itself is sound and must stay so. Once the key is back, the old password can be
    // read again.
    EXPECT_EQ(ReadFileBytes(StoreFile()), store);

    ExpectDamageKeptThenMend(KeyFile(), bytes, key);
    EXPECT_EQ(CallInNextProcess("kept@example.se"), (CallResult{0, "kept-password"}));
  }
  EXPECT_TRUE(LogEntries().empty());
}

// Threads storing, using and removing passwords of their own users at once keep to their own.
TEST_F(PasswordStoreTest, ThreadsKeepEachOthersPasswords) {
  constexpr int kThreads = 6;
  constexpr int kRounds = 8;
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  std::atomic<int> ready{0};
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it; the rest is shared by reference
    // and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      ++ready;
      while (ready < kThreads) std::this_thread::yield();
      // Each thread writes only its own element, and the vector already has its full size, so no
      // lock is needed.
      std::string& failure = failures[static_cast<std::size_t>(t)];
      const std::string user = "user" + std::to_string(t) + "@example.se";
      UserOperation op;
      op.SetUsername(user.c_str());
      for (int round = 0; round < kRounds && failure.empty(); ++round) {
        // Not registered through Secret(), whose deque has no lock, so TearDown does not look for
        // these passwords.
        const std::string password = "pw-" + std::to_string(t) + "-" + std::to_string(round);
        // Even rounds remember the password and odd ones do not; rounds 2 and 5 also remove it.
        // Round 6 stores a value again, and round 7, being odd, must delete it. The check after
        // the join relies on that.
        if (!op.SetPassword(password.c_str(), round % 2 == 0))
          failure = "SetPassword " + password;
        else if (op.Call() != 0 || op.password != password)
          failure = "Call " + password + " gave " + op.password;
        else if (round % 3 == 2 && (!op.RemovePassword() || op.Call() != 997))
          failure = "Remove " + password;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<std::string>(kThreads));
  // The last round did not remember its password, which deleted the stored one.
  EXPECT_EQ(CallInNextProcess("user0@example.se"), (CallResult{997, ""}));
}

TEST_F(PasswordStoreTest, CopiesOwnTheirUserDataAndProtectedPassword) {
  ASSERT_TRUE(Remember("anna@example.se", Secret("annas")));
  ASSERT_TRUE(Remember("bo@example.se", Secret("bos")));
  CredentialsOperation op;
  op.SetCustomerId("42");
  op.SetUsername("anna@example.se");
  ASSERT_EQ(op.Call(), 0);

  CredentialsOperation copy(op);
  ASSERT_TRUE(copy.Protected());
  // Same content at different addresses: the copy has a protected password of its own.
  EXPECT_NE(copy.Protected(), op.Protected());
  EXPECT_EQ(*copy.Protected(), *op.Protected());
  op.SetUsername("bo@example.se");
  // Had the copy shared its data with op, its call would now give 998 for the empty customer id,
  // or the password of the other user.
  op.SetCustomerId("");
  EXPECT_EQ(copy.Call(), 0);
  EXPECT_EQ(copy.password, "annas");

  CredentialsOperation assigned;
  assigned = copy;
  // The same check for assignment: changing the source afterwards must not reach the assigned
  // operation, while the source itself now gets the other password.
  copy.SetUsername("bo@example.se");
  EXPECT_EQ(assigned.Call(), 0);
  EXPECT_EQ(assigned.password, "annas");
  EXPECT_EQ(copy.Call(), 0);
  EXPECT_EQ(copy.password, "bos");
}

TEST(BasicCredentials, IsBase64OfTheUtf8UserColonPassword) {
  struct Row {
    std::string user, password, expected;
  };
  // An empty user and password still leave the colon, which encodes to "Og==". "a:b" has three
  // bytes and needs no padding; "ab:c" has four and gets two signs. A colon in the password is
  // left as it is.
  const std::vector<Row> rows = {
      {"Aladdin", "open sesame", "QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
      // "Åsa" and "lös:€" in Windows-1252 are sent as UTF-8.
      {"\xC5sa", "l\xF6s:\x80", "w4VzYTpsw7ZzOuKCrA=="},
      {"", "", "Og=="},
      {"a", "b", "YTpi"},
      {"ab", "c", "YWI6Yw=="},
  };
  for (const Row& row : rows) EXPECT_EQ(zukr::BasicCredentials(row.user, row.password), row.expected) << row.user;
}

TEST(WipeSecret, OverwritesAndEmpties) {
  // The text is longer than the buffer that common libraries keep inside the string object, so its
  // bytes lie on the heap.
  std::string secret = "a password long enough to live on the heap";
  const char* bytes = secret.data();
  // Taken before the wipe, since the string reports size 0 afterwards.
  const std::size_t size = secret.size();
  zukr::WipeSecret(secret);
  EXPECT_TRUE(secret.empty());
  EXPECT_EQ(secret.data(), bytes);  // clear() keeps the buffer, so the wipe can be seen
  EXPECT_EQ(std::string(bytes, size), std::string(size, '\0'));
}

}  // namespace
