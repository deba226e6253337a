#include "framework/service_directory/directory_settings.h"

#include <mutex>

#include "ZUKR_ServiceDirectory.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"

namespace zukr {
namespace {

constexpr const char* kSection = "ServiceDirectory";
constexpr unsigned long kBaseUrlBufferSize = 1024;
constexpr unsigned long kCountryCodeBufferSize = 16;

std::mutex directoryMutex;
std::string directoryBaseUrl;
std::string directoryCountryCode;

// Callers hold directoryMutex. The INI path is asked for before the lock is taken, so
// that directoryMutex is never held together with the INI path's lock.
const std::string& LoadWhileEmpty(std::string& text, const char* key, unsigned long bufferSize,
                                  const std::string& iniPath) {
  if (text.empty()) {
    std::string value = platform::ProfileGetString(kSection, key, "", iniPath, bufferSize);
    if (!value.empty()) text = std::move(value);
  }
  return text;
}

}  // namespace

// The load and the copy under one hold of the lock, so that a host setting the text
// empty meanwhile cannot hand out the empty text.
std::string LoadDirectoryBaseUrl() {
  const std::string iniPath = GetIniFilePath();
  std::lock_guard<std::mutex> lock(directoryMutex);
  return LoadWhileEmpty(directoryBaseUrl, "BaseUrl", kBaseUrlBufferSize, iniPath);
}

std::string LoadDirectoryCountryCode() {
  const std::string iniPath = GetIniFilePath();
  std::lock_guard<std::mutex> lock(directoryMutex);
  return LoadWhileEmpty(directoryCountryCode, "CountryCode", kCountryCodeBufferSize, iniPath);
}

const char* LoadedDirectoryBaseUrlText() {
  const std::string iniPath = GetIniFilePath();
  std::lock_guard<std::mutex> lock(directoryMutex);
  return LoadWhileEmpty(directoryBaseUrl, "BaseUrl", kBaseUrlBufferSize, iniPath).c_str();
}

void SetDirectoryBaseUrl(const char* url) {
  std::lock_guard<std::mutex> lock(directoryMutex);
  directoryBaseUrl = url ? url : "";
}

void SetDirectoryCountryCode(const char* code) {
  std::lock_guard<std::mutex> lock(directoryMutex);
  directoryCountryCode = code ? code : "";
}

}  // namespace zukr

namespace ZUKR_ServiceDirectory {

ZUKRSDMiscFunc& ZUKRSDMiscFunc::operator=(const ZUKRSDMiscFunc&) { return *this; }
ZUKRSDMiscFunc& ZUKRSDMiscFunc::operator=(ZUKRSDMiscFunc&&) { return *this; }

const char* ZUKRSDMiscFunc::GetBaseUrl() {
  try {
    return zukr::LoadedDirectoryBaseUrlText();
  } catch (...) {
    return "";
  }
}

void ZUKRSDMiscFunc::SetBaseUrl(const char* url) {
  try {
    zukr::SetDirectoryBaseUrl(url);
  } catch (...) {
  }
}

void ZUKRSDMiscFunc::SetCountryCode(const char* code) {
  try {
    zukr::SetDirectoryCountryCode(code);
  } catch (...) {
  }
}

}  // namespace ZUKR_ServiceDirectory
