// Process-wide settings: the INI file's path and the communication switch.
#pragma once

#include <string>

namespace zukr {

constexpr const char* kIniFileName = "ZUKRComm.ini";
constexpr const char* kLogFileName = "ZUKRComm.log";

// The INI path in force now: the folder of SetIniPath, else the host executable's folder.
std::string GetIniFilePath();
// folder + "/" + name; no separator when the folder is empty or already ends with "/".
std::string JoinPath(const std::string& folder, const std::string& name);

bool IsCommunicationDisabled();
void SetCommunicationDisabled(bool disabled);

}  // namespace zukr
