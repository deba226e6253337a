// What the credit-check tests share: the service fixture on [CreditCheck] and the common
// inputs of an operation.
#pragma once

// GoogleTest first: the REST SDK's U() macro would clash with its template parameters.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "framework/text/text_conversion.h"
#include "support/service_fixture.h"

namespace creditcheck_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;
using zukr::test::Wide;

class CreditCheckTest : public ServiceFixture {
 protected:
  CreditCheckTest() : ServiceFixture("CreditCheck") {}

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
};

}  // namespace creditcheck_test
