// What the operations of the credit-check namespace share inside the library: the command
// base, the records' common parts as tables, the error map and the one course of _Call.
#pragma once

#include <cpprest/json.h>

#include <initializer_list>

#include "ZUKR_CreditCheck.h"
#include "framework/http/json_command.h"
#include "framework/json/record_table.h"

namespace ZUKR_CreditCheck {

// Every request: a POST to the operation's name (the customer id in the query where the
// operation sends one) whose JSON body carries the calling program's three texts.
class CCCBaseCmd : public JsonCommand {
 public:
  CCCBaseCmd(const char* operationName, bool sendsCustomerId) : name(operationName), withCustomerId(sendsCustomerId) {}

  web::json::value GetJsonBody() const override;
  utility::string_t GetPath() const override;

  utility::string_t customerId;
  utility::string_t name;
  utility::string_t threeLetterISOLanguageName;
  utility::string_t callingProgramName;
  utility::string_t callingProgramVersion;
  bool withCustomerId;
};

}  // namespace ZUKR_CreditCheck

namespace zukr {
namespace creditcheck {

// The error part that every answer record starts with (CErrorResult).
struct ErrorResult {
  enum : int { ErrorCode, ErrorCodeText, Message, End };
};
#define ZUKR_CC_ERROR_RESULT_FIELDS                                                              \
  {"errorCode", zukr::FieldKind::Int, zukr::creditcheck::ErrorResult::ErrorCode},                \
      {"errorCodeText", zukr::FieldKind::Text, zukr::creditcheck::ErrorResult::ErrorCodeText}, { \
    "Message", zukr::FieldKind::Text, zukr::creditcheck::ErrorResult::Message                    \
  }

// The service's price list (CPriceList), right after the error part in the search answer and
// in the price answer, so that one set of getters reads both.
struct PriceList {
  enum : int { Items = ErrorResult::End, PriceListVersion, ServiceInfoVersion, ThreeLetterISOLanguageName, End };
};
struct PriceListItem {
  enum : int { InternalName, Name, Price, Currency, Description };
};
extern const RecordTable kPriceListItem;
#define ZUKR_CC_PRICE_LIST_FIELDS                                                                                    \
  {"Items", zukr::FieldKind::Records, zukr::creditcheck::PriceList::Items, "PriceList",                              \
   &zukr::creditcheck::kPriceListItem},                                                                              \
      {"PriceListVersion", zukr::FieldKind::Int, zukr::creditcheck::PriceList::PriceListVersion, "PriceList"},       \
      {"ServiceInfoVersion", zukr::FieldKind::Int, zukr::creditcheck::PriceList::ServiceInfoVersion, "PriceList"}, { \
    "ThreeLetterISOLanguageName", zukr::FieldKind::Text, zukr::creditcheck::PriceList::ThreeLetterISOLanguageName,   \
        "PriceList"                                                                                                  \
  }

// Item i of the price list of an answer record (null past its end) and their number.
const Record* PriceItem(const Record* result, unsigned int i);
unsigned int PriceItemCount(const Record* result);

// The library's code for an answer's status and the service's error number (CreditCheckErrorMap).
int CreditCheckErrorMap(int httpStatus, int errorCode);

struct Access {
  // The one course of every _Call: the old result dropped, the POST, the status step, the
  // body read as JSON on every status into a record of the table, the whole answer logged
  // (the members named in hidden written as "***"), and the map of status and error number.
  static int Call(ZUKR_CreditCheck::ZUKRCreditCheckBase& operation, const char* className, const RecordTable& table,
                  ZUKROwned<Record>& result, std::initializer_list<const char*> hidden = {});

  // An operation's own mandatory input: 991 while it is empty, else the base's checks.
  static int PreCallWith(ZUKR_CreditCheck::ZUKRCreditCheckBase& operation, const utility::string_t& mandatory);

  // The text getters' answer, through the operation's one getter text; never null.
  static const wchar_t* Text(ZUKR_CreditCheck::ZUKRErrorResult& result, const Record* record, int member);
  static const Record* ResultOf(ZUKR_CreditCheck::ZUKRErrorResult& result) { return result._ErrorResult(); }
};

}  // namespace creditcheck
}  // namespace zukr
