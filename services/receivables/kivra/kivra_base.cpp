// The mailbox service base: authorization and customer id, base URL and client, the
// service's error record, its error map with the refinement by Kivra's own error number,
// and the one course that every operation's _Call follows.
#include "services/receivables/kivra/kivra_base.h"

#include <exception>

#include "ZUKR_Kivra.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/service_error_map.h"
#include "framework/http/tokenless_client.h"
#include "framework/json/record_table.h"
#include "framework/settings/log.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"

namespace ZUKR_Kivra {

using zukr::kivra::Access;
namespace {

constexpr const char* kSection = "KivraService";
constexpr const char* kServiceId = "BaseUrl.KivraService";
constexpr const char* kPathPrefix = "api/v1/kivra/";

// The error body of any status outside 200 to 299.
struct KivraErrorRecord {
  enum : int { Type, Title, TraceId, KivraError };
};
constexpr zukr::RecordField kKivraErrorRecord[] = {
    {"type", zukr::FieldKind::Text, KivraErrorRecord::Type},
    {"title", zukr::FieldKind::Text, KivraErrorRecord::Title},
    {"traceId", zukr::FieldKind::Text, KivraErrorRecord::TraceId},
    {"kivraError", zukr::FieldKind::Int, KivraErrorRecord::KivraError},
};
static_assert(zukr::InMemberOrder(kKivraErrorRecord), "KivraErrorRecord");

// (error type, HTTP status) to the library's code; "" is a status's fallback row.
constexpr zukr::ServiceErrorRow kKivraErrorRows[] = {
    {"", 200, 0},
    {"", 401, 971},
    {"ExpiredTokenException", 401, 971},
    {"SecurityTokenValidationException", 401, 971},
    {"EmployeeNotInCustomerException", 401, 978},
    {"EmployeeNotAdminException", 401, 961},
    {"ZunException", 401, 900},
    {"AuthenticationException", 401, 900},
    {"CustomerNoAccessException", 401, 974},
    {"CustomerNotVerifiedException", 401, 962},
    {"CustomerBlockedException", 401, 975},
    {"CustomerNotAvailableException", 401, 963},
    {"EmployeeNoAccessException", 401, 973},
    {"NotActivatedException", 401, 972},
    {"NoAgreementsAprovedException", 401, 964},
    {"PubAgreementNotAprovedException", 401, 964},
    {"TermsAndConditionsNotAprovedException", 401, 964},
    {"InvalidSendrequestException", 400, 965},
    {"KivraTechnicalException", 400, 966},
    {"KivraLegalException", 400, 967},
    {"TooManyRequestsException", 400, 952},
    {"", 301, 301},
    {"", 302, 302},
    {"", 404, 404},
    {"", 502, 502},
    {"", 503, 503},
};
static_assert(sizeof(kKivraErrorRows) / sizeof(kKivraErrorRows[0]) == 26, "KivraErrorMap rows");

// A technical refusal (966) refined by Kivra's own error number; any other number keeps 966.
constexpr zukr::NumberCode kTechnicalErrors[] = {
    {40000, 827},  // wrong value of a parameter
    {40013, 820},  // the document has been sent before
    {40019, 821},  // wrong files
    {40021, 822},  // wrong account or giro number
    {40023, 823},  // wrong contact information
    {40028, 824},  // file type not supported
    {40032, 965},  // the recipient has no mailbox or refuses the sender
    {40105, 965},  // as 40032
    {40042, 825},  // wrong amount
    {40044, 826},  // wrong OCR number
    {40400, 666},  // no such record: no new base-URL lookup follows
    {42900, 952},  // too much load, try again soon
};
// A legal refusal (967) refined likewise.
constexpr zukr::NumberCode kLegalErrors[] = {
    {11, 801},  // wrong e-mail address
    {12, 802},  // wrong organisation number
    {20, 810},  // a parameter is missing
};

const zukr::ServiceErrorMap& KivraErrorMap() {
  static const zukr::ServiceErrorMap map(kKivraErrorRows);
  return map;
}

int Refine(int code, int kivraError) {
  if (code == 966) return zukr::MapCode(kTechnicalErrors, kivraError, code);
  if (code == 967) return zukr::MapCode(kLegalErrors, kivraError, code);
  return code;
}

using zukr::IsEmptyText;

const char* LabelOf(RestMethod method) {
  switch (method) {
    case RestMethod::Post:
      return "Call(Post)";
    case RestMethod::Patch:
      return "Call(Patch)";
    default:
      return "Call(Get)";
  }
}

}  // namespace

ZUKRKivraBase::ZUKRKivraBase() : service(kSection, kServiceId) {}
ZUKRKivraBase::ZUKRKivraBase(const ZUKRKivraBase& other) = default;
ZUKRKivraBase& ZUKRKivraBase::operator=(const ZUKRKivraBase& other) = default;
ZUKRKivraBase::~ZUKRKivraBase() = default;

bool ZUKRKivraBase::SetAuthorizationType(const char* type) { return _AssignMember(authorizationType, type); }
bool ZUKRKivraBase::SetAuthorization(const char* credentials) { return _AssignMember(authorization, credentials); }
void ZUKRKivraBase::SetCustomerId(const wchar_t* id) { _AssignMember(customerId, id); }

const wchar_t* ZUKRKivraBase::GetError_Type() { return Access::RecordWide(*this, error.get(), KivraErrorRecord::Type); }
const wchar_t* ZUKRKivraBase::GetError_Title() {
  return Access::RecordWide(*this, error.get(), KivraErrorRecord::Title);
}
const wchar_t* ZUKRKivraBase::GetError_TraceId() {
  return Access::RecordWide(*this, error.get(), KivraErrorRecord::TraceId);
}
int ZUKRKivraBase::GetError_KivraError() { return zukr::RecordInt(error.get(), KivraErrorRecord::KivraError); }

bool ZUKRKivraBase::_UsesToken() { return false; }

int ZUKRKivraBase::_PreCall() {
  int code = ZUKRestBase::_PreCall();
  if (code != 0) return code;
  if (usesAuthorization) {
    code = zukr::CheckAuthorizationInputs(authorizationType, authorization);
    if (code != 0) return code;
  }
  // Neither "Authorization" nor "CustomerId" without authorization, whatever the host set.
  code =
      zukr::MakeTokenlessClient(service, kPathPrefix, usesAuthorization ? zukr::ToWideString(authorizationType) : U(""),
                                usesAuthorization ? zukr::ToWideString(authorization) : U(""), client);
  if (code != 0) return code;
  if (usesAuthorization && !IsEmptyText(customerId)) client->customerIdValue = zukr::ToWideString(customerId);
  return 0;
}

int ZUKRKivraBase::_ReInitBaseUri(int code) { return service._ReInitBaseUrl(code); }
int ZUKRKivraBase::_ReInitBaseUrl(int code) { return service._ReInitBaseUrl(code); }
int ZUKRKivraBase::_PreCreateClient() { return service._PreCreateClient(); }
void ZUKRKivraBase::_InitBaseUrl() { service._InitBaseUrl(); }

}  // namespace ZUKR_Kivra

