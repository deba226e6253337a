// What the tests of the online accounting API share: the service fixture on [QuilloApi],
// the authorization and the select cases on its lists.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "support/select_targets.h"
#include "support/service_fixture.h"
#include "support/temp_dir.h"

namespace quillo_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

constexpr const char* kServiceId = "BaseUrl.quillo.Api";

class QuilloTest : public zukr::test::ServiceFixture {
 protected:
  QuilloTest() : ServiceFixture("QuilloApi", kServiceId) {}

  template <class Operation>
  static void Authorize(Operation& operation) {
    operation.SetAuthorizationType("Bearer");
    operation.SetAuthorization("c2VjcmV0LWNyZWRlbnRpYWxz");
  }

  template <class List>
  void ExpectSelectTargets(const std::vector<zukr::test::SelectCase>& cases) {
    zukr::test::ExpectSelectTargets<List>(
        cases, [](List& list) { Authorize(list); }, [this] { return LastRequest().target; });
  }
};

}  // namespace quillo_test
