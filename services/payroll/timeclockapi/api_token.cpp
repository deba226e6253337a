// The API token of the time-clock service, obtained by logging in with Basic credentials.
#include "framework/credentials/login_client.h"
#include "framework/credentials/password_store.h"
#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {
namespace {

// Carries only what it sends: the user name and password travel in the client's credentials.
class CGetApiTokenCmd : public JsonCommand {
 public:
  explicit CGetApiTokenCmd(utility::string_t customerId) : customerId_(std::move(customerId)) {}
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("OnlineCustomerID")] = web::json::value::string(customerId_);
    return body;
  }
  utility::string_t GetPath() const override { return U("token/"); }

 private:
  utility::string_t customerId_;
};

}  // namespace
}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

CGetApiToken::CGetApiToken() = default;
CGetApiToken::CGetApiToken(const CGetApiToken& other) = default;
CGetApiToken& CGetApiToken::operator=(const CGetApiToken& other) = default;
CGetApiToken::~CGetApiToken() = default;

const char* CGetApiToken::GetApiToken() { return _TmpText(result.get()); }

ZUKRString* CGetApiToken::GetTmpStr() { return tmpStr.get(); }
int CGetApiToken::GetHttpStatus() { return httpStatus; }
bool CGetApiToken::UsesToken() { return _UsesToken(); }
int CGetApiToken::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CGetApiToken::_PreCall() {
  // 998 customer id, 999 user name, 997 password; then the base URL and the Basic client.
  int code = ZUKRUsesCredentials::_PreCall();
  return code != 0 ? code : zukr::MakeLoginClient(serviceUrl, username, protectedPassword, ZUKR_TC_PATH_PREFIX, client);
}

int CGetApiToken::_Call() {
  static const char* const kContext = "ZUKR_TimeClockApi::CGetApiToken::_Call()";
  // The credentials stand for the password: they leave memory with the request.
  zukr::ScopedWipe wipeCredentials(client->authorization);
  CGetApiTokenCmd command(zukr::ToWideString(customerId));
  const utility::string_t path = command.GetPath();
  zukr::AnswerCourse course(kContext, serviceUrl.baseUrl.get(), path);
  int code = zukr::RunPostJson(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  if (code != 0) return code;
  // A refused login's answer is not read: its reason phrase decides (979 removes the password).
  if (!zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase))) return ReasonToError();
  result.reset();
  return course.ParseSuccess([this](const web::json::value& body) {
    result = ZUKROwned<std::string>(zukr::ReadJsonString(body, U("token")));
  });
}

}  // namespace ZUKR_TimeClockApi