namespace zukr {
namespace kivra {

using ZUKR_Kivra::ZUKRKivraBase;

int Access::Exchange(ZUKRKivraBase& operation, const char* className, const JsonCommand& command, RestMethod method,
                     ZUKROwned<Record>* result, const RecordTable* answer, bool strict) {
  if (result) result->reset();
  operation.error.reset();
  const ZUKRString* baseUrl = operation.service.baseUrl.get();
  AnswerCourse course("ZUKR_Kivra", className, baseUrl, command.GetPath());
  const bool readsSuccess = result && answer;
  if (!readsSuccess) course.Response().RouteBody(DiscardBodyOfSuccess());
  int code = RunCall(course.Context(), course.Response(), *operation.client, command, method,
                     ZUKR_Kivra::LabelOf(method), course.LoggedPath(), baseUrl);
  if (code != 0) return code;
  if (!IsSuccessStatus(course.Store(operation.httpStatus, operation.reasonPhrase))) {
    return ReadKivraError(operation, course);
  }
  if (!readsSuccess) return 0;
  return course.ParseSuccess([&](const web::json::value& body) {
    *result = ZUKROwned<Record>(strict ? ReadRecordStrict(body, *answer) : ReadRecord(body, *answer));
  });
}

const wchar_t* Access::RecordWide(ZUKRKivraBase& operation, const Record* record, int member) {
  return operation._TmpWideText(RecordText(record, member));
}

int Access::ReadKivraError(ZUKRKivraBase& operation, const AnswerCourse& course) {
  using ZUKR_Kivra::KivraErrorRecord;
  const ServiceErrorMap& map = ZUKR_Kivra::KivraErrorMap();
  const int status = operation.httpStatus;
  web::json::value body;
  if (!course.ReadJson(body, " [extract_error]")) return map.Lookup(utility::string_t(), status);
  operation.error = ZUKROwned<Record>(ReadRecord(body, ZUKR_Kivra::kKivraErrorRecord));
  LogJsonValue(body, course.Context());
  try {
    // Checked access: a body without a textual "type" is an unreadable error body.
    const utility::string_t type = body.at(U("type")).as_string();
    return ZUKR_Kivra::Refine(map.Lookup(type, status), RecordInt(operation.error.get(), KivraErrorRecord::KivraError));
  } catch (const std::exception& failure) {
    course.LogFailure(" [extract_error]", failure);
    return map.Lookup(utility::string_t(), status);
  }
}

}  // namespace kivra
}  // namespace zukr
