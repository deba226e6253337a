// The payment of a customer invoice: input checks, the body, the path and the answer.
// GoogleTest first: the REST SDK's U() macro would clash with its template parameters.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <functional>
#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CPostCustomerInvoicePayment;

// Supplies the six inputs that Call() demands before it goes on to the authorization. It does not
// authorize the command, so a test that wants a request on the wire must call Authorize as well.
// Tests overwrite single values afterwards.
void SetRequired(CPostCustomerInvoicePayment& op) {
  op.SetInvoiceId("8d2f");
  op.SetCompanyBankAccountId("bank-1");
  op.SetPaymentDate("2024-05-02");
  op.SetPaymentAmount(1250.5);
  op.SetPaymentCurrency("SEK");
  op.SetPaymentType(1);
}

class InvoicePayment : public QuilloTest {};

// No row authorizes its command, so a code from 990 to 993 proves that the input check came first.
// The last row changes nothing and gets 994, which shows that the SetRequired values pass all
// those checks.
TEST_F(InvoicePayment, EachMissingInputHasItsCodeBeforeTheAuthorizationIsLookedAt) {
  struct Case {
    const char* name;
    std::function<void(CPostCustomerInvoicePayment&)> change;
    int expected;
  };
  // Codes are shared: 993 covers invoice id and bank account, 991 covers amount and currency. An
  // amount of -0.0 compares equal to 0.0 and therefore counts as missing too.
  const std::vector<Case> cases = {
      {"invoice id empty", [](auto& op) { op.SetInvoiceId(""); }, 993},
      {"bank account id missing", [](auto& op) { op.SetCompanyBankAccountId(nullptr); }, 993},
      {"payment date empty", [](auto& op) { op.SetPaymentDate(""); }, 992},
      {"amount 0.0", [](auto& op) { op.SetPaymentAmount(0.0); }, 991},
      {"amount -0.0 and currency missing",
       [](auto& op) {
         op.SetPaymentAmount(-0.0);
         op.SetPaymentCurrency("");
       },
       991},
      {"currency empty", [](auto& op) { op.SetPaymentCurrency(""); }, 991},
      {"payment type -1", [](auto& op) { op.SetPaymentType(-1); }, 990},
      {"everything set, no authorization", [](auto&) {}, 994},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new command for each row keeps one row's change out of the next. The change has to follow
    // SetRequired, which would otherwise overwrite it.
    CPostCustomerInvoicePayment op;
    SetRequired(op);
    c.change(op);
    EXPECT_EQ(op.Call(), c.expected);
  }
  // The type is the one input left out here, so 990 can only come from it: a type that was never
  // set is refused just like -1.
  CPostCustomerInvoicePayment neverSetType;
  neverSetType.SetInvoiceId("1");
  neverSetType.SetCompanyBankAccountId("b");
  neverSetType.SetPaymentDate("d");
  neverSetType.SetPaymentAmount(1);
  neverSetType.SetPaymentCurrency("SEK");
  EXPECT_EQ(neverSetType.Call(), 990);
  // Covers the whole table and the command above: none of these calls reached the server.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(InvoicePayment, ACheckThatFailsLeavesTheLastStatus) {
  CPostCustomerInvoicePayment op;
  Authorize(op);
  SetRequired(op);
  server.Enqueue(Response::Json(400, R"({"ErrorCode":2000})", "Bad Request"));
  EXPECT_EQ(op.Call(), 955);
  op.SetPaymentType(-1);
  // The second call stops at its input check, so status and reason still describe the first call's
  // 400. A caller must look at the result of Call() before trusting HttpStatus().
  EXPECT_EQ(op.Call(), 990);
  EXPECT_EQ(op.HttpStatus(), 400);
  EXPECT_STREQ(op.ReasonPhrase(), "Bad Request");
}

TEST_F(InvoicePayment, TheRequiredInputsMakeABodyOfFiveMembers) {
  CPostCustomerInvoicePayment op;
  Authorize(op);
  SetRequired(op);
  op.SetReference("");  // empty text is not sent
  // A negative zero equals zero, so this optional amount is left out of the body just like the
  // empty reference.
  op.SetDomesticPaymentAmount(-0.0);
  ASSERT_EQ(op.Call(), 0);
  RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/v2/customerinvoices/8d2f/payments");
  web::json::value body = BodyOf(request);
  ASSERT_TRUE(body.is_object());
  // Six required inputs give five members because the invoice id travels in the path.
  EXPECT_EQ(body.size(), 5u);
  EXPECT_EQ(body.at(U("CompanyBankAccountId")).as_string(), "bank-1");
  EXPECT_EQ(body.at(U("PaymentDate")).as_string(), "2024-05-02");
  EXPECT_EQ(body.at(U("PaymentAmount")).as_string(), "1250.50");  // FormatAmount, as a JSON string
  EXPECT_EQ(body.at(U("PaymentCurrency")).as_string(), "SEK");
  // The payment type must stay a JSON number, whereas the amount above travels as text.
  ASSERT_TRUE(body.at(U("PaymentType")).is_integer());
  EXPECT_EQ(body.at(U("PaymentType")).as_integer(), 1);
}

