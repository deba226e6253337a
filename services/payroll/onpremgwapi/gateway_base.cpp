// The payroll gateway's base: credentials, base URL, the Basic login client (also in its XML
// form), the error record with its two getters and the course every _Call follows.
#include "services/payroll/onpremgwapi/gateway_base.h"

#include "framework/credentials/login_client.h"
#include "framework/credentials/password_store.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/entry_count.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace gateway {
namespace {

constexpr RecordField kCGwErrorInfo[] = {
    {"Message", FieldKind::Text, CGwErrorInfo::Message},
    {"message", FieldKind::Text, CGwErrorInfo::message},
    {"felmeddelande", FieldKind::Text, CGwErrorInfo::felmeddelande},
    {"felkod", FieldKind::Int, CGwErrorInfo::felkod},
    {"meddelandeTillAnvandare", FieldKind::Text, CGwErrorInfo::meddelandeTillAnvandare},
    {"Kod", FieldKind::Int, CGwErrorInfo::Kod},
};
// ParseGwErrorInfo and the two error getters use the enumerators as positions in the record, so a
// row out of order must fail the build.
static_assert(InMemberOrder(kCGwErrorInfo), "CGwErrorInfo");

}  // namespace

Record ParseGwErrorInfo(const web::json::value& body) {
  Record record = ReadRecord(body, kCGwErrorInfo);
  auto& text = std::get<std::string>(record.fields[CGwErrorInfo::message]);
  int& code = std::get<int>(record.fields[CGwErrorInfo::felkod]);
  // With felkod 0, "4:Text" gives felkod 4 and message "Text"; "12:Text" stays whole because its
  // second character is not a colon; "0:Text" loses its prefix while felkod stays 0. The size test
  // comes first, so text[1] exists when it is read.
  if (code == 0 && text.size() >= 2 && text[1] == ':' && text[0] >= '0' && text[0] <= '9') {
    code = text[0] - '0';
    text.erase(0, 2);
  }
  return record;
}

}  // namespace gateway
}  // namespace zukr

namespace ZUKR_OnPremGWApi {

using zukr::gateway::CGwErrorInfo;

namespace {
constexpr const char* kSection = "VeskGateway";
constexpr const char* kServiceId = "BaseUrl.VeskGateway";
}  // namespace

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRGWAPIMiscFunc, kSection);

// username and customerId hold a default value from the start, so a _Call that hands customerId to
// CustomerIdQuery has one even if the caller set none.
ZUKRGwApiBase::ZUKRGwApiBase() : service(kSection, kServiceId) {
  username.emplace();
  customerId.emplace();
}
ZUKRGwApiBase::ZUKRGwApiBase(const ZUKRGwApiBase& other) = default;
ZUKRGwApiBase& ZUKRGwApiBase::operator=(const ZUKRGwApiBase& other) = default;
ZUKRGwApiBase::~ZUKRGwApiBase() = default;

// Kod wins over felkod, and a Kod of 0 counts as absent: Kod 0 with felkod 4 gives 4. That felkod
// may be the digit ParseGwErrorInfo took from the message.
int ZUKRGwApiBase::GetErrorCode() {
  const zukr::Record* record = errorInfo.get();
  const int kod = zukr::RecordInt(record, CGwErrorInfo::Kod);
  return kod != 0 ? kod : zukr::RecordInt(record, CGwErrorInfo::felkod);
}

// The code matters only while there is no error record; with one, the text comes from the
// gateway's answer, whatever code is passed.
const char* ZUKRGwApiBase::GetErrorMessage(int code) {
  if (!errorInfo) {
    const char* text = GetErrorText(code, 1053);
    // emplace replaces the string of an earlier call, so a pointer returned from it then must no
    // longer be used.
    tmpStr.emplace() = text ? text : "";
    return tmpStr->c_str();
  }
  for (int member : {CGwErrorInfo::Message, CGwErrorInfo::felmeddelande, CGwErrorInfo::meddelandeTillAnvandare}) {
    const std::string* text = zukr::RecordText(errorInfo.get(), member);
    if (text && !text->empty()) return _TmpText(*text);
  }
  return _TmpText(zukr::RecordText(errorInfo.get(), CGwErrorInfo::message));
}

