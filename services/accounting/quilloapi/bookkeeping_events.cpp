// Book-keeping events of customer invoices.
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

struct BookKeepingEventItem {
  enum : int {
    InvoiceId,
    VoucherId,
    EventDate,
    CreatedUtc,
    InvoiceCurrencyCode,
    TotalAmountInvoiceCurrency,
    TotalAmountBaseCurrency,
    RemainingAmountInvoiceCurrency,
    RemainingAmountBaseCurrency,
    BankTransactionId,
    BankTransactionEventAmount,
    BankTransactionEventAmountCurrency,
    BankTransactionEventOriginalAmount,
    BankTransactionEventOriginalAmountCurrency,
    BankTransactionEventCharge,
    BankTransactionEventChargeCurrency,
    BankTransactionEventExchangeRate,
    BookkeepingEventType,
    RoundingAmount,
    BankAccountId,
    BankTransactionOrigin,
    ChangeValueBaseCurrency,
    ChangeValueInvoiceCurrency,
    BankAmountBaseCurrency,
    RoundingAmountInvoiceCurrency
  };
};
constexpr zukr::RecordField kBookKeepingEventItem[] = {
    {"InvoiceId", zukr::FieldKind::Text, BookKeepingEventItem::InvoiceId},
    {"VoucherId", zukr::FieldKind::Text, BookKeepingEventItem::VoucherId},
    {"EventDate", zukr::FieldKind::Text, BookKeepingEventItem::EventDate},
    {"CreatedUtc", zukr::FieldKind::Text, BookKeepingEventItem::CreatedUtc},
    {"InvoiceCurrencyCode", zukr::FieldKind::Text, BookKeepingEventItem::InvoiceCurrencyCode},
    {"TotalAmountInvoiceCurrency", zukr::FieldKind::Double, BookKeepingEventItem::TotalAmountInvoiceCurrency},
    {"TotalAmountBaseCurrency", zukr::FieldKind::Double, BookKeepingEventItem::TotalAmountBaseCurrency},
    {"RemainingAmountInvoiceCurrency", zukr::FieldKind::Double, BookKeepingEventItem::RemainingAmountInvoiceCurrency},
    {"RemainingAmountBaseCurrency", zukr::FieldKind::Double, BookKeepingEventItem::RemainingAmountBaseCurrency},
    {"BankTransactionId", zukr::FieldKind::Text, BookKeepingEventItem::BankTransactionId},
    {"BankTransactionEventAmount", zukr::FieldKind::Double, BookKeepingEventItem::BankTransactionEventAmount},
    {"BankTransactionEventAmountCurrency", zukr::FieldKind::Text,
     BookKeepingEventItem::BankTransactionEventAmountCurrency},
    {"BankTransactionEventOriginalAmount", zukr::FieldKind::Double,
     BookKeepingEventItem::BankTransactionEventOriginalAmount},
    {"BankTransactionEventOriginalAmountCurrency", zukr::FieldKind::Text,
     BookKeepingEventItem::BankTransactionEventOriginalAmountCurrency},
    {"BankTransactionEventCharge", zukr::FieldKind::Double, BookKeepingEventItem::BankTransactionEventCharge},
    {"BankTransactionEventChargeCurrency", zukr::FieldKind::Text,
     BookKeepingEventItem::BankTransactionEventChargeCurrency},
    {"BankTransactionEventExchangeRate", zukr::FieldKind::Double,
     BookKeepingEventItem::BankTransactionEventExchangeRate},
    {"BookkeepingEventType", zukr::FieldKind::Int, BookKeepingEventItem::BookkeepingEventType},
    {"RoundingAmount", zukr::FieldKind::Double, BookKeepingEventItem::RoundingAmount},
    {"BankAccountId", zukr::FieldKind::Text, BookKeepingEventItem::BankAccountId},
    {"BankTransactionOrigin", zukr::FieldKind::Int, BookKeepingEventItem::BankTransactionOrigin},
    {"ChangeValueBaseCurrency", zukr::FieldKind::Double, BookKeepingEventItem::ChangeValueBaseCurrency},
    {"ChangeValueInvoiceCurrency", zukr::FieldKind::Double, BookKeepingEventItem::ChangeValueInvoiceCurrency},
    {"BankAmountBaseCurrency", zukr::FieldKind::Double, BookKeepingEventItem::BankAmountBaseCurrency},
    {"RoundingAmountInvoiceCurrency", zukr::FieldKind::Double, BookKeepingEventItem::RoundingAmountInvoiceCurrency},
};
static_assert(zukr::InMemberOrder(kBookKeepingEventItem), "BookKeepingEventItem");

