// What the operations of the factoring namespace share inside the library: the error map
// and the one course of _Call.
#pragma once

#include <cpprest/json.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "ZUKR_Factoring.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"

namespace zukr {
namespace factoring {

// The code of a failed answer: its status and, from a JSON error body only, its "title".
int FactoringErrorMap(const AnswerCourse& course);

struct Access {
  // Sends the request of a course and waits for the answer; the runner's code.
  using Runner = std::function<int(AnswerCourse& course, ZUKRestClient& client, const ZUKRString* baseUrl)>;
  // Reads an answer whose status the operation takes; the call's code.
  using Reader = std::function<int(const AnswerCourse& course, int status)>;

  // The one course of every _Call (the caller has dropped its result): the runner, the status
  // step, then the reader for the operation's own statuses, else the error map.
  static int Call(ZUKR_Factoring::ZUKRFactoringBase& operation, const char* className, const JsonCommand& command,
                  const Runner& run, std::initializer_list<int> taken, const Reader& read);

  // The runner of the requests sent through ZUKRestClient::Call.
  static Runner ByCall(const JsonCommand& command, RestMethod method, const char* label);

  // The text getters' answer through the operation's getter text; never null.
  static const wchar_t* Text(ZUKR_Factoring::ZUKRFactoringBase& operation, const std::string* text);
  // The first character of a text as the host reads it; 0 for none.
  static wchar_t FirstCharacter(const std::string* text);
};

}  // namespace factoring
}  // namespace zukr
