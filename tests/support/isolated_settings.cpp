/*
 * Redirects the process-wide INI and log folders on construction, and splits a log into lines with
 * one free function that serves both the object's own folder and one the caller names.
 */
#include "support/isolated_settings.h"

#include <sstream>

#include "ZUKRComm.h"
#include "framework/settings/settings.h"

namespace zukr::test {

IsolatedSettings::IsolatedSettings() {
  ZUKRMiscFunc::SetIniPath(settings_.path().c_str());
  ZUKRMiscFunc::SetLoggPath(logs_.path().c_str());
}

std::vector<std::string> IsolatedSettings::LogLines() const { return ReadLogLines(logs_.path()); }

std::vector<std::string> ReadLogLines(const std::string& folder) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFileBytes(folder + "/" + kLogFileName));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zukr::test
