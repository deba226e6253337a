// What the mailbox service's tests share: the service fixture on [KivraService] and the
// authorization of an operation.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace kivra_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;
using zukr::test::Wide;

constexpr const char* kSection = "KivraService";
constexpr const char* kServiceId = "BaseUrl.KivraService";

class KivraTest : public ServiceFixture {
 public:
  KivraTest() : ServiceFixture(kSection, kServiceId) {}

  template <class Operation>
  static void Authorize(Operation& operation) {
    operation.SetAuthorizationType("Bearer");
    operation.SetAuthorization("a2l2cmEtc2VjcmV0");
    operation.SetCustomerId(L"C-4711");
  }
};

}  // namespace kivra_test
