/*
 * Turns the service's answers into the result codes and the error record that the migration
 * operations share, and builds the REST client they send through. An operation passes its finished
 * exchange to FinishAnswer, which gives a 2xx body to the operation's callback or parses any other
 * body into an error record and maps that to a code. The error getters read the stored record
 * afterwards and give null, -1 or 0 while there is none. Their texts go through one scratch string
 * per object, so a returned pointer holds only until the next text getter.
 */
#include "services/accounting/quillomigration/migration_base.h"

#include <utility>
#include <variant>

#include "framework/http/answer_course.h"
#include "framework/http/http_response.h"
#include "framework/http/rest_client.h"
#include "framework/json/json_readers.h"
#include "framework/json/record_table.h"
#include "framework/settings/base_url.h"
#include "framework/settings/log.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace quillomigration {
namespace {

struct ValidationErrorRecord {
  enum : int { Key, Message };
};
constexpr RecordField kValidationErrorRecord[] = {
    {"key", FieldKind::Text, ValidationErrorRecord::Key},
    {"message", FieldKind::Text, ValidationErrorRecord::Message},
};
// Members are read by position, so a row moved without its enumerator would put a text under the
// wrong member; this stops the build instead.
static_assert(InMemberOrder(kValidationErrorRecord), "ValidationErrorRecord");
constexpr RecordTable kValidationErrors(kValidationErrorRecord);

struct ErrorRecord {
  enum : int { Message, Type, Code, Errors };
};
constexpr RecordField kErrorRecord[] = {
    {"message", FieldKind::Text, ErrorRecord::Message},
    {"type", FieldKind::Text, ErrorRecord::Type},
    {"code", FieldKind::Int, ErrorRecord::Code, nullptr, nullptr, -1},  // -1: the answer had no "code"
    // Only a list is a list of validation errors; any other value leaves the rest readable.
    {"errors", FieldKind::Records, ErrorRecord::Errors, nullptr, &kValidationErrors},
};
static_assert(InMemberOrder(kErrorRecord), "ErrorRecord");

// Moves the text out, so a member can be taken only once. A member that holds no string gives an
// empty text, because get_if returns null instead of throwing.
std::string TakeText(Record& record, int member) {
  std::string* text = std::get_if<std::string>(&record.fields[static_cast<std::size_t>(member)]);
  return text ? std::move(*text) : std::string();
}

}  // namespace

ZUKR_QuilloMigration::MigrationErrorRecord ReadErrorRecord(const web::json::value& body) {
  Record read = zukr::ReadRecord(body, kErrorRecord);
  ZUKR_QuilloMigration::MigrationErrorRecord record;
  record.message = TakeText(read, ErrorRecord::Message);
  record.type = TakeText(read, ErrorRecord::Type);
  record.code = RecordInt(&read, ErrorRecord::Code);
  // Without a list of errors the pointer is null and validationErrors stays empty; message, type
  // and code are kept all the same.
  if (const std::vector<Record>* errors = RecordList(&read, ErrorRecord::Errors)) {
    record.validationErrors.reserve(errors->size());
    for (const Record& error : *errors)
      record.validationErrors.push_back(
          {*RecordText(&error, ValidationErrorRecord::Key), *RecordText(&error, ValidationErrorRecord::Message)});
  }
  return record;
}

int Access::FinishAnswer(ZUKR_QuilloMigration::ZUKRReturnsErrorInfo& operation, const zukr::AnswerCourse& course,
                         int& httpStatus, ZUKRText& reasonPhrase, const char* errorLabel, const OnSuccess& onSuccess) {
  web::json::value body;
  // Status and reason are stored before the body is touched, so they are available to the host
  // even when the result is 898.
  if (IsSuccessStatus(course.Store(httpStatus, reasonPhrase))) {
    if (!onSuccess) return 0;
    if (!course.ReadJson(body)) return 898;
    onSuccess(body);
    return 0;
  }
  if (!course.ReadJson(body, errorLabel)) return 898;
  // The record has to be in place before the mapping, which reads its message and code. It is
  // replaced only after the body could be read.
  operation.errorRecord = ZUKROwned<ZUKR_QuilloMigration::MigrationErrorRecord>(ReadErrorRecord(body));
  return operation.QLErrorCodeToError();
}

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

// ---- ZUKRQLMiscFunc ----------------------------------------------------------

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRQLMiscFunc, kIniSection);

