// What the tests of the services that log in with the remembered credentials share: the
// service fixture, a complete login on an operation, and the Authorization value that
// credentials give.
#pragma once

#include <gtest/gtest.h>

#include <cpprest/asyncrt_utils.h>

#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace zukr::test {

// "Basic " and the Base64 of the credentials' UTF-8 text ("user:password").
inline std::string BasicAuthorization(const std::string& utf8) {
  return "Basic " + utility::conversions::to_base64(std::vector<unsigned char>(utf8.begin(), utf8.end()));
}

class CredentialFixture : public ServiceFixture {
 protected:
  using ServiceFixture::ServiceFixture;

  static void LogIn(ZUKRCredentialOperation& op) {
    op.SetCustomerId("C-1");
    op.SetUsername("user");
    ASSERT_TRUE(op.SetPassword("password", false));
  }
};

}  // namespace zukr::test
