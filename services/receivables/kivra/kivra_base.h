// What the operations of the mailbox namespace share inside the library: the one course of
// every _Call and the wide text of a record's member.
#pragma once

#include "ZUKR_Kivra.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"

namespace zukr {
namespace kivra {

struct Access {
  // The course of every _Call. result (may be null) and the error record are dropped first;
  // a 2xx answer is read into *result through answer (strict: strict lists) or ignored when
  // answer is null; any other status goes to the error record and the error map.
  static int Exchange(ZUKR_Kivra::ZUKRKivraBase& operation, const char* className, const JsonCommand& command,
                      RestMethod method, ZUKROwned<Record>* result = nullptr, const RecordTable* answer = nullptr,
                      bool strict = false);
  // A text member of a record as the wide getters return it; null without the record.
  static const wchar_t* RecordWide(ZUKR_Kivra::ZUKRKivraBase& operation, const Record* record, int member);

 private:
  // The failed answer into the error record; the error map's code (refined for 966 and 967).
  static int ReadKivraError(ZUKR_Kivra::ZUKRKivraBase& operation, const AnswerCourse& course);
};

}  // namespace kivra
}  // namespace zukr
