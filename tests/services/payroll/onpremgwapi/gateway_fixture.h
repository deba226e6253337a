// The surroundings of a payroll gateway test: the service fixture on the gateway's section and an
// operation logged in as a user with a non-ASCII name and password.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/asyncrt_utils.h>
#include <cpprest/json.h>

#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "support/credential_fixture.h"
#include "support/service_fixture.h"

namespace gateway_test {

using zukr::test::LoopbackServer;
using zukr::test::Parse;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;

constexpr const char* kSection = "VeskGateway";
// Windows-1252 "Pär" and "lösen€".
constexpr const char* kUser = "P\xE4r";
constexpr const char* kPassword = "l\xF6sen\x80";
constexpr const char* kCustomer = "4711";

inline std::string ExpectedBasic() { return zukr::test::BasicAuthorization("P\xC3\xA4r:l\xC3\xB6sen\xE2\x82\xAC"); }

class GatewayTest : public ServiceFixture {
 protected:
  GatewayTest() : ServiceFixture(kSection) {}

  static void LogIn(ZUKR_OnPremGWApi::ZUKRGwApiBase& op, const char* customer = kCustomer) {
    op.SetCustomerId(customer);
    op.SetUsername(kUser);
    ASSERT_TRUE(op.SetPassword(kPassword, false));
  }

  void ExpectNoSecretInLog() const { ExpectNotLogged({"l\xF6sen", "l\xC3\xB6sen", ExpectedBasic().substr(6)}); }
};

}  // namespace gateway_test
