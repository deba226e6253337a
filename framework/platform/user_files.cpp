#include "framework/platform/user_files.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zukr::platform {
namespace {

constexpr const char* kVendorFolder = "Korvana Brimlo";
constexpr const char* kProductFolder = "ZUComm";

std::string AbsoluteEnv(const char* name) {
  const char* value = ::getenv(name);
  if (value == nullptr || value[0] != '/') return std::string();
  return value;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string UserConfigFolder() {
  std::string base = AbsoluteEnv("XDG_CONFIG_HOME");
  if (base.empty()) {
    std::string home = AbsoluteEnv("HOME");
    if (home.empty()) return std::string();
    if (home.back() != '/') home += '/';
    base = home + ".config";
  }
  if (base.back() != '/') base += '/';
  return base + kVendorFolder + "/" + kProductFolder;
}

bool EnsureFolderChain(const std::string& folder) {
  if (folder.empty()) return false;
  for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
    if (pos != folder.size() && folder[pos] != '/') continue;
    std::string prefix = folder.substr(0, pos);
    // A folder that exists may still refuse mkdir with another error than
    // EEXIST (a read-only mount, a parent we may not write to).
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST && !IsFolder(prefix)) return false;
  }
  return IsFolder(folder);
}

void AppendU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t ReadU32(const std::string& in, std::size_t pos) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[pos + static_cast<std::size_t>(i)]);
  return value;
}

}  // namespace zukr::platform
