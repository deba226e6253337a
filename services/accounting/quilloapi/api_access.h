// The call machinery of the accounting API's operations. It works on the library's internal
// types, so it stays out of the public header: the bases name this struct their friend, and
// every operation reaches its base's members through it.
#pragma once

#include <cpprest/json.h>

#include <exception>
#include <functional>
#include <string>

#include "ZUKR_QuilloApi.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"

namespace zukr::quilloapi {

using ZUKR_QuilloApi::CGetPaginatedCmd;
using ZUKR_QuilloApi::ZUKRFjApiBase;
using ZUKR_QuilloApi::ZUKRFjCompanySettings;
using ZUKR_QuilloApi::ZUKRPaginated;

struct Access {
  using JsonReader = std::function<void(web::json::value& body)>;

  // ---- every operation (ZUKRFjApiBase)

  // The whole exchange of a _Call whose answer is JSON. A 2xx answer: clearResult() drops
  // the previous result, readResult builds the new one (a throw there, or a body that is
  // not JSON, gives 898 and no result). Any other status: the error record. The body is
  // the exchange's own: a reader may take texts out of it instead of copying them.
  static int Exchange(ZUKRFjApiBase& op, const char* className, const JsonCommand& command, RestMethod method,
                      const std::function<void()>& clearResult, const JsonReader& readResult);
  // Sends the command, stores status and reason, logs; 0 when a 2xx answer waits in
  // `answer` for the caller, else the transport code or the error path's code.
  static int Send(ZUKRFjApiBase& op, const char* className, const JsonCommand& command, RestMethod method,
                  HttpResponse& answer);
  // "ZUKR_QuilloApi::" + className + "::_Call()": the context of a call's log lines.
  static std::string LogContext(const char* className);
  // Logs why a received answer could not be read, under "<context> [<step>]"; the JSON
  // body goes with it when there is one.
  static void LogUnreadableAnswer(ZUKRFjApiBase& op, const char* className, const char* step,
                                  const std::exception& error, const std::string& path, const web::json::value* body);
  // A text member of a record into the operation's tmpStr; null without the record.
  static const char* RecordText(ZUKRFjApiBase& op, const Record* record, int member);

  // ---- paged lists (ZUKRPaginated)

  // One page: the command gets the paging inputs, the rows are read with the table.
  static int CallPaged(ZUKRPaginated& op, const char* className, CGetPaginatedCmd& command, const RecordTable& rows);
  // A member of row i; out of range: null, 0, 0.0 or false.
  static const char* Text(ZUKRPaginated& op, unsigned int row, int member);
  static int Int(ZUKRPaginated& op, unsigned int row, int member);
  static double Double(ZUKRPaginated& op, unsigned int row, int member);
  static bool Bool(ZUKRPaginated& op, unsigned int row, int member);
  // Lists inside a row: their length, their records' members and their texts.
  static unsigned int Count(ZUKRPaginated& op, unsigned int row, int list);
  static const char* Text(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member);
  static int Int(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member);
  static double Double(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member);
  static bool Bool(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member);
  static const char* ListText(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry);

  // ---- company settings (ZUKRFjCompanySettings)

  // The exchange of both operations: the answer becomes `settings`.
  static int ExchangeSettings(ZUKRFjCompanySettings& op, const char* className, const JsonCommand& command,
                              RestMethod method);
  static const char* SettingText(ZUKRFjCompanySettings& op, int member);
  // Integers read -1 before any answer: "not known yet" is told from a 0 the service sent.
  static int SettingInt(ZUKRFjCompanySettings& op, int member);
  static bool SettingBool(ZUKRFjCompanySettings& op, int member);

 private:
  static const Record* Row(const ZUKRPaginated& op, unsigned int row);
  static const Record* Entry(const ZUKRPaginated& op, unsigned int row, int list, unsigned int entry);
};

}  // namespace zukr::quilloapi
