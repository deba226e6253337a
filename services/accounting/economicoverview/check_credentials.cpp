// The credential check: the user's stored password, decrypted, goes in the body of one POST.
#include "ZUKR_EconomicOverview.h"
#include "framework/credentials/password_store.h"
#include "framework/http/answer_course.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/json_readers.h"
#include "framework/settings/log.h"
#include "framework/text/text_conversion.h"
#include "services/accounting/economicoverview/economic_overview_base.h"

namespace zukr {
namespace economicoverview {

// Holds the clear password only while the request is built and sent.
class CCheckCredentialsCmd : public JsonCommand {
 public:
  CCheckCredentialsCmd(utility::string_t applicationName, utility::string_t applicationVersion,
                       utility::string_t customerId, utility::string_t username, const std::string& ansiPassword)
      : applicationName_(std::move(applicationName)),
        applicationVersion_(std::move(applicationVersion)),
        customerId_(std::move(customerId)),
        username_(std::move(username)),
        password_(AnsiToWide(ansiPassword)) {}
  ~CCheckCredentialsCmd() override { WipeSecret(password_); }
  CCheckCredentialsCmd(const CCheckCredentialsCmd&) = delete;
  CCheckCredentialsCmd& operator=(const CCheckCredentialsCmd&) = delete;

  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("ApplicationName")] = web::json::value::string(applicationName_);
    body[U("ApplicationVersion")] = web::json::value::string(applicationVersion_);
    body[U("OnlineCustomerId")] = web::json::value::string(customerId_);
    body[U("OnlineUsername")] = web::json::value::string(username_);
    body[U("OnlinePassword")] = web::json::value::string(password_);
    return body;
  }
  utility::string_t GetPath() const override { return U("CheckCredentials"); }

 private:
  utility::string_t applicationName_;
  utility::string_t applicationVersion_;
  utility::string_t customerId_;
  utility::string_t username_;
  utility::string_t password_;
};

}  // namespace economicoverview
}  // namespace zukr

namespace ZUKR_EconomicOverview {

using namespace zukr::economicoverview;

namespace {

constexpr const char* kPathPrefix = "Integrations/Integration/";

bool IsEmpty(const ZUKRText& text) { return !text || text->empty(); }

}  // namespace

CCheckCredentials::CCheckCredentials() : serviceUrl(kIniSection, kServiceId) {}
CCheckCredentials::CCheckCredentials(const CCheckCredentials& other) = default;
CCheckCredentials& CCheckCredentials::operator=(const CCheckCredentials& other) = default;
CCheckCredentials::~CCheckCredentials() = default;

bool CCheckCredentials::SetApplicationName(const char* name) { return _AssignMember(applicationName, name); }

bool CCheckCredentials::SetApplicationVersion(const char* version) {
  return _AssignMember(applicationVersion, version);
}

bool CCheckCredentials::GetUploadPermission() { return uploadPermission ? *uploadPermission : false; }

void CCheckCredentials::_InitBaseUrl() { serviceUrl._InitBaseUrl(); }

int CCheckCredentials::_ReInitBaseUri(int error) { return serviceUrl._ReInitBaseUrl(error); }

int CCheckCredentials::_PreCall() {
  int result = serviceUrl._PreCreateClient();
  if (result != 0) return result;
  // No header values: the credentials travel in the body alone.
  _SetClient(new ZUKRestClient(zukr::ToWideString(serviceUrl.baseUrl), kPathPrefix, U(""), U(""), U("")));
  if (IsEmpty(customerId)) return 998;
  return ZUKRUsesUserData::_PreCall();
}

int CCheckCredentials::_Call() {
  static const char* const kLogName = "ZUKR_EconomicOverview::CCheckCredentials::_Call()";
  std::string password = zukr::UnprotectPassword(*protectedPassword);
  zukr::ScopedWipe wipePassword(password);
  CCheckCredentialsCmd command(zukr::ToWideString(applicationName), zukr::ToWideString(applicationVersion),
                               zukr::ToWideString(customerId), zukr::ToWideString(username), password);
  const utility::string_t path = utility::string_t(kPathPrefix) + command.GetPath();
  zukr::AnswerCourse course(kLogName, serviceUrl.baseUrl.get(), path);
  int result = zukr::RunPostJson(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  if (!zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase))) return ReasonToError();

  uploadPermission.reset();
  web::json::value body;
  if (!course.ReadJson(body)) return 898;
  const web::json::value* permission = zukr::FindJsonField(body, U("UploadPermission"));
  uploadPermission = ZUKROwned<bool>(permission && permission->is_boolean() && permission->as_bool());
  return 0;
}

}  // namespace ZUKR_EconomicOverview
