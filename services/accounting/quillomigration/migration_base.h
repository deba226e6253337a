// What the operations of the migration namespace share inside the library.
#pragma once

#include <cpprest/json.h>

#include <functional>
#include <string>

#include "ZUKRBase.h"
#include "ZUKR_QuilloMigration.h"
#include "framework/http/answer_course.h"

namespace zukr {
class HttpResponse;

namespace quillomigration {

constexpr const char* kIniSection = "KorvanaMigrationService";
constexpr const char* kServiceId = "BaseUrl.KorvanaMigrationService";
// Every request of the service goes below this prefix of the base URL.
#define ZUKR_QL_PATH_PREFIX U("api/v1/")

// The service's error answer as a record.
ZUKR_QuilloMigration::MigrationErrorRecord ReadErrorRecord(const web::json::value& body);

// The namespace's part of the library's answer course (framework/http/answer_course.h); the
// friend of ZUKRReturnsErrorInfo that replaces its error record.
struct Access {
  // What a 2xx answer gives the operation; null when its body is not read.
  using OnSuccess = std::function<void(const web::json::value& body)>;

  // Once the course's runner received an answer: status and reason into the operation and
  // the log line. 200-299: onSuccess with the body read as JSON, result 0. Any other status:
  // the body becomes the new error record and the result is QLErrorCodeToError(). A body
  // that cannot be read is logged under the context and the label, and gives 898.
  static int FinishAnswer(ZUKR_QuilloMigration::ZUKRReturnsErrorInfo& operation, const zukr::AnswerCourse& course,
                          int& httpStatus, ZUKRText& reasonPhrase, const char* errorLabel, const OnSuccess& onSuccess);
};

}  // namespace quillomigration
}  // namespace zukr
