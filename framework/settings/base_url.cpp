#include "framework/settings/base_url.h"
#include "framework/text/error_codes.h"

#include <cctype>
#include <mutex>
#include <string>

#include "ZUKRMiscFunc.h"
#include "ZUKRServiceUrl.h"
#include "ZUKR_ServiceDirectory.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"

namespace zukr {
namespace {

constexpr const char* kBaseUrlKey = "BaseUrl";
constexpr unsigned long kBaseUrlBufferSize = 1024;

// Guards every read and write of a "BaseUrl" key made here, and the read buffer.
// Taken before the INI path's lock and the log's, never after them.
std::mutex baseUrlMutex;
char baseUrlBuffer[kBaseUrlBufferSize];

void AppendSlash(std::string& url) {
  if (url.empty() || url.back() != '/') url += '/';
}

std::string Lowered(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

// Callers hold baseUrlMutex.
void WriteBaseUrlKey(const char* section, const std::string& url) {
  platform::ProfileWriteString(section, kBaseUrlKey, url.c_str(), GetIniFilePath().c_str());
}

}  // namespace

std::string LookupServiceUrl(const char* serviceId, int& error) {
  try {
    ZUKR_ServiceDirectory::CGetService lookup;
    lookup.SetService(serviceId);
    if (IsCommunicationDisabled()) {
      error = 0;
      return {};
    }
    // The directory keeps the plain error handling, so Call() gives what its _PreCall
    // or _Call gave.
    error = lookup.Call();
    if (error != 0) return {};
    const char* uri = lookup.GetUri();
    return uri ? uri : "";
  } catch (...) {
    error = kCallFailed;
    return {};
  }
}

void ResolveServiceBaseUrl(ZUKRString& out, const char* section, const char* serviceId, int& lookupError) {
  // Held across the directory request too, so that threads that find the key empty
  // at once ask the directory only once.
  std::lock_guard<std::mutex> lock(baseUrlMutex);
  platform::ProfileGetString(section, kBaseUrlKey, "", baseUrlBuffer, kBaseUrlBufferSize, GetIniFilePath().c_str());
  if (baseUrlBuffer[0] != '\0') {
    out = baseUrlBuffer;
    return;
  }
  lookupError = 0;
  out = LookupServiceUrl(serviceId, lookupError);
  if (out.empty()) return;
  AppendSlash(out);
  WriteBaseUrlKey(section, out);
}

int ReResolveServiceBaseUrl(int error, const ZUKRString& current, const char* section, const char* serviceId) {
  int lookupError = 0;
  std::string fresh = LookupServiceUrl(serviceId, lookupError);
  if (fresh.empty()) return error;
  AppendSlash(fresh);
  if (Lowered(fresh) == Lowered(current)) return error;
  std::lock_guard<std::mutex> lock(baseUrlMutex);
  WriteBaseUrlKey(section, fresh);
  return kTemporaryError;
}

void ReadIniBaseUrl(const char* section, char* buffer, int size) {
  if (!buffer || size < 1) return;
  std::lock_guard<std::mutex> lock(baseUrlMutex);
  platform::ProfileGetString(section, kBaseUrlKey, "", buffer, static_cast<unsigned long>(size),
                             GetIniFilePath().c_str());
}

void WriteIniBaseUrl(const char* section, const char* url) {
  std::string value = url ? url : "";
  if (value.empty()) return;
  AppendSlash(value);
  std::lock_guard<std::mutex> lock(baseUrlMutex);
  WriteBaseUrlKey(section, value);
}

}  // namespace zukr

// ---- ZUKRServiceUrl ------------------------------------------------------

int ZUKRServiceUrl::_PreCreateClient() {
  _InitBaseUrl();
  return baseUrl->empty() ? zukr::kUrlInitFailed : 0;
}

void ZUKRServiceUrl::_InitBaseUrl() {
  zukr::ResolveServiceBaseUrl(baseUrl.emplace(), section_, serviceId_, lookupError);
}

int ZUKRServiceUrl::_ReInitBaseUrl(int error) {
  return zukr::ReResolveServiceBaseUrl(error, baseUrl.emplace(), section_, reResolutionId_);
}

// ---- ZUKRMiscFunc::GetBaseUrl ---------------------------------------------

const char* ZUKRMiscFunc::GetBaseUrl(const char* serviceId, int& error) {
  try {
    tmpStr.emplace() = zukr::LookupServiceUrl(serviceId, error);
  } catch (...) {
    error = zukr::kCallFailed;
    tmpStr.emplace().clear();
  }
  return tmpStr->c_str();
}
