// Company settings: the 47 getters over one full answer, their values before any answer,
// and the PUT of the inbound e-invoice status.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CGetCompanySettings;
using ZUKR_QuilloApi::CPutTavrixInboundStatusSettings;
using ZUKR_QuilloApi::ZUKRFjCompanySettings;
using S = ZUKRFjCompanySettings;

// Reads one complete settings answer through tables of getters, then tries the same tables before
// an answer, after poor answers and with one boolean set at a time. The tables hold pointers to
// members of the settings class, which both the GET and the PUT operation provide, and the fixture
// file supplies the values they expect. Fixture and tables must therefore change together. Later
// tests cover the PUT body and the independence of copies.
std::string FullAnswer() {
  return zukr::test::ReadFileBytes(std::string(ZUKR_SOURCE_DIR) +
                                   "/tests/services/accounting/quilloapi/fixtures/company_settings.json");
}

struct TextGetter {
  // The getters are not const, so the operation they are called on must not be const either.
  const char* (S::*get)();
  const char* expected;
};
struct IntGetter {
  int (S::*get)();
  int expected;
};
// Key (with the object that holds it) and getter of every boolean.
struct BoolGetter {
  bool (S::*get)();
  // Null for a key at the top level of the answer, otherwise the name of the object around it.
  const char* parent;
  const char* key;
};

// The expected text is nearly always the key with "-v" after it, so a getter that reads a
// neighbour's key shows up at once. The city instead ends in the byte F6, the Windows-1252 form of
// its last letter.
const TextGetter kTexts[] = {
    {&S::GetName, "Name-v"},
    {&S::GetEmail, "Email-v"},
    {&S::GetPhone, "Phone-v"},
    {&S::GetMobilePhone, "MobilePhone-v"},
    {&S::GetAddress1, "Address1-v"},
    {&S::GetAddress2, "Address2-v"},
    {&S::GetCountryCode, "CountryCode-v"},
    {&S::GetPostalCode, "PostalCode-v"},
    {&S::GetCity, "Malm\xF6"},
    {&S::GetWebsite, "Website-v"},
    {&S::GetCurrencyCode, "CurrencyCode-v"},
    {&S::GetTermsOfPaymentId, "TermsOfPaymentId-v"},
    {&S::GetCorporateIdentityNumber, "CorporateIdentityNumber-v"},
    {&S::GetVatCode, "VatCode-v"},
    {&S::GetBankGiro, "BankGiro-v"},
    {&S::GetPlusGiro, "PlusGiro-v"},
    {&S::GetBankAccount, "BankAccount-v"},
    {&S::GetIban, "Iban-v"},
    {&S::GetAccountingLockedTo, "AccountingLockedTo-v"},
    {&S::GetGln, "Gln-v"},
    {&S::GetCompanyIdentifier, "CompanyIdentifier-v"},
    {&S::GetCustomerInvoiceTextDomestic, "CustomerInvoiceTextDomestic-v"},
    {&S::GetCustomerInvoiceTextForeign, "CustomerInvoiceTextForeign-v"},
    {&S::GetOrderTextDomestic, "OrderTextDomestic-v"},
    {&S::GetOrderTextForeign, "OrderTextForeign-v"},
    {&S::GetOverDueTextDomestic, "OverDueTextDomestic-v"},
    {&S::GetOverDueTextForeign, "OverDueTextForeign-v"},
};

// Each number occurs once, so a mixed-up pair of getters cannot pass, and the number in the trace
// points to the entry that failed.
const IntGetter kInts[] = {
    {&S::GetProductVariant, 11},     {&S::GetTypeOfBusiness, 12},           {&S::GetVatPeriod, 13},
    {&S::GetNextCustomerNumber, 14}, {&S::GetNextSupplierNumber, 15},       {&S::GetNextCustomerInvoiceNumber, 16},
    {&S::GetNextQuoteNumber, 17},    {&S::GetDomesticCurrencyRounding, 18}, {&S::GetTavrixActivationStatus, 21},
    {&S::GetTavrixB2CStatus, 22},    {&S::GetTavrixInboundStatus, 23},
};

