// What the tests of the online accounting API share: an INI file, a log and a per-user
// store of their own, [QuilloApi] BaseUrl naming a loopback server, [ServiceDirectory]
// naming a second one, and no proxy.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ZUKRComm.h"
#include "framework/platform/profile_file.h"
#include "framework/settings.h"
#include "support/loopback_server.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quillo_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

class QuilloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZUKRMiscFunc::DisableCommunication(false);
    ZUKRMiscFunc::SetIniPath(dir_.path().c_str());
    ZUKRMiscFunc::SetLoggPath(dir_.path().c_str());
    WriteIni("QuilloApi", "BaseUrl", server.Url());
    // Lookups of the service directory go to a loopback server of the test's own.
    WriteIni("ServiceDirectory", "BaseUrl", directory.Url());
    WriteIni("ServiceDirectory", "CountryCode", "SE");
  }

  std::string LogText() const { return zukr::test::ReadFileBytes(dir_.file("ZUKRComm.log")); }

  void WriteIni(const char* section, const char* key, const std::string& value) {
    ASSERT_TRUE(zukr::platform::ProfileWriteString(section, key, value.c_str(), zukr::GetIniFilePath().c_str()));
  }
  std::string ReadIni(const char* section, const char* key) {
    return zukr::platform::ProfileGetString(section, key, "", zukr::GetIniFilePath(), 4096);
  }

  template <class Operation>
  static void Authorize(Operation& operation) {
    operation.SetAuthorizationType("Bearer");
    operation.SetAuthorization("c2VjcmV0LWNyZWRlbnRpYWxz");
  }

  // The one request the last Call() sent.
  RecordedRequest LastRequest() {
    EXPECT_GE(server.RequestCount(), 1u);
    return server.LastRequest();
  }

  zukr::test::ScopedEnv noProxy1_{"http_proxy", nullptr};
  zukr::test::ScopedEnv noProxy2_{"HTTP_PROXY", nullptr};
  zukr::test::ScopedEnv noProxy3_{"https_proxy", nullptr};
  zukr::test::ScopedEnv noProxy4_{"HTTPS_PROXY", nullptr};
  zukr::test::TempDir dir_;  // INI file, log file and per-user store
  zukr::test::ScopedEnv xdg_{"XDG_CONFIG_HOME", dir_.path()};
  LoopbackServer server;     // the accounting API
  LoopbackServer directory;  // the service directory
};

}  // namespace quillo_test