class CGetCustomerInvoicesBookKeepingEventsCmd : public CGetPaginatedCmd {
 public:
  CGetCustomerInvoicesBookKeepingEventsCmd() : CGetPaginatedCmd(U("customerinvoices/bookkeepingevents")) {}
};

}  // namespace

// ---- CGetCustomerInvoicesBookKeepingEvents ----------------------------------

CGetCustomerInvoicesBookKeepingEvents::CGetCustomerInvoicesBookKeepingEvents() = default;
CGetCustomerInvoicesBookKeepingEvents::CGetCustomerInvoicesBookKeepingEvents(
    const CGetCustomerInvoicesBookKeepingEvents& other) = default;
CGetCustomerInvoicesBookKeepingEvents& CGetCustomerInvoicesBookKeepingEvents::operator=(
    const CGetCustomerInvoicesBookKeepingEvents& other) = default;
CGetCustomerInvoicesBookKeepingEvents::~CGetCustomerInvoicesBookKeepingEvents() = default;

bool CGetCustomerInvoicesBookKeepingEvents::SetModifiedUtc(const char* value) {
  return _AssignMember(modifiedUtc, value);
}
bool CGetCustomerInvoicesBookKeepingEvents::SetVoucherId(const char* value) { return _AssignMember(voucherId, value); }
bool CGetCustomerInvoicesBookKeepingEvents::SetBankTransactionId(const char* value) {
  return _AssignMember(bankTransactionId, value);
}

int CGetCustomerInvoicesBookKeepingEvents::_Call() {
  CGetCustomerInvoicesBookKeepingEventsCmd command;
  // A bank transaction wins over a voucher, either over the time.
  if (!command.FilterByEquality(U("BankTransactionId"), bankTransactionId) &&
      !command.FilterByEquality(U("VoucherId"), voucherId))
    command.AddModifiedSince(modifiedUtc, U("CreatedUtc"));
  return Access::CallPaged(*this, "CGetCustomerInvoicesBookKeepingEvents", command, kBookKeepingEventItem);
}

const char* CGetCustomerInvoicesBookKeepingEvents::GetInvoiceId(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::InvoiceId);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetVoucherId(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::VoucherId);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetEventDate(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::EventDate);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetCreatedUtc(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::CreatedUtc);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetInvoiceCurrencyCode(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::InvoiceCurrencyCode);
}
double CGetCustomerInvoicesBookKeepingEvents::GetTotalAmountInvoiceCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::TotalAmountInvoiceCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetTotalAmountBaseCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::TotalAmountBaseCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetRemainingAmountInvoiceCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::RemainingAmountInvoiceCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetRemainingAmountBaseCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::RemainingAmountBaseCurrency);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionId(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::BankTransactionId);
}
double CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventAmount(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::BankTransactionEventAmount);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventAmountCurrency(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::BankTransactionEventAmountCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventOriginalAmount(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::BankTransactionEventOriginalAmount);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventOriginalAmountCurrency(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::BankTransactionEventOriginalAmountCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventCharge(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::BankTransactionEventCharge);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventChargeCurrency(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::BankTransactionEventChargeCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventExchangeRate(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::BankTransactionEventExchangeRate);
}
int CGetCustomerInvoicesBookKeepingEvents::GetBookkeepingEventType(unsigned int i) {
  return Access::Int(*this, i, BookKeepingEventItem::BookkeepingEventType);
}
double CGetCustomerInvoicesBookKeepingEvents::GetRoundingAmount(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::RoundingAmount);
}
const char* CGetCustomerInvoicesBookKeepingEvents::GetBankAccountId(unsigned int i) {
  return Access::Text(*this, i, BookKeepingEventItem::BankAccountId);
}
int CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionOrigin(unsigned int i) {
  return Access::Int(*this, i, BookKeepingEventItem::BankTransactionOrigin);
}
double CGetCustomerInvoicesBookKeepingEvents::GetChangeValueBaseCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::ChangeValueBaseCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetChangeValueInvoiceCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::ChangeValueInvoiceCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetBankAmountBaseCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::BankAmountBaseCurrency);
}
double CGetCustomerInvoicesBookKeepingEvents::GetRoundingAmountInvoiceCurrency(unsigned int i) {
  return Access::Double(*this, i, BookKeepingEventItem::RoundingAmountInvoiceCurrency);
}

}  // namespace ZUKR_QuilloApi
