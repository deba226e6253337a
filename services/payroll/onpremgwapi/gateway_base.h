// What the payroll gateway's operations share inside the library.
#pragma once

#include <cpprest/json.h>

#include <functional>
#include <string>
#include <vector>

#include "ZUKR_OnPremGWApi.h"
#include "framework/http/answer_course.h"
#include "framework/http/customer_id_query.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"

namespace zukr {
namespace gateway {

// The gateway's error answer.
struct CGwErrorInfo {
  enum : int { Message, message, felmeddelande, felkod, meddelandeTillAnvandare, Kod };
};

// The error record of a failed answer, with the code rule: a "message" of one digit, ':'
// and a text, while "felkod" is 0, gives that digit as "felkod" and the text after the colon.
Record ParseGwErrorInfo(const web::json::value& body);

// A number sent as a JSON number or as a text (see tax_deductions.cpp).
int ReadIntOrString(const web::json::value& object, const utility::string_t& key, int defaultValue);

// The customer-id query every path ends with.
using zukr::CustomerIdQuery;

// The call machinery of the gateway's operations; the friend of their bases.
struct Access {
  using SuccessReader = std::function<int(const AnswerCourse& course)>;

  // ---- every operation (ZUKRGwApiBase)

  // The base's login client, sending "Content-Type: application/xml" whatever the body.
  static int CreateXmlClient(ZUKR_OnPremGWApi::ZUKRGwApiBase& operation);
  // The course of every _Call: send through RunCall, store and log the status; 2xx: readSuccess
  // (0 or 898); any other status: the error record replaced, ReasonToError().
  static int Exchange(ZUKR_OnPremGWApi::ZUKRGwApiBase& operation, const char* context, RestMethod method,
                      const char* label, const JsonCommand& command, const SuccessReader& readSuccess);
  // The answer read as the error record, replacing the previous one (none when unreadable).
  static void ReadErrorInfo(ZUKR_OnPremGWApi::ZUKRGwApiBase& operation, const AnswerCourse& course);
  // A 2xx answer's body as JSON for the uploads; one that is not JSON is read as the error
  // record instead, and gives false (the call's 898).
  static bool ReadUploadAnswer(ZUKR_OnPremGWApi::ZUKRGwApiBase& operation, const AnswerCourse& course,
                               web::json::value& body);
  // A member of row i; past the end: null, or `otherwise`.
  static const char* RowText(ZUKR_OnPremGWApi::ZUKRGwApiBase& operation, const std::vector<Record>* rows,
                             unsigned int i, int member);
  static int RowInt(const std::vector<Record>* rows, unsigned int i, int member, int otherwise);
  static unsigned int RowCount(const std::vector<Record>* rows);

  // ---- the link (CGetAGILink): a text of the answer, empty without one.
  static const char* LinkText(ZUKR_OnPremGWApi::CGetAGILink& operation, int member);

  // ---- the benefit calculation (CGWBilformanBeraknaFormansvarde): a value into the open
  // calculation base, opened first when none is.
  static void SetText(ZUKR_OnPremGWApi::CGWBilformanBeraknaFormansvarde& operation, int field, const char* text);
  static void SetNumber(ZUKR_OnPremGWApi::CGWBilformanBeraknaFormansvarde& operation, int field, int value);
};

}  // namespace gateway
}  // namespace zukr
