#include "framework/platform/user_files.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileReadResult::kMissing : FileReadResult::kFailed;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return FileReadResult::kFailed;
  }
  // One byte more than the size seen tells a file that grew meanwhile from one
  // that fits; the buffer is never reallocated, so a secret read here leaves no
  // stray copy behind once the caller wipes the result.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, &bytes[got], bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      bytes.clear();
      return FileReadResult::kFailed;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > static_cast<std::size_t>(st.st_size)) {
    bytes.clear();
    return FileReadResult::kFailed;
  }
  bytes.resize(got);
  return FileReadResult::kOk;
}

std::string WriteTempFile(const std::string& folder, const std::string& bytes) {
  std::string pattern = folder + "/.tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return std::string();
  bool ok = ::fchmod(fd, 0600) == 0;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(name.data());
    return std::string();
  }
  return std::string(name.data());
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
