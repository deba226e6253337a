// The library's process settings pointed at folders of the test's own: the INI
// folder, the log folder and XDG_CONFIG_HOME in temporary folders, and no proxy
// from the environment, so that requests go straight to the loopback servers.
#pragma once

#include <string>
#include <vector>

#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace zukr::test {

class IsolatedSettings {
 public:
  IsolatedSettings();
  IsolatedSettings(const IsolatedSettings&) = delete;
  IsolatedSettings& operator=(const IsolatedSettings&) = delete;

  const TempDir& logFolder() const { return logs_; }
  // The lines of the log file so far.
  std::vector<std::string> LogLines() const;

 private:
  TempDir settings_, logs_, config_;
  ScopedEnv xdg_{"XDG_CONFIG_HOME", config_.path()};
  ScopedEnv noProxy_[4] = {{"http_proxy", nullptr}, {"HTTP_PROXY", nullptr},
                           {"https_proxy", nullptr}, {"HTTPS_PROXY", nullptr}};
};

// The lines of the log file in folder.
std::vector<std::string> ReadLogLines(const std::string& folder);

}  // namespace zukr::test
