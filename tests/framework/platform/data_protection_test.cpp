/*
 * Protects and unprotects texts against a key file kept in a per-user configuration folder, and
 * checks that a blob opens only when blob, entropy and key are all unchanged. Protecting creates
 * the key on first use, whereas unprotecting only reads it. The blob tests share two fixture
 * helpers: one makes a blob, the other expects a refusal with cleared outputs. The key file tests
 * look at the file on disk for its mode, its identity and its content, and the last one lets
 * several threads make the first key at once.
 */
#include "framework/platform/data_protection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/file_mode.h"
#include "support/scoped_env.h"
#include "support/service_env.h"
#include "support/temp_dir.h"

namespace zukr::platform {
namespace {

using test::FileMode;
using test::ReadFileBytes;
using test::ScopedEnv;
using test::TempDir;
using test::WriteFileBytes;

const std::string kDescription = "Korvana";
const std::string kEntropy = "Hmqtz";

class DataProtectionTest : public ::testing::Test {
 protected:
  std::string Folder() const { return env_.Home().path() + "/Korvana Brimlo/ZUComm"; }
  std::string KeyFile() const { return Folder() + "/" + kProtectionKeyFileName; }

  std::string Protect(const std::string& plain) {
    std::string blob;
    EXPECT_TRUE(ProtectData(plain, kDescription, kEntropy, blob));
    return blob;
  }
  // Fails the test when the blob unprotects, and checks nothing leaks out.
  void ExpectRefused(const std::string& blob, const std::string& entropy, const std::string& why) {
    // Both outputs start with text, so finding them empty afterwards shows that a refusal clears
    // them and does not merely leave them alone.
    std::string plain = "stale", description = "stale";
    EXPECT_FALSE(UnprotectData(blob, entropy, plain, &description)) << why;
    EXPECT_EQ(plain, "") << why;
    EXPECT_EQ(description, "") << why;
  }

