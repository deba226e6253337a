// The debt-collection tests: the receivables environment on the section "Morvex".
#pragma once

#include "services/receivables/receivables_fixture.h"

namespace morvex_test {

using namespace receivables_test;

class MorvexTest : public ServiceTest {
 protected:
  MorvexTest() : ServiceTest("Morvex", "BaseUrl.Morvex") {}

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