// ---- ZUKRReturnsErrorInfo ----------------------------------------------------

ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo() : serviceUrl(kIniSection, kServiceId) {}
ZUKRReturnsErrorInfo::ZUKRReturnsErrorInfo(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo& ZUKRReturnsErrorInfo::operator=(const ZUKRReturnsErrorInfo& other) = default;
ZUKRReturnsErrorInfo::~ZUKRReturnsErrorInfo() = default;

namespace {

const char* ToTmp(ZUKRString* tmpStr, const std::string& wide) {
  zukr::AssignFromWide(*tmpStr, wide);
  return tmpStr->c_str();
}

}  // namespace

const char* ZUKRReturnsErrorInfo::Get_Message() {
  return errorRecord ? ToTmp(GetTmpStr(), errorRecord->message) : nullptr;
}

const char* ZUKRReturnsErrorInfo::Get_Type() { return errorRecord ? ToTmp(GetTmpStr(), errorRecord->type) : nullptr; }

// -1 means either that there is no record or that the record's answer had no "code".
int ZUKRReturnsErrorInfo::Get_Code() { return errorRecord ? errorRecord->code : -1; }

unsigned int ZUKRReturnsErrorInfo::GetNumberOfValidationErrors() {
  return errorRecord ? static_cast<unsigned int>(errorRecord->validationErrors.size()) : 0u;
}

// The range check also covers a missing record: the count is then 0, so every index returns null
// before errorRecord is dereferenced.
const char* ZUKRReturnsErrorInfo::GetValidationError_Key(unsigned int index) {
  if (index >= GetNumberOfValidationErrors()) return nullptr;
  return ToTmp(GetTmpStr(), errorRecord->validationErrors[index].key);
}

const char* ZUKRReturnsErrorInfo::GetValidationError_Message(unsigned int index) {
  if (index >= GetNumberOfValidationErrors()) return nullptr;
  return ToTmp(GetTmpStr(), errorRecord->validationErrors[index].message);
}

const char* ZUKRReturnsErrorInfo::GetFieldErrorText(int code, unsigned short language) {
  return ZUKRQLMiscFunc::GetFieldErrorText(code, language);
}

namespace {

// The service's codes that have a code of the library; kLoginCode: 988 for an operation that
// uses a token, else 979.
constexpr int kLoginCode = -1;
// kLoginCode is only a marker that QLErrorCodeToError replaces. Code 23 gives 974 directly, code 2
// gives 988 or 979, and a code that is not listed, such as 77, gives the HTTP status.
constexpr zukr::NumberCode kMigrationCodes[] = {
    {0, 900},        {1, kLoginCode},  {2, kLoginCode},  {4, kLoginCode},  {6, kLoginCode},
    {7, kLoginCode}, {8, 970},         {9, kLoginCode},  {22, kLoginCode}, {23, 974},
    {25, 973},       {34, kLoginCode}, {35, kLoginCode}, {39, kLoginCode}, {40, kLoginCode},
    {44, 975},       {45, kLoginCode}, {48, kLoginCode}, {50, 969},
};

}  // namespace

// The message is compared first, so a failed validation gives 955 whatever its code is. Without a
// record only the HTTP status is left to report.
int ZUKRReturnsErrorInfo::QLErrorCodeToError() {
  if (errorRecord && errorRecord->message == "Validation Failed") return 955;
  if (!errorRecord) return GetHttpStatus();
  const int code = zukr::MapCode(kMigrationCodes, errorRecord->code, GetHttpStatus());
  if (code == kLoginCode) return UsesToken() ? 988 : 979;
  return code;
}

int ZUKRReturnsErrorInfo::_PreCreateClient() { return serviceUrl._PreCreateClient(); }

void ZUKRReturnsErrorInfo::_InitBaseUrl() { serviceUrl._InitBaseUrl(); }

int ZUKRReturnsErrorInfo::_ReInitBaseUrl(int error) { return serviceUrl._ReInitBaseUrl(error); }

// ---- CQLBase -----------------------------------------------------------------

CQLBase::CQLBase() = default;
CQLBase::CQLBase(const CQLBase& other) = default;
CQLBase& CQLBase::operator=(const CQLBase& other) = default;
CQLBase::~CQLBase() = default;

ZUKRString* CQLBase::GetTmpStr() { return tmpStr.get(); }
int CQLBase::GetHttpStatus() { return httpStatus; }
bool CQLBase::UsesToken() { return _UsesToken(); }
int CQLBase::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CQLBase::_CreateClient() {
  // A failure here ends the call before a client is built; the base URL and the token are read
  // only after it returned 0.
  int result = _PreCreateClient();
  if (result != 0) return result;
  _SetClient(new ZUKRestClient(zukr::ToWideString(serviceUrl.baseUrl), ZUKR_QL_PATH_PREFIX, U(""), U("Token"),
                               zukr::ToWideString(apiToken)));
  return 0;
}

}  // namespace ZUKR_QuilloMigration
