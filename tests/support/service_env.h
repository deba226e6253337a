// The surroundings of every test that touches the library's process settings: an INI
// folder, a log folder and a per-user store folder (XDG_CONFIG_HOME) of the test's own, no
// proxy and no REQUEST_METHOD from the environment (so that loopback requests go straight to
// the test's servers), communication enabled and the service directory's process texts
// dropped, so that nothing one test set reaches the next one.
//
// The library keeps the INI and log folders process-wide: after the object is gone they name
// removed folders, so later reads see no INI file and log lines go nowhere until the next one.
#pragma once

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "framework/credentials/password_store.h"
#include "framework/platform/profile_file.h"
#include "framework/service_directory/directory_settings.h"
#include "framework/settings/log.h"
#include "framework/settings/settings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zukr::test {

// The lines of the log file in folder (line ends removed).
inline std::vector<std::string> ReadLogLines(const std::string& folder) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFileBytes(folder + "/" + kLogFileName));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ServiceEnv {
 public:
  ServiceEnv() : xdg_("XDG_CONFIG_HOME", home_.path()) {
    ZUKRMiscFunc::SetIniPath(ini_.path().c_str());
    ZUKRMiscFunc::SetLoggPath(logs_.path().c_str());
    ResetProcessState();
  }
  ~ServiceEnv() { ResetProcessState(); }
  ServiceEnv(const ServiceEnv&) = delete;
  ServiceEnv& operator=(const ServiceEnv&) = delete;

  void SetIniValue(const char* section, const char* key, const std::string& value) {
    zukr::platform::ProfileWriteString(section, key, value.c_str(), IniPath().c_str());
  }
  void SetBaseUrl(const char* section, const std::string& url) { SetIniValue(section, "BaseUrl", url); }
  // One key of the INI file ("" when absent).
  std::string IniValue(const char* section, const char* key) const {
    return zukr::platform::ProfileGetString(section, key, "", IniPath(), 1 << 20);
  }
  // [Setting] Timeout, written the way the host writes it (ZUKRMiscFunc::SetTimeout).
  void SetTimeout(int seconds) { ZUKRMiscFunc::SetTimeout(seconds); }
  // Replaces the whole INI file.
  void WriteIni(const std::string& bytes) { WriteFileBytes(IniPath(), bytes); }
  std::string IniPath() const { return ini_.file(zukr::kIniFileName); }

  std::string Log() const { return ReadFileBytes(zukr::LogFilePath()); }
  std::vector<std::string> LogLines() const { return ReadLogLines(logs_.path()); }
  std::string LogFolder() const { return logs_.path(); }
  // The per-user store folder (XDG_CONFIG_HOME).
  std::string HomeFolder() const { return home_.path(); }
  const TempDir& Home() const { return home_; }

  // Passwords of one test never reach the next one through the process-wide cache.
  static void ForgetPasswords() {
    std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
    zukr::passwordCache.clear();
  }

 private:
  static void ResetProcessState() {
    ForgetPasswords();
    ZUKRMiscFunc::DisableCommunication(false);
    // The process keeps what it loaded; empty texts make the next use read the INI file.
    zukr::SetDirectoryBaseUrl("");
    zukr::SetDirectoryCountryCode("");
  }

  TempDir home_;
  ScopedEnv xdg_;
  ScopedEnv noProxy_[5] = {{"http_proxy", nullptr},
                           {"HTTP_PROXY", nullptr},
                           {"https_proxy", nullptr},
                           {"HTTPS_PROXY", nullptr},
                           {"REQUEST_METHOD", nullptr}};
  TempDir ini_;
  TempDir logs_;
};

}  // namespace zukr::test
