// The collection case as the debt-collection service answers it (CMXCaseInfo with its
// current state, state history and bank transactions), read through record tables, and
// the readers that the held case and the rows of the case list share.
#pragma once

#include <cpprest/json.h>

#include <vector>

#include "framework/json/record_table.h"

namespace zukr {
namespace morvex {

// CMXCaseState: the current state (fields of the case read from "State") and each history entry.
struct CaseState {
  enum : int {
    MainStateCode,
    SubStateCode,
    MainStateDescription,
    SubStateDescription,
    EnteredStateUtc,
    StatusOrderNumber
  };
};
// CMXBankTransaction.
struct BankTransaction {
  enum : int { TransactionDate, Reference, AmountCapital, AmountInterest };
};
// CMXCaseError: no answer key fills it; its readers answer from an empty list.
struct CaseError {
  enum : int { ErrorCode, ErrorDescription, ItemOrderNumber };
};
// CMXCaseInfo; the six State members come from the nested object "State".
struct CaseInfo {
  enum : int {
    Id,
    InvoiceNumber,
    CurrentInterest,
    CurrentInterestUntil,
    CostAmountRemaining,
    LastActionSuccessful,
    MainStateCode,
    SubStateCode,
    MainStateDescription,
    SubStateDescription,
    EnteredStateUtc,
    StatusOrderNumber,
    StateHistory,
    BankTransactions,
    LastChangeDateUtc,
  };
};

// One case from a JSON value; throws web::json::json_exception when the value is no object
// or has no "State", or when a list holds an object in place of an array.
Record ParseCase(const web::json::value& value);
// The case list: null gives no rows; anything but an array, or a case that ParseCase
// refuses, throws.
std::vector<Record> ParseCases(const web::json::value& value);

// Entries of a case's lists (null past the end, for a null case, and always for errors).
const Record* HistoryAt(const Record* caseInfo, unsigned int j);
const Record* TransactionAt(const Record* caseInfo, unsigned int j);
const Record* CaseErrorAt(const Record* caseInfo, unsigned int j);
unsigned int HistoryCount(const Record* caseInfo);
unsigned int TransactionCount(const Record* caseInfo);
unsigned int CaseErrorCount(const Record* caseInfo);

}  // namespace morvex
}  // namespace zukr