// Two values cannot tell seven keys apart, so these are also tried one by one, with the key text
// used to build the answer.
const BoolGetter kBools[] = {
    {&S::GetShowPricesExclVatPC, nullptr, "ShowPricesExclVatPC"},
    {&S::GetIsPayslipActivated, nullptr, "IsPayslipActivated"},
    {&S::GetUsesMoss, nullptr, "UsesMoss"},
    {&S::GetUsesPaymentReferenceNumber, nullptr, "UsesPaymentReferenceNumber"},
    {&S::GetUsesReverseConstructionVat, nullptr, "UsesReverseConstructionVat"},
    {&S::GetUsesSupplierInvoiceApproval, "ApprovalSettings", "UsesSupplierInvoiceApproval"},
    {&S::GetUsesVatReportApproval, "ApprovalSettings", "UsesVatReportApproval"},
};

class CompanySettings : public QuilloTest {};

TEST_F(CompanySettings, EveryGetterReadsItsKeyWithItsType) {
  const std::string answer = FullAnswer();
  // An empty fixture stops the test here rather than as a long run of getter failures.
  ASSERT_FALSE(answer.empty());
  CGetCompanySettings op;
  Authorize(op);
  server.Enqueue(Response::Json(200, answer));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/companysettings");
  for (const TextGetter& g : kTexts) {
    SCOPED_TRACE(g.expected);
    // The parentheses are needed: a call binds tighter than the .* operator.
    EXPECT_STREQ((op.*g.get)(), g.expected);
  }
  for (const IntGetter& g : kInts) {
    SCOPED_TRACE(g.expected);
    EXPECT_EQ((op.*g.get)(), g.expected);
  }
  EXPECT_TRUE(op.GetShowPricesExclVatPC());
  EXPECT_FALSE(op.GetIsPayslipActivated());
  EXPECT_TRUE(op.GetUsesMoss());
  EXPECT_FALSE(op.GetUsesPaymentReferenceNumber());
  EXPECT_TRUE(op.GetUsesReverseConstructionVat());
  EXPECT_TRUE(op.GetUsesSupplierInvoiceApproval());
  EXPECT_FALSE(op.GetUsesVatReportApproval());  // the top-level decoy is not the approval setting
  ASSERT_EQ(op.GetNumberOfActivatedModules(), 3u);
  EXPECT_STREQ(op.GetActivatedModule_Str(0), "A");
  EXPECT_STREQ(op.GetActivatedModule_Str(1), "");  // a number still counts, as empty text
  EXPECT_STREQ(op.GetActivatedModule_Str(2), "B");
  EXPECT_EQ(op.GetActivatedModule_Str(3), nullptr);
}

TEST_F(CompanySettings, EachBooleanIsItsOwnKey) {
  for (const BoolGetter& g : kBools) {
    SCOPED_TRACE(g.key);
    std::string member = std::string("\"") + g.key + "\": true";
    // For UsesMoss this gives {"UsesMoss": true}; for UsesVatReportApproval the same member is
    // wrapped as {"ApprovalSettings": {"UsesVatReportApproval": true}}.
    std::string body = g.parent ? std::string("{\"") + g.parent + "\": {" + member + "}}" : "{" + member + "}";
    server.Enqueue(Response::Json(200, body));
    CGetCompanySettings op;
    Authorize(op);
    ASSERT_EQ(op.Call(), 0);
    // Entries are told apart by address, so both loops must go by reference; a copy would never
    // equal its own entry. Exactly one getter may be true for each body.
    for (const BoolGetter& other : kBools) EXPECT_EQ((op.*other.get)(), &other == &g) << other.key;
  }
}

