// The debt-collection tests: the receivables environment on the section "Morvex".
#pragma once

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace morvex_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;

// A case as the service answers it, every key with a value of its own.
constexpr const char* kFullCase = R"({"Id":"case-1","InvoiceNumber":"F-100","CurrentInterest":12.75,
  "CurrentInterestUntil":"2026-12-31","CostAmountRemaining":450.5,"LastActionSuccessful":true,
  "State":{"MainStateCode":3,"SubStateCode":31,"MainStateDescription":"P\u00e5minnelse",
    "SubStateDescription":"Skickad","EnteredStateUtc":"2026-12-01T10:00:00Z","StatusOrderNumber":7},
  "StateHistory":[
    {"MainStateCode":1,"SubStateCode":11,"MainStateDescription":"Registrerad","SubStateDescription":"Ny",
     "EnteredStateUtc":"2026-11-01T09:00:00Z","StatusOrderNumber":5},
    {"MainStateCode":2,"SubStateCode":21,"MainStateDescription":"Granskad","SubStateDescription":"Klar",
     "EnteredStateUtc":"2026-11-15T09:00:00Z","StatusOrderNumber":6}],
  "BankTransactions":[{"TransactionDate":"2026-12-10","Reference":"OCR-1","AmountCapital":100.25,
    "AmountInterest":3.5}],
  "Errors":[{"ErrorCode":1,"ErrorDescription":"not read","ItemOrderNumber":1}],
  "LastChangeDateUtc":"2026-12-10T12:00:00Z"})";

class MorvexTest : public ServiceFixture {
 protected:
  MorvexTest() : ServiceFixture("Morvex", "BaseUrl.Morvex") {}

  // The program data every token operation needs, and a token.
  template <class Operation>
  static void Identify(Operation& op, const char* token = "tok-4711") {
    op.SetProgramName("Kassa");
    op.SetProgramVersion("7.1");
    if (token) op.SetApiToken(token);
  }

  // Stores the password of the user for this process, as a host does once.
  static void StorePassword(const char* user, const char* password) {
    ZUKR_Morvex::CGetApiToken op;
    op.SetUsername(user);
    ASSERT_TRUE(op.SetPassword(password, false));
  }
};

}  // namespace morvex_test
