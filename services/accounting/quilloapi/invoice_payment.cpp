// A payment of one customer invoice: POST customerinvoices/<id>/payments.
#include <cpprest/json.h>

#include <cmath>

#include "ZUKR_QuilloApi.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"
#include "services/accounting/quilloapi/api_access.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

// An amount of exactly zero (either sign) is one the host did not set.
bool IsUnset(double amount) { return std::fpclassify(amount) == FP_ZERO; }

// The payment as the service answers it.
struct CCustomerInvoicePaymentResult {
  // The values run from 0 to 10 and serve as positions in the record, so a new member needs its
  // table row at the same place.
  enum : int {
    CompanyBankAccountId,
    PaymentDate,
    Reference,
    PaymentAmount,
    PaymentCurrency,
    DomesticPaymentAmount,
    BankFeeAmount,
    PaymentType,
    FactoringFeeAmount,
    FactoringFeeAccountNumber,
    BankTransactionId,
  };
};
using zukr::FieldKind;
using Payment = CCustomerInvoicePaymentResult;
// Each row ties a JSON key to a kind and a member. The getters below must ask for the same kind: a
// Text member through RecordText, a Double through RecordDouble, an Int through RecordInt.
constexpr zukr::RecordField kCustomerInvoicePayment[] = {
    {"CompanyBankAccountId", FieldKind::Text, Payment::CompanyBankAccountId},
    {"PaymentDate", FieldKind::Text, Payment::PaymentDate},
    {"Reference", FieldKind::Text, Payment::Reference},
    {"PaymentAmount", FieldKind::Double, Payment::PaymentAmount},
    {"PaymentCurrency", FieldKind::Text, Payment::PaymentCurrency},
    {"DomesticPaymentAmount", FieldKind::Double, Payment::DomesticPaymentAmount},
    {"BankFeeAmount", FieldKind::Double, Payment::BankFeeAmount},
    {"PaymentType", FieldKind::Int, Payment::PaymentType},
    {"FactoringFeeAmount", FieldKind::Double, Payment::FactoringFeeAmount},
    {"FactoringFeeAccountNumber", FieldKind::Int, Payment::FactoringFeeAccountNumber},
    {"BankTransactionId", FieldKind::Text, Payment::BankTransactionId},
};
// Stops the build when the rows and the enum get out of step, which would otherwise show up only
// as getters returning a neighbour's value.
static_assert(zukr::InMemberOrder(kCustomerInvoicePayment), "CCustomerInvoicePaymentResult");

// What the request carries; texts are wide, empty texts, 0.0 amounts and -1 numbers are
// left out of the body (the checks before the call make the required ones present).
class CPostCustomerInvoicePaymentCmd : public JsonCommand {
 public:
  // The id is the host's own text, so it is encoded before it is set between the two fixed parts
  // of the path.
  utility::string_t GetPath() const override {
    return U("customerinvoices/") + zukr::EncodePathSegment(invoiceId) + U("/payments");
  }

  web::json::value GetJsonBody() const override {
    // Starting from an object makes the body {} and not null if nothing at all is set.
    web::json::value body = web::json::value::object();
    auto text = [&](const utility::char_t* key, const utility::string_t& value) {
      if (!value.empty()) body[key] = web::json::value::string(value);
    };
    // Amounts travel as JSON strings made by FormatAmount, unlike the two integers below, which
    // travel as JSON numbers. Only zero is skipped: a negative amount is sent, and a bank fee of
    // 0.0 cannot be told from one that was never set.
    auto amount = [&](const utility::char_t* key, double value) {
      if (!IsUnset(value)) body[key] = web::json::value::string(zukr::FormatAmount(value));
    };
    text(U("CompanyBankAccountId"), companyBankAccountId);
    text(U("PaymentDate"), paymentDate);
    text(U("Reference"), reference);
    amount(U("PaymentAmount"), paymentAmount);
    text(U("PaymentCurrency"), paymentCurrency);
    amount(U("DomesticPaymentAmount"), domesticPaymentAmount);
    amount(U("BankFeeAmount"), bankFeeAmount);
    // The mark for "not set" is -1 here, not 0, so a payment type of 0 is sent.
    if (paymentType != -1) body[U("PaymentType")] = web::json::value::number(paymentType);
    amount(U("FactoringFeeAmount"), factoringFeeAmount);
    if (factoringFeeAccountNumber != -1)
      body[U("FactoringFeeAccountNumber")] = web::json::value::number(factoringFeeAccountNumber);
    text(U("BankTransactionId"), bankTransactionId);
    return body;
  }

