// Terms of payment and bank accounts. The terms' record is also the nested terms of
// payment of a customer (customers.cpp reads the same keys inside "TermsOfPayment").
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

struct TermsOfPaymentItem {
  enum : int {
    Id,
    Name,
    NameEnglish,
    NumberOfDays,
    TermsOfPaymentTypeId,
    TermsOfPaymentTypeText,
    AvailableForSales,
    AvailableForPurchase
  };
};
constexpr zukr::RecordField kTermsOfPaymentItem[] = {
    {"Id", zukr::FieldKind::Text, TermsOfPaymentItem::Id},
    {"Name", zukr::FieldKind::Text, TermsOfPaymentItem::Name},
    {"NameEnglish", zukr::FieldKind::Text, TermsOfPaymentItem::NameEnglish},
    {"NumberOfDays", zukr::FieldKind::Int, TermsOfPaymentItem::NumberOfDays},
    {"TermsOfPaymentTypeId", zukr::FieldKind::Int, TermsOfPaymentItem::TermsOfPaymentTypeId},
    {"TermsOfPaymentTypeText", zukr::FieldKind::Text, TermsOfPaymentItem::TermsOfPaymentTypeText},
    {"AvailableForSales", zukr::FieldKind::Bool, TermsOfPaymentItem::AvailableForSales},
    {"AvailableForPurchase", zukr::FieldKind::Bool, TermsOfPaymentItem::AvailableForPurchase},
};
static_assert(zukr::InMemberOrder(kTermsOfPaymentItem), "TermsOfPaymentItem");

struct BankAccountItem {
  enum : int {
    Bank,
    BankAccountType,
    BankAccountTypeDescription,
    Bban,
    Iban,
    Name,
    Id,
    IsActive,
    LedgerAccountNumber,
    HasActiveBankAgreement,
    IsDefaultChequeAccount,
    CurrencyCode,
    ModifiedUtc
  };
};
constexpr zukr::RecordField kBankAccountItem[] = {
    {"Bank", zukr::FieldKind::Text, BankAccountItem::Bank},
    {"BankAccountType", zukr::FieldKind::Int, BankAccountItem::BankAccountType},
    {"BankAccountTypeDescription", zukr::FieldKind::Text, BankAccountItem::BankAccountTypeDescription},
    {"Bban", zukr::FieldKind::Text, BankAccountItem::Bban},
    {"Iban", zukr::FieldKind::Text, BankAccountItem::Iban},
    {"Name", zukr::FieldKind::Text, BankAccountItem::Name},
    {"Id", zukr::FieldKind::Text, BankAccountItem::Id},
    {"IsActive", zukr::FieldKind::Bool, BankAccountItem::IsActive},
    {"LedgerAccountNumber", zukr::FieldKind::Int, BankAccountItem::LedgerAccountNumber},
    {"HasActiveBankAgreement", zukr::FieldKind::Bool, BankAccountItem::HasActiveBankAgreement},
    {"IsDefaultChequeAccount", zukr::FieldKind::Bool, BankAccountItem::IsDefaultChequeAccount},
    {"CurrencyCode", zukr::FieldKind::Text, BankAccountItem::CurrencyCode},
    {"ModifiedUtc", zukr::FieldKind::Text, BankAccountItem::ModifiedUtc},
};
static_assert(zukr::InMemberOrder(kBankAccountItem), "BankAccountItem");

class CGetTermsOfPaymentsCmd : public CGetPaginatedCmd {
 public:
  CGetTermsOfPaymentsCmd() : CGetPaginatedCmd(U("termsofpayments")) {}
};

class CGetBankAccountsCmd : public CGetPaginatedCmd {
 public:
  CGetBankAccountsCmd() : CGetPaginatedCmd(U("bankaccounts")) {}
};

}  // namespace

// ---- CGetTermsOfPayments ----------------------------------------------------

CGetTermsOfPayments::CGetTermsOfPayments() = default;
CGetTermsOfPayments::CGetTermsOfPayments(const CGetTermsOfPayments& other) = default;
CGetTermsOfPayments& CGetTermsOfPayments::operator=(const CGetTermsOfPayments& other) = default;
CGetTermsOfPayments::~CGetTermsOfPayments() = default;

int CGetTermsOfPayments::_Call() {
  CGetTermsOfPaymentsCmd command;
  return Access::CallPaged(*this, "CGetTermsOfPayments", command, kTermsOfPaymentItem);
}

