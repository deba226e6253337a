/*
 * Checks CMd5Hash against known digests and then its failures. The class works in steps: acquire
 * the context, create the hash, feed data, finish, and only then read the hex digest. The failure
 * tests break that order or take MD5 away, and look for the failed step in a log file of their
 * own.
 */
#include "framework/credentials/md5_hash.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <regex>
#include <string>

#include "framework/settings/log.h"
#include "support/temp_dir.h"

namespace zukr {
namespace {

// pieceSize must be above zero: with 0 the position would stand still and data that is not empty
// would loop forever.
std::string Md5Hex(const std::string& data, std::size_t pieceSize) {
  CMd5Hash md5;
  EXPECT_TRUE(md5.AcquireContext());
  EXPECT_TRUE(md5.CreateHash());
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t at = 0;
  // The test comes last so that empty data still makes one HashData call, with length 0.
  do {
    const std::size_t length = std::min(pieceSize, data.size() - at);
    EXPECT_TRUE(md5.HashData(bytes + at, length));
    at += length;
  } while (at < data.size());
  // Before FinishHash there is no digest to read, only an empty string.
  EXPECT_EQ(md5.GetHexString(), "");
  EXPECT_TRUE(md5.FinishHash());
  return md5.GetHexString();
}

TEST(Md5Hash, Rfc1321Vectors) {
  struct Case {
    std::string data;
    const char* digest;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
  };
  for (const Case& c : cases) {
    // Size plus one feeds the data in a single piece and still gives 1, not 0, for the empty case.
    EXPECT_EQ(Md5Hex(c.data, c.data.size() + 1), c.digest) << c.data.size();
    // "message digest" has 14 bytes and goes in as 7 and 7; "abc" fits in one short piece.
    EXPECT_EQ(Md5Hex(c.data, 7), c.digest) << c.data.size() << " in pieces";
  }
}

class Md5HashFailure : public ::testing::Test {
 protected:
  void SetUp() override { SetLogFolder(folder.path().c_str()); }
  std::string Log() const { return test::ReadFileBytes(LogFilePath()); }

  test::TempDir folder;
};

TEST_F(Md5HashFailure, StepsWithoutTheirHandlesFailAndLogTheirStep) {
  CMd5Hash md5;
  EXPECT_FALSE(md5.CreateHash());
  EXPECT_FALSE(md5.HashData(reinterpret_cast<const unsigned char*>("abc"), 3));
  EXPECT_FALSE(md5.FinishHash());
  EXPECT_EQ(md5.GetHexString(), "");
  const std::string log = Log();
  // Three lines in the order of the calls, each with a nonzero error number; GetHexString adds no
  // line.
  EXPECT_TRUE(std::regex_search(log, std::regex("^[^;\n]+;[^;\n]+;CryptCreateHash failed, Error=[1-9][0-9]*\n"
                                                "[^;\n]+;[^;\n]+;CryptHashData failed, Error=[1-9][0-9]*\n"
                                                "[^;\n]+;[^;\n]+;CryptGetHashParam failed, Error=[1-9][0-9]*\n$")))
      << log;
}

TEST_F(Md5HashFailure, NoMd5ImplementationFailsAcquireContext) {
  // Fetches from OpenSSL's default library context now ask for a FIPS implementation, which MD5
  // does not have.
  ASSERT_EQ(EVP_set_default_properties(nullptr, "fips=yes"), 1);
  CMd5Hash md5;
  const bool acquired = md5.AcquireContext();
  // The setting is shared by the whole process, so it is put back at once for the tests that
  // follow.
  EVP_set_default_properties(nullptr, "");
  EXPECT_FALSE(acquired);
  EXPECT_TRUE(std::regex_search(Log(), std::regex(";CryptAcquireContext failed, Error=[1-9][0-9]*\n$"))) << Log();
}

TEST_F(Md5HashFailure, ASecondFinishHashLeavesNoDigest) {
  CMd5Hash md5;
  ASSERT_TRUE(md5.AcquireContext());
  ASSERT_TRUE(md5.CreateHash());
  ASSERT_TRUE(md5.FinishHash());
  // No data was fed, so this is the digest of empty input, as in the first vector above.
  EXPECT_EQ(md5.GetHexString(), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_FALSE(md5.FinishHash());
  EXPECT_EQ(md5.GetHexString(), "");
  EXPECT_TRUE(std::regex_search(Log(), std::regex(";CryptGetHashParam failed, Error=[1-9][0-9]*\n$"))) << Log();
}

}  // namespace
}  // namespace zukr
