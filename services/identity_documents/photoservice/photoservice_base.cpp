// The scanned-document service base: company id and program data, authorization, base URL
// and client, the error map, and the one course that every operation's _Call follows
// (exactly 200 is success).
#include <exception>
#include <memory>
#include <string>

#include "ZUKR_PhotoService.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/service_error_map.h"
#include "framework/http/tokenless_client.h"
#include "framework/json/json_readers.h"
#include "framework/settings/log.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace ZUKR_PhotoService {
namespace {

constexpr const char* kSection = "PhotoService";
constexpr const char* kServiceId = "BaseUrl.Scanner";
constexpr const char* kPathPrefix = "/api/integration/v1/";

// (the "code" of the error body's "error", HTTP status) to the library's code.
constexpr zukr::ServiceErrorRow kPhotoServiceErrorRows[] = {
    {"", 200, 0},
    {"", 401, 971},
    {"INVALID_COMPANY_ID_HEADER", 401, 974},
    {"MISSING_USER_ID", 401, 971},
    {"TOKEN_EXPIRED", 401, 971},
    {"EMPLOYEE_NOT_ACTIVE", 403, 973},
    {"EMPLOYEE_NOT_ADMINISTRATOR", 403, 973},
    {"EMPLOYEE_NOT_FOUND", 403, 977},
    {"KORVANA_SCANNER_SERVICE_NOT_ACTIVE_FOR_COMPANY", 403, 974},
    {"", 301, 301},
    {"", 302, 302},
    {"", 404, 666},  // no new base-URL lookup follows
    {"", 502, 502},
    {"", 503, 503},
};
static_assert(sizeof(kPhotoServiceErrorRows) / sizeof(kPhotoServiceErrorRows[0]) == 14, "PhotoServiceErrorMap rows");

const zukr::ServiceErrorMap& PhotoServiceErrorMap() {
  static const zukr::ServiceErrorMap map(kPhotoServiceErrorRows);
  return map;
}

// What a failed answer gives: the service's texts and the library's code.
struct PhotoErrorRecord {
  utility::string_t logId;
  utility::string_t message;
  int code = 900;
};

// The three texts of "error" are taken together or not at all.
PhotoErrorRecord MapFailedAnswer(const zukr::AnswerCourse& course, int status) {
  PhotoErrorRecord record;
  utility::string_t name;
  web::json::value body;
  if (zukr::IsJsonContentType(course.Response().ContentType()) && course.ReadJson(body, " [extract_error]")) {
    try {
      const web::json::value& error = body.at(U("error"));
      utility::string_t code = error.at(U("code")).as_string();
      utility::string_t message = error.at(U("message")).as_string();
      utility::string_t logId = error.at(U("logId")).as_string();
      name = std::move(code);
      record.message = std::move(message);
      record.logId = std::move(logId);
    } catch (const std::exception&) {
      // An error body without the three texts names no failure: the status's row decides.
    }
  }
  record.code = PhotoServiceErrorMap().Lookup(name, status);
  return record;
}

using zukr::IsEmptyText;

}  // namespace

ZUKRPhotoServiceBase::ZUKRPhotoServiceBase(const wchar_t* company, const wchar_t* name, const wchar_t* version)
    : companyId(zukr::WcharToWide(company)),
      programName(zukr::WcharToWide(name)),
      programVersion(zukr::WcharToWide(version)),
      service(kSection, kServiceId) {}
ZUKRPhotoServiceBase::ZUKRPhotoServiceBase(const ZUKRPhotoServiceBase& other) = default;
ZUKRPhotoServiceBase& ZUKRPhotoServiceBase::operator=(const ZUKRPhotoServiceBase& other) = default;
ZUKRPhotoServiceBase::~ZUKRPhotoServiceBase() = default;

bool ZUKRPhotoServiceBase::SetAuthorizationType(const char* type) {
  authorizationType = ZUKROwned<std::string>(zukr::AnsiToWide(type));
  return true;
}
bool ZUKRPhotoServiceBase::SetAuthorization(const char* credentials) {
  authorization = ZUKROwned<std::string>(zukr::AnsiToWide(credentials));
  return true;
}

bool ZUKRPhotoServiceBase::_UsesToken() { return false; }

int ZUKRPhotoServiceBase::_PreCall() {
  int code = ZUKRestBase::_PreCall();
  if (code != 0) return code;
  code = zukr::CheckAuthorizationInputs(authorizationType, authorization);
  if (code != 0) return code;
  code = zukr::MakeTokenlessClient(service, kPathPrefix, *authorizationType, *authorization, client);
  if (code != 0) return code;
  ZUKRestClient* made = client.get();
  if (!companyId.empty()) {
    made->customerIdValue = companyId;
    made->customerIdHeader = U("CompanyId");
  }
  if (!programName.empty()) made->programName = programName;
  if (!programVersion.empty()) made->programVersion = programVersion;
  return 0;
}

int ZUKRPhotoServiceBase::_ReInitBaseUri(int error) { return service._ReInitBaseUrl(error); }
int ZUKRPhotoServiceBase::_ReInitBaseUrl(int error) { return service._ReInitBaseUrl(error); }
int ZUKRPhotoServiceBase::_PreCreateClient() { return service._PreCreateClient(); }
void ZUKRPhotoServiceBase::_InitBaseUrl() { service._InitBaseUrl(); }

}  // namespace ZUKR_PhotoService

namespace zukr {
namespace photoservice {

int Access::Exchange(ZUKR_PhotoService::ZUKRPhotoServiceBase& operation, const char* className, JsonCommand& command,
                     RestMethod method, const AnswerReader& read) {
  const ZUKRString* baseUrl = operation.service.baseUrl.get();
  AnswerCourse course("ZUKR_PhotoService", className, baseUrl, command.GetPath());
  // Only a 200 answer is a success here: without a reader its body is drained unread, any other
  // is kept for the error map.
  if (!read)
    course.Response().RouteBody(BodyRoute{[](const HttpResponse& head) -> std::shared_ptr<BodyWriter> {
      return head.StatusCode() == 200 ? DiscardingWriter() : nullptr;
    }});
  const utility::string_t& path = course.LoggedPath();
  ZUKRestClient& client = *operation.client;
  int code = 0;
  switch (method) {
    case RestMethod::Post:
      code = RunPostJson(course.Context(), course.Response(), client, command, path, baseUrl);
      break;
    case RestMethod::Put:
      code = RunPutJson(course.Context(), course.Response(), client, command, path, baseUrl);
      break;
    case RestMethod::Delete:
      code = RunCall(course.Context(), course.Response(), client, command, method, "Delete", path, baseUrl);
      break;
    default:
      code = RunCall(course.Context(), course.Response(), client, command, RestMethod::Get, "GetJson", path, baseUrl);
      break;
  }
  if (code != 0) return code;

  const int status = course.Store(operation.httpStatus, operation.reasonPhrase);
  if (status == 200) return read ? course.ParseSuccess(read) : 0;

  const ZUKR_PhotoService::PhotoErrorRecord error = ZUKR_PhotoService::MapFailedAnswer(course, status);
  if (error.code != 0) {
    if (!error.message.empty()) WriteLogLine(WideToAnsi(error.message).c_str(), course.Context());
    if (!error.logId.empty()) WriteLogLine(WideToAnsi(error.logId).c_str(), course.Context());
  }
  return error.code;
}

}  // namespace photoservice
}  // namespace zukr
