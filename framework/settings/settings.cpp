/*
 * Holds the process-wide INI path and communication switch, and gives the host its setters for
 * them through ZUKRMiscFunc. The path is worked out when asked for: the one from SetIniPath if
 * there is one, else a default beside the executable.
 */
#include "framework/settings/settings.h"

#include <atomic>
#include <mutex>
#include <string>

#include "ZUKRMiscFunc.h"
#include "framework/platform/process_info.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/log.h"

namespace zukr {
namespace {

std::mutex iniPathMutex;
std::string iniFilePath;     // set by SetIniPath
std::string defaultIniPath;  // the executable's folder, computed once
std::atomic<bool> communicationDisabled{false};

// The executable's folder: the path without its last component and the separators before it.
std::string ExecutableFolder() {
  std::string path = platform::ExecutablePath();
  // "/opt/app//host" is cut at the last slash, then moved back over the doubled one, giving
  // "/opt/app"; "/host" gives "/".
  auto cut = path.find_last_of('/');
  if (cut == std::string::npos) return {};
  while (cut > 0 && path[cut - 1] == '/') --cut;
  return cut == 0 ? std::string("/") : path.substr(0, cut);
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string GetIniFilePath() {
  std::lock_guard<std::mutex> lock(iniPathMutex);
  if (!iniFilePath.empty()) return iniFilePath;
  // An empty string means "not computed yet"; the lock taken above keeps two threads from filling
  // it at once.
  if (defaultIniPath.empty()) defaultIniPath = JoinPath(ExecutableFolder(), kIniFileName);
  return defaultIniPath;
}

// Relaxed order is enough because the flag stands alone and announces no other data.
bool IsCommunicationDisabled() { return communicationDisabled.load(std::memory_order_relaxed); }

void SetCommunicationDisabled(bool disabled) { communicationDisabled.store(disabled, std::memory_order_relaxed); }

}  // namespace zukr

// ---- ZUKRMiscFunc --------------------------------------------------------

ZUKRMiscFunc::ZUKRMiscFunc() : tmpStr(ZUKRString()) {}
ZUKRMiscFunc::ZUKRMiscFunc(const ZUKRMiscFunc& other) = default;
ZUKRMiscFunc& ZUKRMiscFunc::operator=(const ZUKRMiscFunc& other) = default;
ZUKRMiscFunc::~ZUKRMiscFunc() = default;

void ZUKRMiscFunc::SetIniPath(const char* folder) {
  // A null folder gives the bare file name, which still replaces the default; it does not bring
  // back the executable's folder.
  std::string path = zukr::JoinPath(folder ? folder : "", zukr::kIniFileName);
  std::lock_guard<std::mutex> lock(zukr::iniPathMutex);
  zukr::iniFilePath = path;
}

void ZUKRMiscFunc::SetLoggPath(const char* folder) { zukr::SetLogFolder(folder); }

// The value goes to the INI file in force at this moment, so SetIniPath has to come first if the
// timeout belongs in its file.
void ZUKRMiscFunc::SetTimeout(int seconds) {
  zukr::platform::ProfileWriteString("Setting", "Timeout", std::to_string(seconds).c_str(),
                                     zukr::GetIniFilePath().c_str());
}

void ZUKRMiscFunc::DisableCommunication(bool disable) { zukr::SetCommunicationDisabled(disable); }