// The order matters: a client is built only once the credentials have passed, and Exchange later
// dereferences that client. The first nonzero code ends the sequence.
int ZUKRGwApiBase::_PreCall() {
  int code = ZUKRUsesCredentials::_PreCall();  // 998, 999, 997
  if (code != 0) return code;
  code = _CreateClient();
  if (code != 0) return code;
  return ZUKRestBase::_PreCall();
}

int ZUKRGwApiBase::_ReInitBaseUri(int error) { return service._ReInitBaseUrl(error); }

int ZUKRGwApiBase::_CreateClient() {
  return zukr::MakeLoginClient(service, username, protectedPassword, U(""), client);
}

int ZUKRGwApiBase::_PreCreateClient() { return service._PreCreateClient(); }

}  // namespace ZUKR_OnPremGWApi

namespace zukr {
namespace gateway {

using ZUKR_OnPremGWApi::ZUKRGwApiBase;

int Access::CreateXmlClient(ZUKRGwApiBase& operation) {
  // The qualified name picks the base's version. CUploadAGI::_CreateClient calls this function, so
  // a virtual call here would come back to it without end.
  const int code = operation.ZUKRGwApiBase::_CreateClient();
  if (code != 0) return code;
  operation.client->contentType = U("application/xml");
  return 0;
}

void Access::ReadErrorInfo(ZUKRGwApiBase& operation, const AnswerCourse& course) {
  // Each error answer stands alone: an unreadable one must not show an earlier failure's message.
  operation.errorInfo.reset();
  web::json::value body;
  // When the body cannot be read the record stays empty, and GetErrorMessage falls back to
  // GetErrorText.
  if (course.ReadJson(body, " [extract_json_error]")) operation.errorInfo = ZUKROwned<Record>(ParseGwErrorInfo(body));
}

bool Access::ReadUploadAnswer(ZUKRGwApiBase& operation, const AnswerCourse& course, web::json::value& body) {
  if (course.ReadJson(body)) return true;
  ReadErrorInfo(operation, course);
  return false;
}

int Access::Exchange(ZUKRGwApiBase& operation, const char* context, RestMethod method, const char* label,
                     const JsonCommand& command, const SuccessReader& readSuccess) {
  // The credentials stand for the password: they leave memory with the request.
  ScopedWipe wipeCredentials(operation.client->authorization);
  // The path is built once and kept in a local, so the course and RunCall work with the same text.
  const utility::string_t path = command.GetPath();
  AnswerCourse course(context, operation.service.baseUrl.get(), path);
  const int code = RunCall(course.Context(), course.Response(), *operation.client, command, method, label, path,
                           operation.service.baseUrl.get());
  if (code != 0) return code;
  // Store runs for every status that arrives, so httpStatus and reasonPhrase are written before
  // either branch is chosen.
  if (IsSuccessStatus(course.Store(operation.httpStatus, operation.reasonPhrase))) return readSuccess(course);
  ReadErrorInfo(operation, course);
  return operation.ReasonToError();
}

const char* Access::RowText(ZUKRGwApiBase& operation, const std::vector<Record>* rows, unsigned int i, int member) {
  return operation._TmpText(RecordText(EntryAt(rows, i), member));
}

// The caller's otherwise marks a missing row, which a plain 0 could not do where 0 is also a
// value.
int Access::RowInt(const std::vector<Record>* rows, unsigned int i, int member, int otherwise) {
  const Record* row = EntryAt(rows, i);
  return row ? RecordInt(row, member) : otherwise;
}

unsigned int Access::RowCount(const std::vector<Record>* rows) { return EntryCount(rows); }

}  // namespace gateway
}  // namespace zukr
