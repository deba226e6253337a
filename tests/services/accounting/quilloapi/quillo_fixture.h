// What the tests of the online accounting API share: the service fixture on [QuilloApi],
// the authorization and the table of select cases.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZUKRComm.h"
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

  // The lists that select one record by id or those changed since a time: per case, one
  // Call() of a fresh list and the target that the server saw.
  struct SelectCase {
    const char* id;    // null: not set
    const char* time;  // null: not set
    int page;
    int pageSize;
    const char* target;
  };
  template <class List>
  void ExpectSelectTargets(const std::vector<SelectCase>& cases) {
    for (const SelectCase& c : cases) {
      SCOPED_TRACE(c.target);
      List list;
      Authorize(list);
      if (c.id) list.SetId(c.id);
      if (c.time) list.SetModifiedUtc(c.time);
      list.SetPage(c.page);
      list.SetPageSize(c.pageSize);
      EXPECT_EQ(list.Call(), 0);
      EXPECT_EQ(LastRequest().target, c.target);
    }
  }
};

}  // namespace quillo_test
