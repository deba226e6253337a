// Terms of payment and bank accounts: the requests as the server sees them and every
// row getter's key and type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"
#include "support/list_getters.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CGetBankAccounts;
using ZUKR_QuilloApi::CGetTermsOfPayments;

class TermsAndBankAccounts : public QuilloTest {};

TEST_F(TermsAndBankAccounts, RequestsCarryThePagingAndTheBankAccountsFilter) {
  CGetTermsOfPayments terms;
  Authorize(terms);
  EXPECT_EQ(terms.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/termsofpayments");
  terms.SetPage(1);
  terms.SetPageSize(100);
  EXPECT_EQ(terms.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/termsofpayments?$page=1&$pagesize=100");
  EXPECT_EQ(LastRequest().method, "GET");

  ExpectSelectTargets<CGetBankAccounts>({
      {nullptr, nullptr, 0, 0, "/v2/bankaccounts"},
      {"b/1", nullptr, 0, 0, "/v2/bankaccounts?$filter=Id+eq+b%2F1"},
      {nullptr, "2024-05-01T10:00:00+02:00", 2, 0,
       "/v2/bankaccounts?$page=2&$filter=ModifiedUtc+ge+2024-05-01T10%3A00%3A00%2B02%3A00&$orderby=ModifiedUtc"},
      {"b1", "2024-05-01", 0, 0, "/v2/bankaccounts?$filter=Id+eq+b1"},
      {"", "2024-05-01", 0, 0, "/v2/bankaccounts?$filter=ModifiedUtc+ge+2024-05-01&$orderby=ModifiedUtc"},
  });
  EXPECT_NE(LogText().find("ZUKR_QuilloApi::CGetBankAccounts::_Call()"), std::string::npos);
}

TEST_F(TermsAndBankAccounts, EveryGetterReadsItsKeyWithItsType) {
  CGetTermsOfPayments terms;
  const std::vector<RowGetter<CGetTermsOfPayments>> termGetters = {
      Getter("Id", &CGetTermsOfPayments::GetId),
      Getter("Name", &CGetTermsOfPayments::GetName),
      Getter("NameEnglish", &CGetTermsOfPayments::GetNameEnglish),
      Getter("NumberOfDays", &CGetTermsOfPayments::GetNumberOfDays),
      Getter("TermsOfPaymentTypeId", &CGetTermsOfPayments::GetTermsOfPaymentTypeId),
      Getter("TermsOfPaymentTypeText", &CGetTermsOfPayments::GetTermsOfPaymentTypeText),
      Getter("AvailableForSales", &CGetTermsOfPayments::GetAvailableForSales),
      Getter("AvailableForPurchase", &CGetTermsOfPayments::GetAvailableForPurchase),
  };
  Authorize(terms);
  server.Enqueue(Response::Json(200, TwoRows(termGetters)));
  ASSERT_EQ(terms.Call(), 0);
  ExpectRowGetters(terms, termGetters);

  CGetBankAccounts accounts;
  const std::vector<RowGetter<CGetBankAccounts>> accountGetters = {
      Getter("Bank", &CGetBankAccounts::GetBank),
      Getter("BankAccountType", &CGetBankAccounts::GetBankAccountType),
      Getter("BankAccountTypeDescription", &CGetBankAccounts::GetBankAccountTypeDescription),
      Getter("Bban", &CGetBankAccounts::GetBban),
      Getter("Iban", &CGetBankAccounts::GetIban),
      Getter("Name", &CGetBankAccounts::GetName),
      Getter("Id", &CGetBankAccounts::GetId),
      Getter("IsActive", &CGetBankAccounts::GetIsActive),
      Getter("LedgerAccountNumber", &CGetBankAccounts::GetLedgerAccountNumber),
      Getter("HasActiveBankAgreement", &CGetBankAccounts::GetHasActiveBankAgreement),
      Getter("IsDefaultChequeAccount", &CGetBankAccounts::GetIsDefaultChequeAccount),
      Getter("CurrencyCode", &CGetBankAccounts::GetCurrencyCode),
      Getter("ModifiedUtc", &CGetBankAccounts::GetModifiedUtc),
  };
  Authorize(accounts);
  server.Enqueue(Response::Json(200, TwoRows(accountGetters)));
  ASSERT_EQ(accounts.Call(), 0);
  ExpectRowGetters(accounts, accountGetters);
}

}  // namespace
}  // namespace quillo_test
