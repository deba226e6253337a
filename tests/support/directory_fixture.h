// A test fixture with a loopback service directory: the test's own surroundings
// (ServiceEnv) and [ServiceDirectory] pointing at a LoopbackServer with the country "SE".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/loopback_server.h"
#include "support/service_env.h"

namespace zukr::test {

class DirectoryFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  std::string IniPath() const { return env.IniPath(); }
  std::string IniValue(const char* section, const char* key) const { return env.IniValue(section, key); }
  void SetIniValue(const char* section, const char* key, const std::string& value);
  // The log file's text.
  std::string LogText() const { return env.Log(); }

  // A directory answer for one id.
  static Response Entry(const std::string& id, const std::string& uri);

  ServiceEnv env;
  LoopbackServer directory;
};

}  // namespace zukr::test
