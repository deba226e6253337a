// The credit-check service base: inputs and their checks, base URL and client, the command
// base, the error record's getters, the error map and the one course of every _Call.
#include "services/receivables/creditcheck/creditcheck_base.h"

#include "framework/http/answer_course.h"
#include "framework/http/customer_id_query.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/tokenless_client.h"
#include "framework/settings/base_url.h"
#include "framework/settings/log.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace creditcheck {
namespace {

constexpr const char* kSection = "CreditCheck";
constexpr const char* kServiceId = "BaseUrl.CreditCheck.Api";
// The directory names the service under another id when it is asked again.
constexpr const char* kReResolutionId = "Endpoint.Creditcheck.CreditCheckConnectService";

constexpr RecordField kPriceListItemFields[] = {
    {"InternalName", FieldKind::Text, PriceListItem::InternalName},
    {"Name", FieldKind::Text, PriceListItem::Name},
    {"Price", FieldKind::Double, PriceListItem::Price},
    {"Currency", FieldKind::Text, PriceListItem::Currency},
    {"Description", FieldKind::Text, PriceListItem::Description},
};
static_assert(InMemberOrder(kPriceListItemFields), "PriceListItem");

// The service's error numbers that have a code of their own.
constexpr NumberCode kServiceErrors[] = {
    {12, 974}, {13, 976}, {95, 976}, {15, 912}, {23, 932}, {24, 936}, {26, 938}, {27, 937},
    {28, 934}, {33, 905}, {36, 905}, {90, 975}, {91, 831}, {92, 830}, {93, 978}, {96, 973},
};

}  // namespace

const RecordTable kPriceListItem = kPriceListItemFields;

int CreditCheckErrorMap(int httpStatus, int errorCode) {
  // A 2xx answer is success even when its body carries an error number.
  if (IsSuccessStatus(httpStatus)) return 0;
  return MapCode(kServiceErrors, errorCode, httpStatus == 401 ? 971 : 900);
}

int Access::Call(ZUKR_CreditCheck::ZUKRCreditCheckBase& operation, const char* className, const RecordTable& table,
                 ZUKROwned<Record>& result, std::initializer_list<const char*> hidden) {
  result.reset();
  ZUKR_CreditCheck::CCCBaseCmd& command = *operation._Command();
  const utility::string_t path = command.GetPath();
  AnswerCourse course("ZUKR_CreditCheck", className, operation.service.baseUrl.get(), path);
  const int sent = RunCall(course.Context(), course.Response(), *operation.client, command, RestMethod::Post,
                           "Call(Post)", path, operation.service.baseUrl.get());
  if (sent != 0) return sent;
  const int status = course.Store(operation.httpStatus, operation.reasonPhrase);

  web::json::value body;
  if (!course.ReadJson(body, " [extract_error]")) {
    // A success answer that cannot be read is no success (the SDK reads an empty body, and
    // one without Content-Type, as null: those still reach the record below).
    return IsSuccessStatus(status) ? 898 : CreditCheckErrorMap(status, 0);
  }
  result = ZUKROwned<Record>(ReadRecord(body, table));
  LogJsonValue(body, course.Context(), hidden);
  return CreditCheckErrorMap(status, RecordInt(result.get(), ErrorResult::ErrorCode));
}

int Access::PreCallWith(ZUKR_CreditCheck::ZUKRCreditCheckBase& operation, const utility::string_t& mandatory) {
  if (mandatory.empty()) return 991;
  return operation.ZUKRCreditCheckBase::_PreCall();
}

const wchar_t* Access::Text(ZUKR_CreditCheck::ZUKRErrorResult& result, const Record* record, int member) {
  static const wchar_t kEmpty[] = L"";
  // Every operation is both: the text goes into the one getter text of the operation object.
  auto* operation = dynamic_cast<ZUKR_CreditCheck::ZUKRCreditCheckBase*>(&result);
  if (!operation) return kEmpty;
  const std::string* text = RecordText(record, member);
  return operation->_TmpWideText(text ? *text : std::string());
}

}  // namespace creditcheck
}  // namespace zukr

