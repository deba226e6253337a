// What the credit-check tests share: the service environment, a loopback credit-check service
// named by [CreditCheck] BaseUrl and a loopback service directory.
#pragma once

// GoogleTest first: the REST SDK's U() macro would clash with its template parameters.
#include <gtest/gtest.h>
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/loopback_server.h"
#include "framework/text/text_conversion.h"
#include "support/service_env.h"

namespace creditcheck_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

class CreditCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZUKRMiscFunc::DisableCommunication(false);
    // The process keeps the directory's URL once loaded; empty texts make it read the INI file.
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
    env.SetIniValue("ServiceDirectory", "BaseUrl", directory.Url());
    env.SetIniValue("ServiceDirectory", "CountryCode", "SE");
    env.SetBaseUrl("CreditCheck", server.Url());
  }
  void TearDown() override {
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
  }

  // Every common input set; the customer id holds characters that a query would take apart.
  template <class Operation>
  static void Prepare(Operation& op) {
    op.SetAuthorizationType("Bearer");
    op.SetAuthorization("c2VjcmV0LWNyZWRz");
    op.SetCustomerId(L"C 1&2");
    op.SetThreeLetterISOLanguageName(L"SWE");
    op.SetCallingProgramName(L"Prog");
    op.SetCallingProgramVersion(L"1.0");
  }

  RecordedRequest LastRequest() {
    EXPECT_GE(server.RequestCount(), 1u);
    return server.LastRequest();
  }
  web::json::value LastBody() { return web::json::value::parse(LastRequest().body); }

  static std::wstring W(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(L"(null)"); }

  zukr::test::ServiceEnv env;
  LoopbackServer server;     // the credit-check service
  LoopbackServer directory;  // the service directory
};

}  // namespace creditcheck_test
