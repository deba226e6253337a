// The company-expense service's settings and its two token operations, which share one _Call.
#include "ZUKR_CEApi.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/plain_client.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"
#include "framework/settings/service_settings.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "services/identity_documents/ceapi/ce_service.h"

namespace ZUKR_CEApi {
namespace {

struct CETokenRecord {
  enum : int { AccessToken, TokenType, ExpiresIn, RefreshToken };
};
constexpr zukr::RecordField kCETokenRecord[] = {
    {"access_token", zukr::FieldKind::Text, CETokenRecord::AccessToken},
    {"token_type", zukr::FieldKind::Text, CETokenRecord::TokenType},
    {"expires_in", zukr::FieldKind::Int, CETokenRecord::ExpiresIn},
    {"refresh_token", zukr::FieldKind::Text, CETokenRecord::RefreshToken},
};
static_assert(zukr::InMemberOrder(kCETokenRecord), "CETokenRecord");

struct CETokenError {
  enum : int { Error, ErrorDescription };
};
constexpr zukr::RecordField kCETokenError[] = {
    {"error", zukr::FieldKind::Text, CETokenError::Error},
    {"error_description", zukr::FieldKind::Text, CETokenError::ErrorDescription},
};
static_assert(zukr::InMemberOrder(kCETokenError), "CETokenError");

// A request without a query, whose JSON body is sent all the same.
class CGetTokenCommand : public JsonGetCommand {
 public:
  CGetTokenCommand(utility::string_t grantValue, bool isRefreshGrant)
      : grantValue_(std::move(grantValue)), isRefreshGrant_(isRefreshGrant) {}

  bool HasJsonBody() const override { return true; }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[isRefreshGrant_ ? U("refresh_token") : U("code")] = web::json::value::string(grantValue_);
    body[U("grant_type")] = web::json::value::string(isRefreshGrant_ ? U("refresh_token") : U("authorization_code"));
    return body;
  }
  utility::string_t GetPath() const override { return U("oauth/token"); }

 private:
  utility::string_t grantValue_;
  bool isRefreshGrant_;
};

}  // namespace

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRCEAPIMiscFunc, zukr::ceapi::kIniSection);

// ---- ZUKRCETokenBase -------------------------------------------------------------

ZUKRCETokenBase::ZUKRCETokenBase(const char* grant) : baseUrl(zukr::ceapi::kIniSection, zukr::ceapi::kServiceId) {
  _AssignMember(grantValue, grant);
}
ZUKRCETokenBase::ZUKRCETokenBase(const ZUKRCETokenBase& other) = default;
ZUKRCETokenBase& ZUKRCETokenBase::operator=(const ZUKRCETokenBase& other) = default;
ZUKRCETokenBase::~ZUKRCETokenBase() = default;

const char* ZUKRCETokenBase::GetToken() {
  return _TmpText(zukr::RecordText(tokenRecord.get(), CETokenRecord::AccessToken));
}
int ZUKRCETokenBase::GetTokenExpiresIn() { return zukr::RecordInt(tokenRecord.get(), CETokenRecord::ExpiresIn, -1); }
const char* ZUKRCETokenBase::GetRefreshToken() {
  return _TmpText(zukr::RecordText(tokenRecord.get(), CETokenRecord::RefreshToken));
}

int ZUKRCETokenBase::_PreCreateClient() { return baseUrl._PreCreateClient(); }
int ZUKRCETokenBase::_ReInitBaseUri(int error) { return baseUrl._ReInitBaseUrl(error); }

int ZUKRCETokenBase::_CreateClient() { return zukr::MakePlainClient(baseUrl, client); }

int ZUKRCETokenBase::_PreCall() {
  if (zukr::IsEmptyText(grantValue)) return 994;
  int code = _CreateClient();
  if (code != 0) return code;
  return ZUKRestBase::_PreCall();
}

int ZUKRCETokenBase::_Call() {
  CGetTokenCommand command(zukr::ToWideString(grantValue), isRefreshGrant);
  zukr::AnswerCourse course("ZUKR_CEApi::CGetToken::_Call()", baseUrl.baseUrl.get(), "oauth/token");
  int code = zukr::RunCall(course.Context(), course.Response(), *client, command, RestMethod::Post, "Call(Post)",
                           command.GetPath(), baseUrl.baseUrl.get());
  if (code != 0) return code;
  // An unreadable success answer keeps the earlier token.
  if (zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase)))
    return course.ParseSuccess([this](const web::json::value& body) {
      tokenRecord = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kCETokenRecord));
    });
  // This answer's error decides, also when it cannot be read (an empty error then).
  errorRecord = course.ReadErrorRecord(kCETokenError, " [extract_json_error]");
  const std::string* error = zukr::RecordText(errorRecord.get(), CETokenError::Error);
  if (httpStatus == 400 && error && *error == "invalid_grant") return 971;
  return httpStatus;
}

// ---- The two token operations --------------------------------------------------

CGetTokenFromAuthorizationCode::CGetTokenFromAuthorizationCode(const char* code) : ZUKRCETokenBase(code) {
  isRefreshGrant = false;
}
CGetTokenFromAuthorizationCode::CGetTokenFromAuthorizationCode(const CGetTokenFromAuthorizationCode& other) = default;
CGetTokenFromAuthorizationCode& CGetTokenFromAuthorizationCode::operator=(const CGetTokenFromAuthorizationCode& other) =
    default;
CGetTokenFromAuthorizationCode::~CGetTokenFromAuthorizationCode() = default;

CGetTokenFromRefreshToken::CGetTokenFromRefreshToken(const char* refreshToken) : ZUKRCETokenBase(refreshToken) {
  isRefreshGrant = true;
}
CGetTokenFromRefreshToken::CGetTokenFromRefreshToken(const CGetTokenFromRefreshToken& other) = default;
CGetTokenFromRefreshToken& CGetTokenFromRefreshToken::operator=(const CGetTokenFromRefreshToken& other) = default;
CGetTokenFromRefreshToken::~CGetTokenFromRefreshToken() = default;

}  // namespace ZUKR_CEApi