namespace ZUKR_CreditCheck {

using zukr::creditcheck::kReResolutionId;
using zukr::creditcheck::kSection;
using zukr::creditcheck::kServiceId;

// ---- CCCBaseCmd ----------------------------------------------------------------

web::json::value CCCBaseCmd::GetJsonBody() const {
  web::json::value body = web::json::value::object();
  body[U("ThreeLetterISOLanguageName")] = web::json::value::string(threeLetterISOLanguageName);
  body[U("CallingProgramName")] = web::json::value::string(callingProgramName);
  body[U("CallingProgramVersion")] = web::json::value::string(callingProgramVersion);
  return body;
}

// The customer id is one query value: "&", "=" or "#" in it cannot add to the query.
utility::string_t CCCBaseCmd::GetPath() const {
  if (!withCustomerId) return name;
  return name + U("?") + zukr::CustomerIdQuery(customerId);
}

// ---- ZUKRCreditCheckBase ---------------------------------------------------------

ZUKRCreditCheckBase::ZUKRCreditCheckBase() : service(kSection, kServiceId, kReResolutionId) {}
ZUKRCreditCheckBase::ZUKRCreditCheckBase(const ZUKRCreditCheckBase& other) = default;
ZUKRCreditCheckBase& ZUKRCreditCheckBase::operator=(const ZUKRCreditCheckBase& other) = default;
ZUKRCreditCheckBase::~ZUKRCreditCheckBase() = default;

bool ZUKRCreditCheckBase::SetAuthorizationType(const char* type) { return _AssignMember(authorizationType, type); }
bool ZUKRCreditCheckBase::SetAuthorization(const char* credentials) {
  return _AssignMember(authorization, credentials);
}
void ZUKRCreditCheckBase::SetCustomerId(const wchar_t* id) { _AssignMember(customerId, id); }
void ZUKRCreditCheckBase::SetThreeLetterISOLanguageName(const wchar_t* name) {
  _AssignMember(threeLetterISOLanguageName, name);
}
void ZUKRCreditCheckBase::SetCallingProgramName(const wchar_t* name) { _AssignMember(callingProgramName, name); }
void ZUKRCreditCheckBase::SetCallingProgramVersion(const wchar_t* version) {
  _AssignMember(callingProgramVersion, version);
}

bool ZUKRCreditCheckBase::_UsesToken() { return false; }

int ZUKRCreditCheckBase::_PreCall() {
  using zukr::IsEmptyText;
  int code = ZUKRestBase::_PreCall();
  if (code != 0) return code;
  if (usesAuthorization) {
    code = zukr::CheckAuthorizationInputs(authorizationType, authorization);
    if (code != 0) return code;
  }
  CCCBaseCmd& command = *_Command();
  if (command.withCustomerId && IsEmptyText(customerId)) return 998;
  if (IsEmptyText(threeLetterISOLanguageName) || IsEmptyText(callingProgramName) || IsEmptyText(callingProgramVersion))
    return 992;
  command.threeLetterISOLanguageName = zukr::ToWideString(threeLetterISOLanguageName);
  command.callingProgramName = zukr::ToWideString(callingProgramName);
  command.callingProgramVersion = zukr::ToWideString(callingProgramVersion);
  if (command.withCustomerId) command.customerId = zukr::ToWideString(customerId);
  // The program's data and the customer id travel in the body and the query, not as headers.
  return zukr::MakeTokenlessClient(service, U(""), usesAuthorization ? zukr::ToWideString(authorizationType) : U(""),
                                   usesAuthorization ? zukr::ToWideString(authorization) : U(""), client);
}

int ZUKRCreditCheckBase::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }
int ZUKRCreditCheckBase::_ReInitBaseUrl(int error) { return service._ReInitBaseUrl(error); }
int ZUKRCreditCheckBase::_PreCreateClient() { return service._PreCreateClient(); }
void ZUKRCreditCheckBase::_InitBaseUrl() { service._InitBaseUrl(); }

// ---- ZUKRErrorResult -------------------------------------------------------------

using zukr::creditcheck::Access;
using zukr::creditcheck::ErrorResult;

ZUKRErrorResult::ZUKRErrorResult() = default;
ZUKRErrorResult::ZUKRErrorResult(const ZUKRErrorResult& other) = default;
ZUKRErrorResult& ZUKRErrorResult::operator=(const ZUKRErrorResult& other) = default;
ZUKRErrorResult::~ZUKRErrorResult() = default;

int ZUKRErrorResult::GetErr_ErrorCode() { return zukr::RecordInt(_ErrorResult(), ErrorResult::ErrorCode); }
const wchar_t* ZUKRErrorResult::GetErr_ErrorCodeText() {
  return Access::Text(*this, _ErrorResult(), ErrorResult::ErrorCodeText);
}
const wchar_t* ZUKRErrorResult::GetErr_Message() { return Access::Text(*this, _ErrorResult(), ErrorResult::Message); }

}  // namespace ZUKR_CreditCheck
