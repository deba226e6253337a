// What the time-clock tests share: the service environment with [Timeclock.Azure] BaseUrl at a
// loopback server, a loopback service directory, and operations made ready to call.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/loopback_server.h"
#include "support/service_env.h"

namespace timeclock_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

constexpr const char* kSection = "Timeclock.Azure";
constexpr const char* kServiceId = "BaseUrl.Timeclock.Azure";

inline web::json::value Parse(const std::string& body) { return web::json::value::parse(body); }

class TimeClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env.SetBaseUrl(kSection, server.Url());
    // The directory client keeps what it loaded for the process: empty texts make it read the INI file.
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
    env.SetBaseUrl("ServiceDirectory", directory.Url());
    env.SetIniValue("ServiceDirectory", "CountryCode", "SE");
  }
  void TearDown() override {
    ZUKRMiscFunc::DisableCommunication(false);
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
  }

  // Program name and version set, and a token unless none is given.
  template <class Operation>
  static Operation& Ready(Operation& operation, const char* token = "tok-1") {
    operation.SetProgramName("Lon");
    operation.SetProgramVersion("24.1");
    if (token) operation.SetApiToken(token);
    return operation;
  }

  // A directory answer naming the service's URL.
  static Response DirectoryEntry(const std::string& url) {
    web::json::value body = web::json::value::object();
    body[U("Id")] = web::json::value::string(kServiceId);
    body[U("Uri")] = web::json::value::string(url);
    return Response::Json(200, body.serialize());
  }

  bool Logged(const std::string& text) const { return env.Log().find(text) != std::string::npos; }

  zukr::test::ServiceEnv env;
  LoopbackServer server;     // the time-clock service
  LoopbackServer directory;  // the service directory
};

}  // namespace timeclock_test
