// The surroundings of a service test: an INI folder, a log folder and a per-user store
// folder of the test's own, and base URLs in the INI file that point at loopback servers.
#pragma once

#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "framework/log.h"
#include "framework/password_store.h"
#include "framework/platform/profile_file.h"
#include "framework/settings.h"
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
  // "context;message" of every log line, without date and time.
  std::vector<std::string> LogEntries() const {
    std::vector<std::string> entries;
    std::istringstream in(Log());
    std::string line;
    while (std::getline(in, line)) {
      std::size_t first = line.find(';');
      std::size_t second = first == std::string::npos ? first : line.find(';', first + 1);
      entries.push_back(second == std::string::npos ? line : line.substr(second + 1));
    }
    return entries;
  }

  // Passwords of one test never reach the next one through the process-wide cache.
  static void ForgetPasswords() {
    std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
    zukr::passwordCache.clear();
  }

 private:
  TempDir home_;
  ScopedEnv xdg_;
  TempDir ini_;
  TempDir logs_;
};

}  // namespace zukr::test