  zukr::test::ServiceEnv env_;
};

TEST_F(DataProtectionTest, RoundTripGivesBackTextAndDescription) {
  std::string allBytes;
  for (int c = 0; c < 256; ++c) allBytes.push_back(static_cast<char>(c));
  // The explicit length 9 keeps the zero byte at the end, which the constructor from a plain
  // literal would drop.
  const std::vector<std::string> plains = {std::string("l\xF6senord\0", 9), "", allBytes, std::string(100000, 'p')};
  for (const std::string& plain : plains) {
    std::string blob = Protect(plain);
    // An empty text is found at position 0 of any string, so the search makes sense only for
    // longer ones.
    if (plain.size() > 8) {
      EXPECT_EQ(blob.find(plain), std::string::npos) << "clear text in the blob";
    }
    std::string back, description;
    ASSERT_TRUE(UnprotectData(blob, kEntropy, back, &description)) << plain.size() << " bytes";
    EXPECT_EQ(back, plain);
    EXPECT_EQ(description, kDescription);
    std::string again;
    EXPECT_TRUE(UnprotectData(blob, kEntropy, again));  // the description is optional
    EXPECT_EQ(again, plain);
  }
}

TEST_F(DataProtectionTest, SameTextTwiceGivesDifferentBlobs) {
  const std::string first = Protect("secret");
  const std::string second = Protect("secret");
  // Equal blobs would tell an onlooker that the texts are equal. The sizes still match, because
  // the texts are equally long.
  EXPECT_NE(first, second);
  EXPECT_EQ(first.size(), second.size());
}

TEST_F(DataProtectionTest, AnyChangedOrMissingByteIsRefused) {
  const std::string blob = Protect(std::string("pw\0", 3));
  for (std::size_t i = 0; i < blob.size(); ++i) {
    // Flips the lowest and the highest bit of each byte in turn, so no part of the blob can be
    // ignored when it is checked.
    for (int flip : {0x01, 0x80}) {
      std::string changed = blob;
      changed[i] = static_cast<char>(changed[i] ^ flip);
      ExpectRefused(changed, kEntropy, "byte " + std::to_string(i) + " changed");
    }
  }
  // Starts at the empty blob and stops one byte short of the whole one.
  for (std::size_t length = 0; length < blob.size(); ++length) {
    ExpectRefused(blob.substr(0, length), kEntropy, "cut to " + std::to_string(length));
  }
  ExpectRefused(blob + '\0', kEntropy, "one byte added");
}

TEST_F(DataProtectionTest, OtherEntropyIsRefused) {
  const std::string blob = Protect("secret");
  // Covers other case, one byte less, a zero byte more and the text doubled. The zero byte case
  // fails if entropy is handled as a C string, since "Hmqtz" would then match.
  for (const std::string& entropy : {std::string(), std::string("hmqtz"), std::string("Hmqt"),
                                     std::string("Hmqtz\0", 6), std::string("HmqtzHmqtz")}) {
    ExpectRefused(blob, entropy, "entropy of " + std::to_string(entropy.size()) + " bytes");
  }
}

TEST_F(DataProtectionTest, OtherKeyIsRefused) {
  const std::string blob = Protect("secret");
  {
    // Stands in for a second user by pointing the configuration folder elsewhere. When the scope
    // ends the variable goes back, so the steps below work on the first key again.
    TempDir otherUser;
    ScopedEnv xdg("XDG_CONFIG_HOME", otherUser.path());
    ExpectRefused(blob, kEntropy, "before the other user has a key");
    std::string own;
    ASSERT_TRUE(ProtectData("own", kDescription, kEntropy, own));
    ExpectRefused(blob, kEntropy, "under the other user's key");
  }
  std::filesystem::remove(KeyFile());
  ExpectRefused(blob, kEntropy, "key file removed");
  // Run only to make a new key in place of the removed one; its blob is not needed.
  Protect("with a new key");
  ExpectRefused(blob, kEntropy, "under a new key");
}

TEST_F(DataProtectionTest, KeyFileIsMadeOncePrivateAndOnlyWhenProtecting) {
  // A zero umask takes no permission bits away, so the 0600 and 0700 below must have been asked
  // for by the code that creates the file and folders.
  test::ScopedUmask umask(0);
  std::string plain;
  EXPECT_FALSE(UnprotectData("anything", kEntropy, plain));
  EXPECT_FALSE(test::FileExists(KeyFile()));  // unprotecting makes no key

  const std::string blob = Protect("secret");
  ASSERT_TRUE(test::FileExists(KeyFile()));
  EXPECT_EQ(FileMode(KeyFile()), 0600);
  EXPECT_EQ(FileMode(Folder()), 0700);
  EXPECT_EQ(FileMode(env_.Home().file("Korvana Brimlo")), 0700);
  struct stat before;
  ASSERT_EQ(::stat(KeyFile().c_str(), &before), 0);
  const std::string key = ReadFileBytes(KeyFile());

  Protect("more");
  ASSERT_TRUE(UnprotectData(blob, kEntropy, plain));
  struct stat after;
  ASSERT_EQ(::stat(KeyFile().c_str(), &after), 0);
  // The same inode shows that the file was not even replaced by an identical copy.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadFileBytes(KeyFile()), key);
  // Nothing but the key is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), std::filesystem::directory_iterator()), 1);
}

TEST_F(DataProtectionTest, DamagedKeyFileFailsAndIsNeverReplaced) {
  const std::string blob = Protect("secret");
  const std::string good = ReadFileBytes(KeyFile());
  // Each entry differs from the good key file in one respect only. The last one puts the value 2
  // at index 4 and keeps all other bytes.
  const std::vector<std::pair<const char*, std::string>> damages = {
      {"empty", ""},
      {"cut", good.substr(0, good.size() - 1)},
      {"longer", good + 'x'},
      {"other magic", "X" + good.substr(1)},
      {"newer version", good.substr(0, 4) + '\x02' + good.substr(5)},
  };
  for (const auto& [what, bytes] : damages) {
    WriteFileBytes(KeyFile(), bytes);
    std::string out = "stale";
    EXPECT_FALSE(ProtectData("secret", kDescription, kEntropy, out)) << what;
    EXPECT_EQ(out, "") << what;
    ExpectRefused(blob, kEntropy, what);
    // The bytes must stay as they were: a new key written over a damaged one would end any chance
    // of reading older blobs.
    EXPECT_EQ(ReadFileBytes(KeyFile()), bytes) << what;
  }
  std::filesystem::remove(KeyFile());
  // Something stands at the path but can't be read as a file. That must count as a failure and not
  // as a missing key, which would be created.
  std::filesystem::create_directory(KeyFile());
  std::string out;
  EXPECT_FALSE(ProtectData("secret", kDescription, kEntropy, out)) << "key file unreadable";
  EXPECT_TRUE(std::filesystem::is_directory(KeyFile()));
}

// Every protection that races to make the first key must end under the one
// key that stays in place, or its blob could never be read back.
TEST_F(DataProtectionTest, RacingFirstUsesEndWithOneKey) {
  constexpr int kRounds = 20;
  constexpr std::size_t kThreads = 6;
  for (int round = 0; round < kRounds; ++round) {
    TempDir fresh;
    // Set before the threads start and put back after they are joined, because changing the
    // environment while other threads read it is not thread-safe.
    ScopedEnv xdg("XDG_CONFIG_HOME", fresh.path());
    std::vector<std::string> blobs(kThreads);
    std::vector<char> done(kThreads, 0);  // not vector<bool>: each thread writes its own element
    std::atomic<std::size_t> ready{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        // Each thread waits here until all six have arrived, so that their calls start close
        // together and meet while no key exists.
        ++ready;
        while (ready < kThreads) std::this_thread::yield();
        done[t] = ProtectData("secret", kDescription, kEntropy, blobs[t]);
      });
    }
    for (auto& thread : threads) thread.join();
    for (std::size_t t = 0; t < kThreads; ++t) {
      ASSERT_TRUE(done[t]) << "round " << round;
      std::string plain;
      ASSERT_TRUE(UnprotectData(blobs[t], kEntropy, plain)) << "round " << round;
    }
    const std::string folder = fresh.path() + "/Korvana Brimlo/ZUComm";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "temporary key files left behind";
  }
}

}  // namespace
}  // namespace zukr::platform
