// A test fixture with a loopback service directory: the INI file, the log and the
// per-user store in temporary folders of the test's own, no proxy, and
// [ServiceDirectory] pointing at a LoopbackServer with the country "SE".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/loopback_server.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zukr::test {

class DirectoryFixture : public ::testing::Test {
 protected:
  DirectoryFixture();
  void SetUp() override;
  void TearDown() override;

  // The INI file of the test and one key of it ("" when absent).
  std::string IniPath() const;
  std::string IniValue(const char* section, const char* key) const;
  void SetIniValue(const char* section, const char* key, const std::string& value) const;
  // The log file's text.
  std::string LogText() const;

  // A directory answer for one id.
  static Response Entry(const std::string& id, const std::string& uri);

  TempDir dir;
  ScopedEnv config;
  ScopedEnv proxies[4];
  LoopbackServer directory;
};

}  // namespace zukr::test
