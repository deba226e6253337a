// The identity servers by provider type, their base URLs, and the PKCE code verifier.
#include <openssl/rand.h>

#include "ZUKR_Identity.h"
#include "framework/settings/base_url.h"

namespace ZUKR_Identity {
namespace {

struct Provider {
  int type;
  const char* section;    // INI section with "BaseUrl"
  const char* serviceId;  // service-directory id; "" for none
};

// Provider 2 has no directory id: the lookup with the empty id is refused before anything is sent.
constexpr Provider kProviders[] = {
    {ZunIdServer, "Identity", "BaseUrl.ZUN.IdServer"},
    {KxIdServer, "IdentityKX", ""},
};

// Null for a provider type without a server.
const Provider* FindProvider(int type) {
  for (const Provider& provider : kProviders)
    if (provider.type == type) return &provider;
  return nullptr;
}

}  // namespace

// ---- ZUKRIDMiscFunc ----------------------------------------------------------

ZUKRIDMiscFunc& ZUKRIDMiscFunc::operator=(const ZUKRIDMiscFunc&) { return *this; }
ZUKRIDMiscFunc& ZUKRIDMiscFunc::operator=(ZUKRIDMiscFunc&&) { return *this; }

void ZUKRIDMiscFunc::GetBaseUrl(ProviderType type, char* buffer, int size) {
  try {
    if (const auto* provider = FindProvider(type)) zukr::ReadIniBaseUrl(provider->section, buffer, size);
  } catch (...) {
  }
}

void ZUKRIDMiscFunc::SetBaseUrl(ProviderType type, const char* url) {
  try {
    if (const auto* provider = FindProvider(type)) zukr::WriteIniBaseUrl(provider->section, url);
  } catch (...) {
  }
}

// ---- ZUKRIdBase --------------------------------------------------------------

ZUKRIdBase::ZUKRIdBase(ProviderType type)
    : service(FindProvider(type) ? FindProvider(type)->section : "",
              FindProvider(type) ? FindProvider(type)->serviceId : ""),
      providerType(type),
      known_(FindProvider(type) != nullptr) {}
ZUKRIdBase::ZUKRIdBase(const ZUKRIdBase& other) = default;
ZUKRIdBase& ZUKRIdBase::operator=(const ZUKRIdBase& other) = default;
ZUKRIdBase::~ZUKRIdBase() = default;

void ZUKRIdBase::_InitBaseUrl() {
  if (known_)
    service._InitBaseUrl();
  else
    service.baseUrl.emplace().clear();
}

int ZUKRIdBase::_PreCreateClient() {
  _InitBaseUrl();
  return service.baseUrl->empty() ? 986 : 0;
}

int ZUKRIdBase::_ReInitBaseUrl(int error) { return known_ ? service._ReInitBaseUrl(error) : 986; }

// ---- CSecret -----------------------------------------------------------------

namespace {

constexpr char kVerifierAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr unsigned kAlphabetSize = sizeof kVerifierAlphabet - 1;
static_assert(kAlphabetSize == 66, "the unreserved characters of a code verifier");
// Bytes from this bound up are drawn again, so that every index is equally likely.
constexpr unsigned kUnbiasedBound = 256 / kAlphabetSize * kAlphabetSize;

// n characters drawn from the system's cryptographic random source; false when it fails.
bool DrawVerifier(std::string& out, int n) {
  out.clear();
  out.reserve(static_cast<std::size_t>(n));
  unsigned char bytes[64];
  while (out.size() < static_cast<std::size_t>(n)) {
    if (RAND_bytes(bytes, sizeof bytes) != 1) return false;
    for (unsigned char byte : bytes) {
      if (byte >= kUnbiasedBound) continue;
      out += kVerifierAlphabet[byte % kAlphabetSize];
      if (out.size() == static_cast<std::size_t>(n)) break;
    }
  }
  return true;
}

}  // namespace

CSecret::CSecret() = default;
CSecret::CSecret(const CSecret& other) = default;
CSecret& CSecret::operator=(const CSecret& other) = default;
CSecret::~CSecret() = default;

const char* CSecret::Get(int length) {
  const int n = length < 43 ? 43 : length > 128 ? 128 : length;
  ZUKRString& text = tmpStr.emplace();
  try {
    if (!DrawVerifier(text, n)) text.clear();
  } catch (...) {
    text.clear();
  }
  return text.c_str();
}

}  // namespace ZUKR_Identity