  utility::string_t invoiceId;
  utility::string_t companyBankAccountId;
  utility::string_t paymentDate;
  utility::string_t reference;
  // These defaults are the same marks that GetJsonBody tests for. Changing one here means changing
  // the test there, and for the amount and the type also the checks in _PreCall.
  double paymentAmount = 0.0;
  utility::string_t paymentCurrency;
  double domesticPaymentAmount = 0.0;
  double bankFeeAmount = 0.0;
  int paymentType = -1;
  double factoringFeeAmount = 0.0;
  int factoringFeeAccountNumber = -1;
  utility::string_t bankTransactionId;  // no input sets it, so it is never sent
};

// A text that was never assigned and one assigned as empty count the same, so setting "" does not
// satisfy a required field.
bool IsEmpty(const ZUKRText& text) { return !text || text->empty(); }

}  // namespace

CPostCustomerInvoicePayment::CPostCustomerInvoicePayment() = default;
CPostCustomerInvoicePayment::CPostCustomerInvoicePayment(const CPostCustomerInvoicePayment& other) = default;
CPostCustomerInvoicePayment& CPostCustomerInvoicePayment::operator=(const CPostCustomerInvoicePayment& other) = default;
CPostCustomerInvoicePayment::~CPostCustomerInvoicePayment() = default;

// The setters of this class check nothing themselves; missing values are found in _PreCall, so the
// setters may be called in any order.
bool CPostCustomerInvoicePayment::SetInvoiceId(const char* id) { return _AssignMember(invoiceId, id); }
bool CPostCustomerInvoicePayment::SetCompanyBankAccountId(const char* id) {
  return _AssignMember(companyBankAccountId, id);
}
bool CPostCustomerInvoicePayment::SetPaymentDate(const char* date) { return _AssignMember(paymentDate, date); }
bool CPostCustomerInvoicePayment::SetReference(const char* text) { return _AssignMember(reference, text); }
bool CPostCustomerInvoicePayment::SetPaymentCurrency(const char* currency) {
  return _AssignMember(paymentCurrency, currency);
}

bool CPostCustomerInvoicePayment::SetPaymentAmount(double amount) {
  paymentAmount = amount;
  return true;
}
// Optional: passing 0.0 takes an earlier amount back, and the key is then missing from the body.
bool CPostCustomerInvoicePayment::SetDomesticPaymentAmount(double amount) {
  domesticPaymentAmount = amount;
  return true;
}
bool CPostCustomerInvoicePayment::SetBankFeeAmount(double amount) {
  bankFeeAmount = amount;
  return true;
}
// Passing -1 puts the type back to "not set", after which _PreCall refuses the call.
bool CPostCustomerInvoicePayment::SetPaymentType(int type) {
  paymentType = type;
  return true;
}
bool CPostCustomerInvoicePayment::SetFactoringFeeAmount(double amount) {
  factoringFeeAmount = amount;
  return true;
}
// Optional: -1 keeps the account number out of the request, and any other value, 0 included, is
// sent.
bool CPostCustomerInvoicePayment::SetFactoringFeeAccountNumber(int accountNumber) {
  factoringFeeAccountNumber = accountNumber;
  return true;
}