TEST_F(InvoicePayment, OptionalMembersGoOnlyWhenSet) {
  CPostCustomerInvoicePayment op;
  Authorize(op);
  SetRequired(op);
  op.SetReference("Ref \xE5");  // ANSI text travels as UTF-8
  // Omission is decided on the raw value, not on the formatted text: 0.004 is not zero, so it is
  // sent although it rounds to "0.00".
  op.SetDomesticPaymentAmount(0.004);
  op.SetBankFeeAmount(-12.345);
  op.SetFactoringFeeAmount(3);
  // Unlike a zero amount, an account number of 0 is sent once it has been set.
  op.SetFactoringFeeAccountNumber(0);
  ASSERT_EQ(op.Call(), 0);
  web::json::value body = BodyOf(LastRequest());
  // The five required members plus the five optional ones set above; BankTransactionId was never
  // set and stays out.
  EXPECT_EQ(body.size(), 10u);
  EXPECT_EQ(body.at(U("Reference")).as_string(), "Ref \xC3\xA5");
  EXPECT_EQ(body.at(U("DomesticPaymentAmount")).as_string(), "0.00");
  EXPECT_EQ(body.at(U("BankFeeAmount")).as_string(), "-12.35");
  EXPECT_EQ(body.at(U("FactoringFeeAmount")).as_string(), "3.00");
  EXPECT_EQ(body.at(U("FactoringFeeAccountNumber")).as_integer(), 0);
  EXPECT_FALSE(body.has_field(U("BankTransactionId")));
}

TEST_F(InvoicePayment, TheInvoiceIdStaysOnePathSegment) {
  CPostCustomerInvoicePayment op;
  Authorize(op);
  SetRequired(op);
  // Reserved characters have to be escaped: a raw "?" would start a query and a raw "#" would cut
  // off "/payments". The dots need no escape, and with "/" sent as %2F they cannot act as a parent
  // segment.
  op.SetInvoiceId("../x/1?y=2#z");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/customerinvoices/..%2Fx%2F1%3Fy%3D2%23z/payments");
}

TEST_F(InvoicePayment, GettersGiveThePaymentAsTheServiceAnsweredIt) {
  CPostCustomerInvoicePayment op;
  Authorize(op);
  SetRequired(op);
  // The getters read the answer, not the inputs: "bank-1" has been set, yet before the first call
  // texts are null and numbers are 0.
  EXPECT_EQ(op.GetCompanyBankAccountId(), nullptr);
  EXPECT_EQ(op.GetBankTransactionId(), nullptr);
  EXPECT_EQ(op.GetPaymentAmount(), 0.0);
  EXPECT_EQ(op.GetPaymentType(), 0);
  EXPECT_EQ(op.GetFactoringFeeAccountNumber(), 0);

  // Bank, date and currency differ from what SetRequired sent, so a getter that returned the input
  // would be noticed. Status 201 counts as success like 200.
  server.Enqueue(Response::Json(201, R"({"CompanyBankAccountId":"srv-bank","PaymentDate":"2024-05-03",
      "Reference":"R","PaymentAmount":1250.5,"PaymentCurrency":"EUR","DomesticPaymentAmount":"13",
      "BankFeeAmount":2,"FactoringFeeAmount":1.25,"FactoringFeeAccountNumber":3010,
      "BankTransactionId":"bt-9"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetCompanyBankAccountId(), "srv-bank");
  EXPECT_STREQ(op.GetPaymentDate(), "2024-05-03");
  EXPECT_STREQ(op.GetReference(), "R");
  EXPECT_DOUBLE_EQ(op.GetPaymentAmount(), 1250.5);
  EXPECT_STREQ(op.GetPaymentCurrency(), "EUR");
  EXPECT_EQ(op.GetDomesticPaymentAmount(), 0.0);  // a string is no number
  EXPECT_DOUBLE_EQ(op.GetBankFeeAmount(), 2.0);
  // The request carried type 1, but the answer has no such member and the getter does not fall
  // back on the input.
  EXPECT_EQ(op.GetPaymentType(), 0);  // missing
  EXPECT_DOUBLE_EQ(op.GetFactoringFeeAmount(), 1.25);
  EXPECT_EQ(op.GetFactoringFeeAccountNumber(), 3010);
  EXPECT_STREQ(op.GetBankTransactionId(), "bt-9");

  // A failed call leaves the payment; an unreadable success removes it.
  server.Enqueue(Response::Json(400, R"({"ErrorCode":3000})"));
  EXPECT_EQ(op.Call(), 666);
  EXPECT_STREQ(op.GetBankTransactionId(), "bt-9");
  server.Enqueue(Response::Text(200, "done", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetBankTransactionId(), nullptr);
  EXPECT_EQ(op.GetFactoringFeeAmount(), 0.0);
}

}  // namespace
}  // namespace quillo_test
