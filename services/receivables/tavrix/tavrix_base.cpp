// The e-invoicing service base: settings, base URL, the authorization and customer-id
// checks, the client, and the course shared by every _Call.
#include "services/receivables/tavrix/tavrix_base.h"

#include "ZUKR_Tavrix.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/http/tokenless_client.h"
#include "framework/json/json_readers.h"
#include "framework/settings/log.h"
#include "framework/settings/service_settings.h"
#include "framework/settings/service_url_base.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace tavrix {

const utility::string_t& PathPrefix() {
  static const utility::string_t prefix = U("api/v1/");
  return prefix;
}

int RunExchange(const Exchange& parts, const char* className, const LabelledRunner& runner, JsonCommand& command,
                const std::function<void()>& clearResult, const ResultReader& readResult) {
  receivables::SuccessStep readSuccess;  // none: the success body is not read
  if (readResult)
    readSuccess = [&clearResult, &readResult](const AnswerCourse& course) {
      if (clearResult) clearResult();
      return course.ParseSuccess(readResult);
    };
  return receivables::RunExchangeCourse(
      parts, kNamespace, className, runner, command, readSuccess, [&parts](const AnswerCourse& course) {
        // The service names the failure in its JSON body; a body that cannot be read, or an
        // answer without a Content-Type, keeps the HTTP reason phrase.
        web::json::value body;
        if (DeclaresJsonBody(course.Response().ContentType()) && course.ReadJson(body, " [extract_error]")) {
          AssignFromWide(parts.reasonPhrase.emplace(), ReadJsonString(body, U("ErrorDescription")));
          LogJsonValue(body, course.Context());
        }
      });
}

}  // namespace tavrix
}  // namespace zukr

namespace ZUKR_Tavrix {

using namespace zukr::tavrix;

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRTXMiscFunc, kSection);

// ---- ZUKRTXBase -------------------------------------------------------------

ZUKR_SERVICE_URL_BASE_IMPL(ZUKRTXBase, kSection, kServiceId);

// ---- ZUKRTXRestApiToken -----------------------------------------------------

ZUKRTXRestApiToken::ZUKRTXRestApiToken() = default;
ZUKRTXRestApiToken::ZUKRTXRestApiToken(const ZUKRTXRestApiToken& other) = default;
ZUKRTXRestApiToken& ZUKRTXRestApiToken::operator=(const ZUKRTXRestApiToken& other) = default;
ZUKRTXRestApiToken::~ZUKRTXRestApiToken() = default;

bool ZUKRTXRestApiToken::SetAuthorizationType(const char* type) { return _AssignMember(authorizationType, type); }
bool ZUKRTXRestApiToken::SetAuthorization(const char* credentials) { return _AssignMember(authorization, credentials); }
bool ZUKRTXRestApiToken::SetCustomerId(const char* id) { return _AssignMember(customerId, id); }

bool ZUKRTXRestApiToken::_UsesAuth() { return true; }
bool ZUKRTXRestApiToken::_UsesToken() { return false; }
int ZUKRTXRestApiToken::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

using zukr::IsEmptyText;

// The status of an earlier answer is dropped once the client is made, so that a transport
// failure reads as status 0 and no reason phrase; a refused input keeps them.
int ZUKRTXRestApiToken::_PreCall() {
  if (_UsesAuth()) {
    const int code = zukr::CheckAuthorizationInputs(authorizationType, authorization);
    if (code != 0) return code;
    if (IsEmptyText(customerId)) return 998;
  }
  const int code = _CreateClient();
  if (code != 0) return code;
  return ZUKRestBase::_PreCall();
}

int ZUKRTXRestApiToken::_CreateClient() {
  const bool usesAuth = _UsesAuth();
  return zukr::MakeTokenlessClient(service, PathPrefix(),
                                   usesAuth ? zukr::ToWideString(authorizationType) : utility::string_t(),
                                   usesAuth ? zukr::ToWideString(authorization) : utility::string_t(), client);
}

}  // namespace ZUKR_Tavrix
