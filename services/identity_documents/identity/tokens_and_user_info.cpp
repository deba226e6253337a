// The two requests to the identity server: the token endpoint and the user-info endpoint.
#include "ZUKR_Identity.h"
#include "framework/credentials/password_store.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"
#include "framework/settings/log.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"

// The JSON keys of the two claims of the maker's platform that the user info carries.
#ifndef ZUKR_EMPLOYEE_ID_CLAIM
#define ZUKR_EMPLOYEE_ID_CLAIM "urn:korvana:claims:employeeid"
#endif
#ifndef ZUKR_CUSTOMER_ID_CLAIM
#define ZUKR_CUSTOMER_ID_CLAIM "urn:korvana:claims:customerid"
#endif

namespace ZUKR_Identity {
namespace {

constexpr const char* kNamespace = "ZUKR_Identity";
constexpr const char* kTokenPath = "connect/token";
constexpr const char* kUserInfoPath = "connect/userinfo";

struct TokenResponse {
  enum : int { IdToken, AccessToken, RefreshToken, TokenType, ExpiresIn, Error };
};
constexpr zukr::RecordField kTokenResponse[] = {
    {"id_token", zukr::FieldKind::Text, TokenResponse::IdToken},
    {"access_token", zukr::FieldKind::Text, TokenResponse::AccessToken},
    {"refresh_token", zukr::FieldKind::Text, TokenResponse::RefreshToken},
    {"token_type", zukr::FieldKind::Text, TokenResponse::TokenType},
    {"expires_in", zukr::FieldKind::Int, TokenResponse::ExpiresIn},
    {"error", zukr::FieldKind::Text, TokenResponse::Error},
};
static_assert(zukr::InMemberOrder(kTokenResponse), "TokenResponse");

struct UserInfoClaims {
  enum : int { SubClaim, EmailClaim, EmployeeIdClaim, CustomerIdClaim };
};
constexpr zukr::RecordField kUserInfoClaims[] = {
    {"sub", zukr::FieldKind::Text, UserInfoClaims::SubClaim},
    {"email", zukr::FieldKind::Text, UserInfoClaims::EmailClaim},
    {ZUKR_EMPLOYEE_ID_CLAIM, zukr::FieldKind::Text, UserInfoClaims::EmployeeIdClaim},
    {ZUKR_CUSTOMER_ID_CLAIM, zukr::FieldKind::Text, UserInfoClaims::CustomerIdClaim},
};
static_assert(zukr::InMemberOrder(kUserInfoClaims), "UserInfoClaims");

using zukr::IsEmptyText;

// The token form. Values that are the host's own text (client id, refresh token) are
// form-encoded, as the redirect URI already is; the code comes percent-encoded from the
// redirect URL and the verifier holds unreserved characters only, so both go as they are.
class CGetTokenCmd : public JsonGetCommand {
 public:
  explicit CGetTokenCmd(std::string form) : form_(std::move(form)) {}
  ~CGetTokenCmd() override { zukr::WipeSecret(form_); }
  CGetTokenCmd(const CGetTokenCmd&) = delete;
  CGetTokenCmd& operator=(const CGetTokenCmd&) = delete;

  utility::string_t GetPath() const override { return U("connect/token"); }
  bool HasRawBody() const override { return true; }
  std::string GetRawBody() const override { return form_; }

 private:
  std::string form_;
};

class CGetUserInfoCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("connect/userinfo"); }
};

// 8-bit text form-encoded as UTF-8.
std::string FormValue(const ZUKRText& text) {
  std::string out;
  zukr::UrlFormEncode(out, text ? text->c_str() : "");
  return out;
}

// 8-bit text as UTF-8 bytes, unencoded.
std::string Utf8(const ZUKRText& text) { return zukr::WideToUtf8(zukr::ToWideString(text)); }

}  // namespace

// ---- CGetToken -----------------------------------------------------------------

CGetToken::CGetToken(ProviderType type) : ZUKRIdBase(type) {}
CGetToken::CGetToken(const CGetToken& other) = default;
CGetToken& CGetToken::operator=(const CGetToken& other) = default;
CGetToken::~CGetToken() = default;

bool CGetToken::SetClientId(const char* id) { return _AssignMember(clientId, id); }
bool CGetToken::SetClientSecret(const char* secret) { return _AssignMember(clientSecret, secret); }
bool CGetToken::SetRefreshToken(const char* token) { return _AssignMember(refreshToken, token); }
bool CGetToken::SetAuthorizationCode(const char* code) { return _AssignMember(authorizationCode, code); }
bool CGetToken::SetCodeVerifier(const char* verifier) { return _AssignMember(codeVerifier, verifier); }
bool CGetToken::SetRedirectUri(const char* uri) {
  zukr::UrlFormEncode(redirectUri.emplace(), uri);
  return true;
}

const char* CGetToken::GetIdToken() { return _TmpText(zukr::RecordText(tokenResponse.get(), TokenResponse::IdToken)); }
const char* CGetToken::GetAccessToken() {
  return _TmpText(zukr::RecordText(tokenResponse.get(), TokenResponse::AccessToken));
}
const char* CGetToken::GetRefreshToken() {
  return _TmpText(zukr::RecordText(tokenResponse.get(), TokenResponse::RefreshToken));
}
const char* CGetToken::GetTokenType() {
  return _TmpText(zukr::RecordText(tokenResponse.get(), TokenResponse::TokenType));
}
const char* CGetToken::GetError() { return _TmpText(zukr::RecordText(tokenResponse.get(), TokenResponse::Error)); }
int CGetToken::GetExpiresIn() { return zukr::RecordInt(tokenResponse.get(), TokenResponse::ExpiresIn, -1); }

