// What the scanned-document service's tests share: the service fixture on [PhotoService]
// and the authorization of an operation.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace photo_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;
using zukr::test::Wide;

constexpr const char* kSection = "PhotoService";
constexpr const char* kServiceId = "BaseUrl.Scanner";

class PhotoTest : public ServiceFixture {
 public:
  PhotoTest() : ServiceFixture(kSection, kServiceId) {}

  template <class Operation>
  static void Authorize(Operation& operation) {
    operation.SetAuthorizationType("Bearer");
    operation.SetAuthorization("cGhvdG8tc2VjcmV0");
  }
};

}  // namespace photo_test