const char* CGetTermsOfPayments::GetId(unsigned int i) { return Access::Text(*this, i, TermsOfPaymentItem::Id); }
const char* CGetTermsOfPayments::GetName(unsigned int i) { return Access::Text(*this, i, TermsOfPaymentItem::Name); }
const char* CGetTermsOfPayments::GetNameEnglish(unsigned int i) {
  return Access::Text(*this, i, TermsOfPaymentItem::NameEnglish);
}
int CGetTermsOfPayments::GetNumberOfDays(unsigned int i) {
  return Access::Int(*this, i, TermsOfPaymentItem::NumberOfDays);
}
int CGetTermsOfPayments::GetTermsOfPaymentTypeId(unsigned int i) {
  return Access::Int(*this, i, TermsOfPaymentItem::TermsOfPaymentTypeId);
}
const char* CGetTermsOfPayments::GetTermsOfPaymentTypeText(unsigned int i) {
  return Access::Text(*this, i, TermsOfPaymentItem::TermsOfPaymentTypeText);
}
bool CGetTermsOfPayments::GetAvailableForSales(unsigned int i) {
  return Access::Bool(*this, i, TermsOfPaymentItem::AvailableForSales);
}
bool CGetTermsOfPayments::GetAvailableForPurchase(unsigned int i) {
  return Access::Bool(*this, i, TermsOfPaymentItem::AvailableForPurchase);
}

// ---- CGetBankAccounts -------------------------------------------------------

CGetBankAccounts::CGetBankAccounts() = default;
CGetBankAccounts::CGetBankAccounts(const CGetBankAccounts& other) = default;
CGetBankAccounts& CGetBankAccounts::operator=(const CGetBankAccounts& other) = default;
CGetBankAccounts::~CGetBankAccounts() = default;

bool CGetBankAccounts::SetId(const char* value) { return _AssignMember(id, value); }
bool CGetBankAccounts::SetModifiedUtc(const char* value) { return _AssignMember(modifiedUtc, value); }

int CGetBankAccounts::_Call() {
  CGetBankAccountsCmd command;
  command.FilterByIdOrTime(id, U("ModifiedUtc"), modifiedUtc);
  return Access::CallPaged(*this, "CGetBankAccounts", command, kBankAccountItem);
}

const char* CGetBankAccounts::GetBank(unsigned int i) { return Access::Text(*this, i, BankAccountItem::Bank); }
int CGetBankAccounts::GetBankAccountType(unsigned int i) {
  return Access::Int(*this, i, BankAccountItem::BankAccountType);
}
const char* CGetBankAccounts::GetBankAccountTypeDescription(unsigned int i) {
  return Access::Text(*this, i, BankAccountItem::BankAccountTypeDescription);
}
const char* CGetBankAccounts::GetBban(unsigned int i) { return Access::Text(*this, i, BankAccountItem::Bban); }
const char* CGetBankAccounts::GetIban(unsigned int i) { return Access::Text(*this, i, BankAccountItem::Iban); }
const char* CGetBankAccounts::GetName(unsigned int i) { return Access::Text(*this, i, BankAccountItem::Name); }
const char* CGetBankAccounts::GetId(unsigned int i) { return Access::Text(*this, i, BankAccountItem::Id); }
bool CGetBankAccounts::GetIsActive(unsigned int i) { return Access::Bool(*this, i, BankAccountItem::IsActive); }
int CGetBankAccounts::GetLedgerAccountNumber(unsigned int i) {
  return Access::Int(*this, i, BankAccountItem::LedgerAccountNumber);
}
bool CGetBankAccounts::GetHasActiveBankAgreement(unsigned int i) {
  return Access::Bool(*this, i, BankAccountItem::HasActiveBankAgreement);
}
bool CGetBankAccounts::GetIsDefaultChequeAccount(unsigned int i) {
  return Access::Bool(*this, i, BankAccountItem::IsDefaultChequeAccount);
}
const char* CGetBankAccounts::GetCurrencyCode(unsigned int i) {
  return Access::Text(*this, i, BankAccountItem::CurrencyCode);
}
const char* CGetBankAccounts::GetModifiedUtc(unsigned int i) {
  return Access::Text(*this, i, BankAccountItem::ModifiedUtc);
}

}  // namespace ZUKR_QuilloApi