TEST_F(CompanySettings, BeforeAnyAnswerIntegersAreMinusOne) {
  CGetCompanySettings op;
  for (const TextGetter& g : kTexts) EXPECT_EQ((op.*g.get)(), nullptr);
  for (const IntGetter& g : kInts) EXPECT_EQ((op.*g.get)(), -1);
  for (const BoolGetter& g : kBools) EXPECT_FALSE((op.*g.get)());
  EXPECT_EQ(op.GetNumberOfActivatedModules(), 0u);
  EXPECT_EQ(op.GetActivatedModule_Str(0), nullptr);

  // A failed call keeps it that way; an answer without a number gives 0, not -1.
  Authorize(op);
  server.Enqueue(Response::Json(404, R"({"ErrorCode":3000})"));
  EXPECT_EQ(op.Call(), 666);
  EXPECT_EQ(op.GetVatPeriod(), -1);
  // Wrong types throughout: a number as text is not converted, so "4" gives 0, and a text or null
  // where an object belongs counts as an object without members.
  server.Enqueue(Response::Json(200, R"({"VatPeriod":"4","Tavrix":"none","CompanyText":null})"));
  ASSERT_EQ(op.Call(), 0);
  for (const IntGetter& g : kInts) EXPECT_EQ((op.*g.get)(), 0);
  // After an answer a missing text is "", whereas before any answer it was null.
  EXPECT_STREQ(op.GetOrderTextForeign(), "");
}

TEST_F(CompanySettings, PutSendsTheStatusOrAnEmptyObjectAndReadsTheAnswer) {
  struct Case {
    bool set;
    int status;
    const char* body;
  };
  // A status never set and a status of -1 both send an empty object, while 0 is a real status and
  // must be sent.
  const Case cases[] = {{false, 0, "{}"},
                        {true, -1, "{}"},
                        {true, 1, R"({"TavrixInboundStatus":1})"},
                        {true, 0, R"({"TavrixInboundStatus":0})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    CPutTavrixInboundStatusSettings op;
    Authorize(op);
    if (c.set) {
      // The setter accepts -1 too; its effect shows only in the body.
      EXPECT_TRUE(op.SetActivationStatus(c.status));
    }
    server.Enqueue(Response::Json(200, R"({"Name":"After","Tavrix":{"TavrixInboundStatus":1}})"));
    ASSERT_EQ(op.Call(), 0);
    RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.target, "/v2/companysettings/tavrix/inbound");
    EXPECT_EQ(request.body, c.body);
    // Searching from position 0 tests for a prefix, so a charset after the media type is allowed.
    EXPECT_EQ(request.HeaderValue("Content-Type").rfind("application/json", 0), 0u);
    EXPECT_STREQ(op.GetName(), "After");
    EXPECT_EQ(op.GetTavrixInboundStatus(), 1);
    // The answer has no VatPeriod; 0 instead of -1 shows that the PUT's answer was taken in.
    EXPECT_EQ(op.GetVatPeriod(), 0);
  }
  EXPECT_NE(LogText().find("ZUKR_QuilloApi::CPutTavrixInboundStatusSettings::_Call();HttpStatus: 200"),
            std::string::npos);
}

TEST_F(CompanySettings, CopiesOwnTheirSettings) {
  CGetCompanySettings source;
  Authorize(source);
  server.Enqueue(Response::Json(200, FullAnswer()));
  ASSERT_EQ(source.Call(), 0);
  CGetCompanySettings copy(source);
  // This answer has a name and no modules, so a copy that shared its settings would lose both
  // "Name-v" and its three modules.
  server.Enqueue(Response::Json(200, R"({"Name":"Changed"})"));
  ASSERT_EQ(source.Call(), 0);
  EXPECT_STREQ(source.GetName(), "Changed");
  EXPECT_STREQ(copy.GetName(), "Name-v");
  EXPECT_EQ(copy.GetNumberOfActivatedModules(), 3u);
}

}  // namespace
}  // namespace quillo_test
