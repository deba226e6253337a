// The surroundings of a service test: an INI folder, a log folder and a per-user store
// folder of the test's own, no proxy from the environment (so that loopback requests go
// straight to the test's servers), and base URLs in the INI file that point at loopback servers.
#pragma once

#include <mutex>
#include <string>

#include "ZUKRMiscFunc.h"
#include "framework/settings/log.h"
#include "framework/credentials/password_store.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zukr::test {

class ServiceEnv {
 public:
  ServiceEnv() : xdg_("XDG_CONFIG_HOME", home_.path()) {
    ZUKRMiscFunc::SetIniPath(ini_.path().c_str());
    ZUKRMiscFunc::SetLoggPath(logs_.path().c_str());
    ForgetPasswords();
  }
  ~ServiceEnv() { ForgetPasswords(); }
  ServiceEnv(const ServiceEnv&) = delete;
  ServiceEnv& operator=(const ServiceEnv&) = delete;

  void SetIniValue(const char* section, const char* key, const std::string& value) {
    zukr::platform::ProfileWriteString(section, key, value.c_str(), zukr::GetIniFilePath().c_str());
  }
  void SetBaseUrl(const char* section, const std::string& url) { SetIniValue(section, "BaseUrl", url); }

  std::string Log() const { return ReadFileBytes(zukr::LogFilePath()); }
  // Passwords of one test never reach the next one through the process-wide cache.
  static void ForgetPasswords() {
    std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
    zukr::passwordCache.clear();
  }

 private:
  TempDir home_;
  ScopedEnv xdg_;
  ScopedEnv noProxy_[5] = {{"http_proxy", nullptr}, {"HTTP_PROXY", nullptr},
                           {"https_proxy", nullptr}, {"HTTPS_PROXY", nullptr},
                           {"REQUEST_METHOD", nullptr}};
  TempDir ini_;
  TempDir logs_;
};

}  // namespace zukr::test
