// What the scanned-document service's tests share: the service test environment,
// [PhotoService] BaseUrl naming a loopback server, and a loopback service directory for
// the statuses after which the base URL is asked for again.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"
#include "support/loopback_server.h"
#include "support/service_env.h"

namespace photo_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

constexpr const char* kSection = "PhotoService";
constexpr const char* kServiceId = "BaseUrl.Scanner";

// A wide getter's answer as text to compare; "(null)" for a null pointer.
inline std::wstring Wide(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(L"(null)"); }

class PhotoTest : public ::testing::Test {
 public:
  void SetUp() override {
    ZUKRMiscFunc::DisableCommunication(false);
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
    env.SetIniValue("ServiceDirectory", "BaseUrl", directory.Url());
    env.SetIniValue("ServiceDirectory", "CountryCode", "SE");
    env.SetBaseUrl(kSection, server.Url());
  }
  void TearDown() override {
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
  }

  template <class Operation>
  static void Authorize(Operation& operation) {
    operation.SetAuthorizationType("Bearer");
    operation.SetAuthorization("cGhvdG8tc2VjcmV0");
  }

  std::string IniBaseUrl() const {
    return zukr::platform::ProfileGetString(kSection, "BaseUrl", "", zukr::GetIniFilePath(), 1 << 12);
  }
  static Response DirectoryEntry(const std::string& uri) {
    web::json::value body = web::json::value::object();
    body[U("Id")] = web::json::value::string(kServiceId);
    body[U("Uri")] = web::json::value::string(uri);
    return Response::Json(200, body.serialize());
  }
  RecordedRequest LastRequest() const {
    EXPECT_GE(server.RequestCount(), 1u);
    return server.LastRequest();
  }
  static web::json::value BodyOf(const RecordedRequest& request) { return web::json::value::parse(request.body); }

  zukr::test::ServiceEnv env;
  LoopbackServer server;     // the scanned-document service
  LoopbackServer directory;  // the service directory
};

}  // namespace photo_test
