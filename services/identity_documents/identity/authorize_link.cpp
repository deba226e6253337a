// The browser's side of the sign-in: the authorization link, and the code that comes back.
#include <cpprest/asyncrt_utils.h>

#include <vector>

#include "ZUKR_Identity.h"
#include "framework/http/url_encoding.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"

namespace ZUKR_Identity {
namespace {

using zukr::IsEmptyText;

// A value of the link: the host's 8-bit text as UTF-8, every byte but the unreserved
// characters percent-encoded.
std::string Encoded(const ZUKRText& text) { return zukr::EncodeQueryValue(zukr::ToWideString(text)); }

// The scopes: each one encoded like any other value, the "+" between them kept, so that a
// scope can add no parameter or fragment of its own.
std::string EncodedScopes(const ZUKRText& scopes) {
  std::string out;
  std::string piece;
  for (char ch : *scopes) {
    if (ch == '+') {
      out += zukr::EncodeQueryValue(zukr::AnsiToWide(piece)) + '+';
      piece.clear();
    } else {
      piece += ch;
    }
  }
  return out + zukr::EncodeQueryValue(zukr::AnsiToWide(piece));
}

// Base64url of the SHA-256 digest of the verifier's bytes, without padding; false when
// the digest cannot be made.
bool CodeChallenge(const ZUKRString& verifier, std::string& challenge) {
  std::vector<unsigned char> digest;
  if (!zukr::ComputeSha256(digest, verifier)) return false;
  challenge.clear();
  for (char ch : utility::conversions::to_base64(digest)) {
    if (ch == '=') continue;
    challenge += ch == '/' ? '_' : ch == '+' ? '-' : ch;
  }
  return true;
}

// Appends text to a field, with the separator when the field already holds something.
bool Append(ZUKRText& field, const char* text, const char* separator) {
  ZUKRString& value = field.emplace();
  if (!value.empty()) value += separator;
  value += text ? text : "";
  return true;
}

}  // namespace

CBuildAuthorizeLink::CBuildAuthorizeLink(ProviderType type)
    : ZUKRIdBase(type), response_type(ZUKRString("code")), prompt(ZUKRString("login")) {}
CBuildAuthorizeLink::CBuildAuthorizeLink(const CBuildAuthorizeLink& other) = default;
CBuildAuthorizeLink& CBuildAuthorizeLink::operator=(const CBuildAuthorizeLink& other) = default;
CBuildAuthorizeLink::~CBuildAuthorizeLink() = default;

bool CBuildAuthorizeLink::SetClient_id(const char* value) { return _AssignMember(client_id, value); }
bool CBuildAuthorizeLink::SetRedirect_uri(const char* value) { return _AssignMember(redirect_uri, value); }
bool CBuildAuthorizeLink::SetState(const char* value) { return _AssignMember(state, value); }
bool CBuildAuthorizeLink::SetResponse_type(const char* value) { return _AssignMember(response_type, value); }
bool CBuildAuthorizeLink::SetPrompt(const char* value) { return _AssignMember(prompt, value); }
bool CBuildAuthorizeLink::SetMax_age(const char* value) { return _AssignMember(max_age, value); }
bool CBuildAuthorizeLink::SetCode_challenge(const char* verifier) { return _AssignMember(code_challenge, verifier); }
bool CBuildAuthorizeLink::SetLogin_hint(const char* value) { return _AssignMember(login_hint, value); }
bool CBuildAuthorizeLink::SetNonce(const char* value) { return _AssignMember(nonce, value); }
bool CBuildAuthorizeLink::AddScope(const char* value) { return Append(scope, value, "+"); }
bool CBuildAuthorizeLink::AddAcr_values(const char* value) { return Append(acr_values, value, " "); }

bool CBuildAuthorizeLink::SetTenant_hint(const char* hint) {
  if (providerType == ZunIdServer) return AddAcr_values((std::string("customer:") + (hint ? hint : "")).c_str());
  if (providerType == KxIdServer) return _AssignMember(tenant_hint, hint);
  return false;
}

const char* CBuildAuthorizeLink::GetLink() {
  enum class Kind { Required, Scopes, Optional, Challenge };
  struct QueryKey {
    const char* key;
    ZUKRText CBuildAuthorizeLink::*field;
    Kind kind;
  };
  // The link's keys in their order; the required ones come first.
  static const QueryKey kQueryKeys[] = {
      {"client_id", &CBuildAuthorizeLink::client_id, Kind::Required},
      {"redirect_uri", &CBuildAuthorizeLink::redirect_uri, Kind::Required},
      {"scope", &CBuildAuthorizeLink::scope, Kind::Scopes},
      {"state", &CBuildAuthorizeLink::state, Kind::Required},
      {"response_type", &CBuildAuthorizeLink::response_type, Kind::Required},
      {"prompt", &CBuildAuthorizeLink::prompt, Kind::Required},
      {"max_age", &CBuildAuthorizeLink::max_age, Kind::Optional},
      {"nonce", &CBuildAuthorizeLink::nonce, Kind::Optional},
      {"acr_values", &CBuildAuthorizeLink::acr_values, Kind::Optional},
      {"code_challenge", &CBuildAuthorizeLink::code_challenge, Kind::Challenge},
      {"login_hint", &CBuildAuthorizeLink::login_hint, Kind::Optional},
      {"tenant_hint", &CBuildAuthorizeLink::tenant_hint, Kind::Optional},
  };

  ZUKRString& link = tmpStr.emplace();
  link.clear();
  try {
    for (const QueryKey& entry : kQueryKeys)
      if ((entry.kind == Kind::Required || entry.kind == Kind::Scopes) && IsEmptyText(this->*entry.field))
        return link.c_str();
    _InitBaseUrl();
    if (service.baseUrl->empty()) return link.c_str();

    std::string query;
    for (const QueryKey& entry : kQueryKeys) {
      const ZUKRText& value = this->*entry.field;
      if (IsEmptyText(value)) continue;
      query += query.empty() ? "connect/authorize?" : "&";
      query += entry.key;
      query += '=';
      if (entry.kind == Kind::Scopes) {
        query += EncodedScopes(value);
      } else if (entry.kind == Kind::Challenge) {
        std::string challenge;
        if (!CodeChallenge(*value, challenge)) return link.c_str();
        query += zukr::EncodeQueryValue(challenge) + "&code_challenge_method=S256";
      } else {
        query += Encoded(value);
      }
    }
    link = *service.baseUrl + query;
  } catch (...) {
    link.clear();
  }
  return link.c_str();
}

// ---- CExtractAccessCode --------------------------------------------------------

CExtractAccessCode::CExtractAccessCode(const char* urlText, const char* expected) {
  _AssignMember(url, urlText);
  _AssignMember(expectedState, expected);
  try {
    // Only the text between the first and a second "?" is the query.
    const std::vector<std::string> parts = zukr::SplitText(*url, '?');
    if (parts.size() < 2) return;
    for (const std::string& parameter : zukr::SplitText(parts[1], '&')) {
      const std::vector<std::string> pair = zukr::SplitText(parameter, '=');
      if (pair.size() < 2) continue;
      ZUKRText* target = pair[0] == "code"       ? &code
                         : pair[0] == "state"    ? &state
                         : pair[0] == "id_token" ? &idToken
                                                 : nullptr;
      if (target) target->emplace() = pair[1];
    }
  } catch (...) {
    code.reset();
    state.reset();
    idToken.reset();
  }
}
CExtractAccessCode::CExtractAccessCode(const CExtractAccessCode& other) = default;
CExtractAccessCode& CExtractAccessCode::operator=(const CExtractAccessCode& other) = default;
CExtractAccessCode::~CExtractAccessCode() = default;

const char* CExtractAccessCode::GetCode() { return code ? code->c_str() : nullptr; }
const char* CExtractAccessCode::GetIdToken() { return idToken ? idToken->c_str() : nullptr; }
bool CExtractAccessCode::CheckState() { return state && expectedState && *state == *expectedState; }

}  // namespace ZUKR_Identity
