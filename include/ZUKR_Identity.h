// The OpenID Connect client: sign a user in with the authorization-code flow and PKCE.
//
//   CSecret             makes the code verifier;
//   CBuildAuthorizeLink the link the host opens in a browser (with the verifier's challenge);
//   CExtractAccessCode  the code, state and id token of the URL the browser comes back to;
//   CGetToken           trades the code (or a refresh token) for tokens;
//   CGetUserInfo        the signed-in user's claims.
//
// Every class but CSecret and CExtractAccessCode is made for one identity server, chosen by
// its provider type.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
}

namespace ZUKR_Identity {

enum ProviderType { ZunIdServer = 1, KxIdServer = 2 };

// The "BaseUrl" key of the provider's INI section ("Identity", "IdentityKX"); any other
// provider type reads and writes nothing.
class ZUKRCOMM_EXPORT ZUKRIDMiscFunc {
 public:
  ZUKRIDMiscFunc() = default;
  ZUKRIDMiscFunc(const ZUKRIDMiscFunc&) = default;
  ZUKRIDMiscFunc& operator=(const ZUKRIDMiscFunc& other);
  ZUKRIDMiscFunc& operator=(ZUKRIDMiscFunc&& other);
  static void GetBaseUrl(ProviderType type, char* buffer, int size);
  static void SetBaseUrl(ProviderType type, const char* url);
};

// The identity server's base URL for one provider type: the INI section's "BaseUrl", else
// (provider 1 only) the service directory.
class ZUKRCOMM_EXPORT ZUKRIdBase {
 public:
  ZUKRIdBase(const ZUKRIdBase& other);
  ZUKRIdBase& operator=(const ZUKRIdBase& other);
  virtual ~ZUKRIdBase();

 protected:
  explicit ZUKRIdBase(ProviderType type);

  void _InitBaseUrl();
  // _InitBaseUrl, then 986 when there is no base URL.
  int _PreCreateClient();
  // 985 when the directory now gives another URL; 986 for an unknown provider type.
  int _ReInitBaseUrl(int error);

  ZUKRServiceUrl service;  // baseUrl and lookupError of the provider's section
  ProviderType providerType;

 private:
  bool known_;  // a provider type with an INI section
};

// A new PKCE code verifier on every Get: 43 to 128 characters of the 66 unreserved ones.
class ZUKRCOMM_EXPORT CSecret : public ZUKRBase {
 public:
  CSecret();
  CSecret(const CSecret& other);
  CSecret& operator=(const CSecret& other);
  ~CSecret() override;

  // length is clamped to 43..128; the text stays valid until the next Get. Empty text when
  // the system's random source fails.
  const char* Get(int length);
};

// The authorization link. Required: client id, redirect URI, scope, state, response type
// ("code") and prompt ("login"); without one of them, or without a base URL, GetLink gives "".
class ZUKRCOMM_EXPORT CBuildAuthorizeLink : public ZUKRBase, public ZUKRIdBase {
 public:
  explicit CBuildAuthorizeLink(ProviderType type);
  CBuildAuthorizeLink(const CBuildAuthorizeLink& other);
  CBuildAuthorizeLink& operator=(const CBuildAuthorizeLink& other);
  ~CBuildAuthorizeLink() override;

  bool SetClient_id(const char* value);
  bool SetRedirect_uri(const char* value);
  bool SetState(const char* value);
  bool SetResponse_type(const char* value);
  bool SetPrompt(const char* value);
  bool SetMax_age(const char* value);
  // Takes the code verifier; the link carries its SHA-256 challenge.
  bool SetCode_challenge(const char* verifier);
  bool SetLogin_hint(const char* value);
  bool SetNonce(const char* value);
  // Scopes are joined with "+", acr values with a blank.
  bool AddScope(const char* scope);
  bool AddAcr_values(const char* value);
  // Provider 1: the acr value "customer:<hint>"; provider 2: tenant_hint; others: false.
  bool SetTenant_hint(const char* hint);

  const char* GetLink();

 private:
  ZUKRText client_id;
  ZUKRText redirect_uri;
  ZUKRText scope;
  ZUKRText state;
  ZUKRText response_type;
  ZUKRText prompt;
  ZUKRText max_age;
  ZUKRText acr_values;
  ZUKRText code_challenge;
  ZUKRText login_hint;
  ZUKRText tenant_hint;
  ZUKRText nonce;
};

// The code, state and id token of the URL the identity server sent the browser back to,
// taken as they stand (not decoded). Nothing is sent.
class ZUKRCOMM_EXPORT CExtractAccessCode : public ZUKRBase {
 public:
  CExtractAccessCode(const char* url, const char* expectedState);
  CExtractAccessCode(const CExtractAccessCode& other);
  CExtractAccessCode& operator=(const CExtractAccessCode& other);
  ~CExtractAccessCode() override;

  // Null when the URL held none; valid while the object lives.
  const char* GetCode();
  const char* GetIdToken();
  // A state was found and equals the expected one byte for byte.
  bool CheckState();

 private:
  ZUKRText url;
  ZUKRText expectedState;
  ZUKRText code;
  ZUKRText state;
  ZUKRText idToken;
};

// The token request: an authorization code with its verifier, or a refresh token.
class ZUKRCOMM_EXPORT CGetToken : public ZUKRestBase, public ZUKRIdBase {
 public:
  explicit CGetToken(ProviderType type);
  CGetToken(const CGetToken& other);
  CGetToken& operator=(const CGetToken& other);
  ~CGetToken() override;

  bool SetClientId(const char* id);
  bool SetClientSecret(const char* secret);
  bool SetRefreshToken(const char* token);
  bool SetAuthorizationCode(const char* code);
  bool SetCodeVerifier(const char* verifier);
  // Kept form-encoded, as it goes into the form.
  bool SetRedirectUri(const char* uri);

  // Null while no answer has been read; -1 for the expiry then.
  const char* GetIdToken();
  const char* GetAccessToken();
  const char* GetRefreshToken();
  const char* GetTokenType();
  const char* GetError();
  int GetExpiresIn();

 protected:
  bool _UsesToken() override;
  int _PreCall() override;
  int _Call() override;
  int _ReInitBaseUri(int error) override;

 private:
  ZUKRText clientId;
  ZUKRText clientSecret;
  ZUKRText refreshToken;
  ZUKRText authorizationCode;
  ZUKRText redirectUri;
  ZUKRText codeVerifier;
  ZUKROwned<zukr::Record> tokenResponse;
};

// The signed-in user's claims, read with the access token.
class ZUKRCOMM_EXPORT CGetUserInfo : public ZUKRestBase, public ZUKRIdBase {
 public:
  explicit CGetUserInfo(ProviderType type);
  CGetUserInfo(const CGetUserInfo& other);
  CGetUserInfo& operator=(const CGetUserInfo& other);
  ~CGetUserInfo() override;

  bool SetAuthorizationType(const char* type);
  bool SetAuthorization(const char* token);

  // Null until a call succeeded; a failed call keeps the last claims.
  const char* GetSub();
  const char* GetEmail();
  const char* GetEmployeeId();
  const char* GetCustomerId();

 protected:
  bool _UsesToken() override;
  int _PreCall() override;
  int _Call() override;
  int _ReInitBaseUri(int error) override;

 private:
  ZUKRText authorizationType;
  ZUKRText authorization;
  ZUKROwned<zukr::Record> claims;
};

}  // namespace ZUKR_Identity