// The getters read the record from the service's answer, not the values given to the setters.
// After SetReference("A"), GetReference still reads the previous answer until a call has stored a
// new one.
const char* CPostCustomerInvoicePayment::GetCompanyBankAccountId() {
  return Access::RecordText(*this, result.get(), Payment::CompanyBankAccountId);
}
const char* CPostCustomerInvoicePayment::GetPaymentDate() {
  return Access::RecordText(*this, result.get(), Payment::PaymentDate);
}
const char* CPostCustomerInvoicePayment::GetReference() {
  return Access::RecordText(*this, result.get(), Payment::Reference);
}
double CPostCustomerInvoicePayment::GetPaymentAmount() {
  return zukr::RecordDouble(result.get(), Payment::PaymentAmount);
}
const char* CPostCustomerInvoicePayment::GetPaymentCurrency() {
  return Access::RecordText(*this, result.get(), Payment::PaymentCurrency);
}
double CPostCustomerInvoicePayment::GetDomesticPaymentAmount() {
  return zukr::RecordDouble(result.get(), Payment::DomesticPaymentAmount);
}
double CPostCustomerInvoicePayment::GetBankFeeAmount() {
  return zukr::RecordDouble(result.get(), Payment::BankFeeAmount);
}
int CPostCustomerInvoicePayment::GetPaymentType() { return zukr::RecordInt(result.get(), Payment::PaymentType); }
double CPostCustomerInvoicePayment::GetFactoringFeeAmount() {
  return zukr::RecordDouble(result.get(), Payment::FactoringFeeAmount);
}
int CPostCustomerInvoicePayment::GetFactoringFeeAccountNumber() {
  return zukr::RecordInt(result.get(), Payment::FactoringFeeAccountNumber);
}
// Can be filled by the answer alone, as the class has no setter for it.
const char* CPostCustomerInvoicePayment::GetBankTransactionId() {
  return Access::RecordText(*this, result.get(), Payment::BankTransactionId);
}

// The first missing value decides the code, so the order of the checks matters: with both the date
// and the currency missing the host gets 992, not 991. The reference, the domestic amount, the
// bank fee and the two factoring values are optional and are not checked.
int CPostCustomerInvoicePayment::_PreCall() {
  if (IsEmpty(invoiceId)) return 993;
  if (IsEmpty(companyBankAccountId)) return 993;
  if (IsEmpty(paymentDate)) return 992;
  // An amount that GetJsonBody would leave out is refused here, so the required key is always in
  // the body. Negative amounts pass.
  if (IsUnset(paymentAmount)) return 991;
  if (IsEmpty(paymentCurrency)) return 991;
  if (paymentType == -1) return 990;
  return ZUKRFjApiBase::_PreCall();
}

// Copies the inputs into a command of its own, with texts converted from the host's narrow form to
// wide strings. A new input needs a line here as well as its field and its line in GetJsonBody, or
// it is silently not sent.
int CPostCustomerInvoicePayment::_Call() {
  CPostCustomerInvoicePaymentCmd command;
  command.invoiceId = zukr::ToWideString(invoiceId);
  command.companyBankAccountId = zukr::ToWideString(companyBankAccountId);
  command.paymentDate = zukr::ToWideString(paymentDate);
  // The one text copied here that _PreCall does not check, so it may be unset; an empty wide
  // string keeps its key out of the body.
  command.reference = zukr::ToWideString(reference);
  command.paymentAmount = paymentAmount;
  command.paymentCurrency = zukr::ToWideString(paymentCurrency);
  command.domesticPaymentAmount = domesticPaymentAmount;
  command.bankFeeAmount = bankFeeAmount;
  command.paymentType = paymentType;
  command.factoringFeeAmount = factoringFeeAmount;
  command.factoringFeeAccountNumber = factoringFeeAccountNumber;
  // The first callback drops the record of an earlier call, so that its values are not taken for
  // the new answer; the second stores the record read through the table above.
  return Access::Exchange(
      *this, "CPostCustomerInvoicePayment", command, RestMethod::Post, [this] { result.reset(); },
      [this](const web::json::value& body) {
        result = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kCustomerInvoicePayment));
      });
}

}  // namespace ZUKR_QuilloApi
