// The case record: its tables, its parser, and the getters of the held case and of the
// rows of the case list, both made from one list of getters.
#include "services/receivables/morvex/case_record.h"

#include "ZUKR_Morvex.h"
#include "framework/json/entry_count.h"

namespace zukr {
namespace morvex {
namespace {

constexpr RecordField kCaseStateFields[] = {
    {"MainStateCode", FieldKind::Int, CaseState::MainStateCode},
    {"SubStateCode", FieldKind::Int, CaseState::SubStateCode},
    {"MainStateDescription", FieldKind::Text, CaseState::MainStateDescription},
    {"SubStateDescription", FieldKind::Text, CaseState::SubStateDescription},
    {"EnteredStateUtc", FieldKind::Text, CaseState::EnteredStateUtc},
    {"StatusOrderNumber", FieldKind::Int, CaseState::StatusOrderNumber},
};
static_assert(InMemberOrder(kCaseStateFields), "CaseState");
constexpr RecordTable kCaseState = kCaseStateFields;

constexpr RecordField kBankTransactionFields[] = {
    {"TransactionDate", FieldKind::Text, BankTransaction::TransactionDate},
    {"Reference", FieldKind::Text, BankTransaction::Reference},
    {"AmountCapital", FieldKind::Double, BankTransaction::AmountCapital},
    {"AmountInterest", FieldKind::Double, BankTransaction::AmountInterest},
};
static_assert(InMemberOrder(kBankTransactionFields), "BankTransaction");
constexpr RecordTable kBankTransaction = kBankTransactionFields;

// The shape of the error entries that the getters read; no answer is read with it.
constexpr RecordField kCaseErrorFields[] = {
    {"ErrorCode", FieldKind::Int, CaseError::ErrorCode},
    {"ErrorDescription", FieldKind::Text, CaseError::ErrorDescription},
    {"ItemOrderNumber", FieldKind::Int, CaseError::ItemOrderNumber},
};
static_assert(InMemberOrder(kCaseErrorFields), "CaseError");

constexpr RecordField kCaseInfoFields[] = {
    {"Id", FieldKind::Text, CaseInfo::Id},
    {"InvoiceNumber", FieldKind::Text, CaseInfo::InvoiceNumber},
    {"CurrentInterest", FieldKind::Double, CaseInfo::CurrentInterest},
    {"CurrentInterestUntil", FieldKind::Text, CaseInfo::CurrentInterestUntil},
    {"CostAmountRemaining", FieldKind::Double, CaseInfo::CostAmountRemaining},
    {"LastActionSuccessful", FieldKind::Bool, CaseInfo::LastActionSuccessful},
    {"MainStateCode", FieldKind::Int, CaseInfo::MainStateCode, "State"},
    {"SubStateCode", FieldKind::Int, CaseInfo::SubStateCode, "State"},
    {"MainStateDescription", FieldKind::Text, CaseInfo::MainStateDescription, "State"},
    {"SubStateDescription", FieldKind::Text, CaseInfo::SubStateDescription, "State"},
    {"EnteredStateUtc", FieldKind::Text, CaseInfo::EnteredStateUtc, "State"},
    {"StatusOrderNumber", FieldKind::Int, CaseInfo::StatusOrderNumber, "State"},
    {"StateHistory", FieldKind::Records, CaseInfo::StateHistory, nullptr, &kCaseState},
    {"BankTransactions", FieldKind::Records, CaseInfo::BankTransactions, nullptr, &kBankTransaction},
    {"LastChangeDateUtc", FieldKind::Text, CaseInfo::LastChangeDateUtc},
};
static_assert(InMemberOrder(kCaseInfoFields), "CaseInfo");
// The current state read through the case's own table is the state record, member for member.
static_assert(CaseInfo::StatusOrderNumber - CaseInfo::MainStateCode == CaseState::StatusOrderNumber, "State");

}  // namespace

Record ParseCase(const web::json::value& value) {
  // The service's checked access: no object, or no "State", is no case.
  (void)value.at(U("State"));
  return ReadRecordStrict(value, kCaseInfoFields);
}

std::vector<Record> ParseCases(const web::json::value& value) {
  std::vector<Record> cases;
  if (value.is_null()) return cases;
  const web::json::array& elements = value.as_array();
  cases.reserve(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) cases.push_back(ParseCase(elements.at(i)));
  return cases;
}

const Record* HistoryAt(const Record* caseInfo, unsigned int j) {
  return EntryAt(RecordList(caseInfo, CaseInfo::StateHistory), j);
}
const Record* TransactionAt(const Record* caseInfo, unsigned int j) {
  return EntryAt(RecordList(caseInfo, CaseInfo::BankTransactions), j);
}
const Record* CaseErrorAt(const Record*, unsigned int) { return nullptr; }
unsigned int HistoryCount(const Record* caseInfo) { return EntryCount(RecordList(caseInfo, CaseInfo::StateHistory)); }
unsigned int TransactionCount(const Record* caseInfo) {
  return EntryCount(RecordList(caseInfo, CaseInfo::BankTransactions));
}
unsigned int CaseErrorCount(const Record*) { return 0u; }

}  // namespace morvex
}  // namespace zukr