bool CGetToken::_UsesToken() { return false; }
int CGetToken::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CGetToken::_PreCall() {
  ZUKRestBase::_PreCall();
  if (IsEmptyText(clientId)) return 994;
  if (IsEmptyText(clientSecret) && providerType == ZunIdServer) return 993;
  if (IsEmptyText(authorizationCode) && IsEmptyText(refreshToken)) return 992;
  if (_PreCreateClient() != 0) return 986;
  // A secret of one character is taken for none: no Basic authorization then.
  const bool basic = clientSecret && clientSecret->size() >= 2;
  std::string credentials = basic ? zukr::BasicCredentials(*clientId, *clientSecret) : std::string();
  zukr::ScopedWipe wipe(credentials);
  _SetClient(
      new ZUKRestClient(zukr::ToWideString(service.baseUrl), U(""), U(""), basic ? U("Basic") : U(""), credentials));
  client->contentType = U("application/x-www-form-urlencoded;charset=UTF-8");
  return 0;
}

int CGetToken::_Call() {
  zukr::ScopedWipe wipeCredentials(client->authorization);
  // A code wins over a refresh token.
  std::string form = "client_id=" + FormValue(clientId) + "&";
  if (!IsEmptyText(authorizationCode)) {
    form += "grant_type=authorization_code&code=" + Utf8(authorizationCode);
    if (!IsEmptyText(redirectUri)) form += "&redirect_uri=" + *redirectUri;
    if (!IsEmptyText(codeVerifier)) form += "&code_verifier=" + Utf8(codeVerifier);
  } else {
    form += "grant_type=refresh_token&refresh_token=" + FormValue(refreshToken);
  }
  CGetTokenCmd command(std::move(form));

  zukr::AnswerCourse course(kNamespace, "CGetToken", service.baseUrl.get(), kTokenPath);
  int code = zukr::RunCall(course.Context(), course.Response(), *client, command, RestMethod::Post, "Call(Post)",
                           U("connect/token"), service.baseUrl.get());
  if (code != 0) return code;
  // Every answer replaces the record: a failed one carries the server's "error".
  tokenResponse.reset();
  if (zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase)))
    return course.ParseSuccess([this](const web::json::value& body) {
      tokenResponse = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kTokenResponse));
    });
  web::json::value body;
  if (course.ReadJson(body)) {
    tokenResponse = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kTokenResponse));
    zukr::LogJsonValue(body, course.Context());
  }
  return httpStatus;
}

// ---- CGetUserInfo ----------------------------------------------------------------

CGetUserInfo::CGetUserInfo(ProviderType type) : ZUKRIdBase(type) {}
CGetUserInfo::CGetUserInfo(const CGetUserInfo& other) = default;
CGetUserInfo& CGetUserInfo::operator=(const CGetUserInfo& other) = default;
CGetUserInfo::~CGetUserInfo() = default;

bool CGetUserInfo::SetAuthorizationType(const char* type) { return _AssignMember(authorizationType, type); }
bool CGetUserInfo::SetAuthorization(const char* token) { return _AssignMember(authorization, token); }

const char* CGetUserInfo::GetSub() { return _TmpText(zukr::RecordText(claims.get(), UserInfoClaims::SubClaim)); }
const char* CGetUserInfo::GetEmail() { return _TmpText(zukr::RecordText(claims.get(), UserInfoClaims::EmailClaim)); }
const char* CGetUserInfo::GetEmployeeId() {
  return _TmpText(zukr::RecordText(claims.get(), UserInfoClaims::EmployeeIdClaim));
}
const char* CGetUserInfo::GetCustomerId() {
  return _TmpText(zukr::RecordText(claims.get(), UserInfoClaims::CustomerIdClaim));
}

bool CGetUserInfo::_UsesToken() { return false; }
int CGetUserInfo::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CGetUserInfo::_PreCall() {
  ZUKRestBase::_PreCall();
  if (IsEmptyText(authorizationType)) return 994;
  if (IsEmptyText(authorization)) return 993;
  if (_PreCreateClient() != 0) return 986;
  _SetClient(new ZUKRestClient(zukr::ToWideString(service.baseUrl), U(""), U(""), zukr::ToWideString(authorizationType),
                               zukr::ToWideString(authorization)));
  return 0;
}

int CGetUserInfo::_Call() {
  zukr::ScopedWipe wipeCredentials(client->authorization);
  CGetUserInfoCmd command;
  zukr::AnswerCourse course(kNamespace, "CGetUserInfo", service.baseUrl.get(), kUserInfoPath);
  int code = zukr::RunCall(course.Context(), course.Response(), *client, command, RestMethod::Get, "Call(Get)",
                           U("connect/userinfo"), service.baseUrl.get());
  if (code != 0) return code;
  // A failed answer is not read: the last claims stay.
  if (!zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase))) return httpStatus;
  claims.reset();
  return course.ParseSuccess([this](const web::json::value& body) {
    claims = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kUserInfoClaims));
  });
}

}  // namespace ZUKR_Identity
