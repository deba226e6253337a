// What the tests of the receivables services share: the service test environment, a
// loopback server named by the service's INI section, and a loopback service directory
// (so that a re-resolution of the base URL stays on this machine).
#pragma once

#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"
#include "support/loopback_server.h"
#include "support/service_env.h"

namespace receivables_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

class ServiceTest : public ::testing::Test {
 protected:
  ServiceTest(const char* section, const char* serviceId) : section_(section), serviceId_(serviceId) {}

  void SetUp() override {
    ZUKRMiscFunc::DisableCommunication(false);
    // The process keeps what it loaded; empty texts make the next lookup read the INI file.
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
    env.SetIniValue("ServiceDirectory", "BaseUrl", directory.Url());
    env.SetIniValue("ServiceDirectory", "CountryCode", "SE");
    env.SetBaseUrl(section_, server.Url());
  }
  void TearDown() override {
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
  }

  std::string IniBaseUrl() const {
    return zukr::platform::ProfileGetString(section_, "BaseUrl", "", zukr::GetIniFilePath(), 1 << 20);
  }
  void ClearBaseUrl() { env.SetBaseUrl(section_, ""); }

  // The directory's answer naming a new address of the service.
  Response DirectoryEntry(const std::string& uri) const {
    web::json::value body = web::json::value::object();
    body[U("Id")] = web::json::value::string(serviceId_);
    body[U("Uri")] = web::json::value::string(uri);
    return Response::Json(200, body.serialize());
  }

  bool LogHas(const std::string& text) const { return env.Log().find(text) != std::string::npos; }

  zukr::test::ServiceEnv env;
  LoopbackServer server;
  LoopbackServer directory;

 private:
  const char* section_;
  const char* serviceId_;
};

}  // namespace receivables_test