namespace ZUKR_Morvex {

using namespace zukr::morvex;

// The getters of a case: (result, name, reader, the record it reads, member). The case's own
// members are read from the case; the others from entry i (held case) or j (list row i).
#define ZUKR_MX_CASE_GETTERS(CASE, ENTRY)                                                                       \
  CASE(const char*, GetId, Text, CaseInfo::Id)                                                                  \
  CASE(const char*, GetInvoiceNumber, Text, CaseInfo::InvoiceNumber)                                            \
  CASE(double, GetCurrentInterest, Double, CaseInfo::CurrentInterest)                                           \
  CASE(const char*, GetCurrentInterestUntil, Text, CaseInfo::CurrentInterestUntil)                              \
  CASE(double, GetCostAmountRemaining, Double, CaseInfo::CostAmountRemaining)                                   \
  CASE(bool, GetLastActionSuccessful, Bool, CaseInfo::LastActionSuccessful)                                     \
  CASE(const char*, GetLastChangeDateUtc, Text, CaseInfo::LastChangeDateUtc)                                    \
  CASE(int, GetMainStateCode, Int, CaseInfo::MainStateCode)                                                     \
  CASE(int, GetSubStateCode, Int, CaseInfo::SubStateCode)                                                       \
  CASE(const char*, GetMainStateDescription, Text, CaseInfo::MainStateDescription)                              \
  CASE(const char*, GetSubStateDescription, Text, CaseInfo::SubStateDescription)                                \
  CASE(const char*, GetEnteredStateUtc, Text, CaseInfo::EnteredStateUtc)                                        \
  CASE(int, GetStatusOrderNumber, Int, CaseInfo::StatusOrderNumber)                                             \
  CASE(unsigned int, GetNumberOfHistory, HistoryCount, 0)                                                       \
  ENTRY(int, GetHistory_MainStateCode, Int, HistoryAt, CaseState::MainStateCode)                                \
  ENTRY(int, GetHistory_SubStateCode, Int, HistoryAt, CaseState::SubStateCode)                                  \
  ENTRY(const char*, GetHistory_MainStateDescription, Text, HistoryAt, CaseState::MainStateDescription)         \
  ENTRY(const char*, GetHistory_SubStateDescription, Text, HistoryAt, CaseState::SubStateDescription)           \
  ENTRY(const char*, GetHistory_EnteredStateUtc, Text, HistoryAt, CaseState::EnteredStateUtc)                   \
  ENTRY(int, GetHistory_StatusOrderNumber, Int, HistoryAt, CaseState::StatusOrderNumber)                        \
  CASE(unsigned int, GetNumberOfBankTransactions, TransactionCount, 0)                                          \
  ENTRY(const char*, GetBankTransaction_TransactionDate, Text, TransactionAt, BankTransaction::TransactionDate) \
  ENTRY(const char*, GetBankTransaction_Reference, Text, TransactionAt, BankTransaction::Reference)             \
  ENTRY(double, GetBankTransaction_AmountCapital, Double, TransactionAt, BankTransaction::AmountCapital)        \
  ENTRY(double, GetBankTransaction_AmountInterest, Double, TransactionAt, BankTransaction::AmountInterest)      \
  CASE(unsigned int, GetNumberOfErrors, CaseErrorCount, 0)                                                      \
  ENTRY(int, GetError_ErrorCode, Int, CaseErrorAt, CaseError::ErrorCode)                                        \
  ENTRY(const char*, GetError_ErrorDescription, Text, CaseErrorAt, CaseError::ErrorDescription)                 \
  ENTRY(int, GetError_ItemOrderNumber, Int, CaseErrorAt, CaseError::ItemOrderNumber)

// The readers by kind; a count reads its list's length from the case.
#define ZUKR_MX_READ_Text(record, member) _TmpText(zukr::RecordText(record, member))
#define ZUKR_MX_READ_Int(record, member) zukr::RecordInt(record, member)
#define ZUKR_MX_READ_Double(record, member) zukr::RecordDouble(record, member)
#define ZUKR_MX_READ_Bool(record, member) zukr::RecordBool(record, member)
#define ZUKR_MX_READ_HistoryCount(record, member) HistoryCount(record)
#define ZUKR_MX_READ_TransactionCount(record, member) TransactionCount(record)
#define ZUKR_MX_READ_CaseErrorCount(record, member) CaseErrorCount(record)

// The held case.
#define ZUKR_MX_HELD_CASE(Result, Name, Reader, Member) \
  Result ZUKRCReturnsCaseInfo::Name() { return ZUKR_MX_READ_##Reader(caseInfo.get(), Member); }
#define ZUKR_MX_HELD_ENTRY(Result, Name, Reader, Entry, Member) \
  Result ZUKRCReturnsCaseInfo::Name(unsigned int i) { return ZUKR_MX_READ_##Reader(Entry(caseInfo.get(), i), Member); }
// Row i of the list.
#define ZUKR_MX_ROW_CASE(Result, Name, Reader, Member) \
  Result CGetCases::Name(unsigned int i) { return ZUKR_MX_READ_##Reader(zukr::EntryAt(caseList.get(), i), Member); }
#define ZUKR_MX_ROW_ENTRY(Result, Name, Reader, Entry, Member)                        \
  Result CGetCases::Name(unsigned int i, unsigned int j) {                            \
    return ZUKR_MX_READ_##Reader(Entry(zukr::EntryAt(caseList.get(), i), j), Member); \
  }

ZUKR_MX_CASE_GETTERS(ZUKR_MX_HELD_CASE, ZUKR_MX_HELD_ENTRY)
ZUKR_MX_CASE_GETTERS(ZUKR_MX_ROW_CASE, ZUKR_MX_ROW_ENTRY)

unsigned int CGetCases::GetNumberOfCaseInfo() { return zukr::EntryCount(caseList.get()); }

ZUKRCReturnsCaseInfo::ZUKRCReturnsCaseInfo() = default;
ZUKRCReturnsCaseInfo::ZUKRCReturnsCaseInfo(const ZUKRCReturnsCaseInfo& other) = default;
ZUKRCReturnsCaseInfo& ZUKRCReturnsCaseInfo::operator=(const ZUKRCReturnsCaseInfo& other) = default;
ZUKRCReturnsCaseInfo::~ZUKRCReturnsCaseInfo() = default;

}  // namespace ZUKR_Morvex
