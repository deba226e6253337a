#include "framework/platform/file_primitives.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <utility>
#include <vector>

namespace zukr::platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Gives from the name to, only when to does not exist: what has that name is never replaced.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  // A file system (or kernel) without the flag: a hard link never replaces either; then the
  // temporary name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

std::mutex& ThreadLockFor(dev_t dev, ino_t ino) {
  static std::mutex registryMutex;
  static std::map<std::pair<dev_t, ino_t>, std::mutex> registry;
  std::lock_guard<std::mutex> guard(registryMutex);
  return registry[{dev, ino}];
}

}  // namespace

FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileReadResult::kMissing : FileReadResult::kFailed;
  struct stat st;
  int error = 0;
  if (::fstat(fd, &st) != 0)
    error = errno;
  else if (S_ISDIR(st.st_mode))
    error = EISDIR;
  else if (!S_ISREG(st.st_mode))
    error = EINVAL;
  else if (static_cast<std::size_t>(st.st_size) > maxBytes)
    error = EFBIG;
  if (error != 0) {
    ::close(fd);
    errno = error;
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
      error = errno;
      ::close(fd);
      bytes.clear();
      errno = error;
      return FileReadResult::kFailed;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > static_cast<std::size_t>(st.st_size)) {
    bytes.clear();
    errno = EFBIG;
    return FileReadResult::kFailed;
  }
  bytes.resize(got);
  return FileReadResult::kOk;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int OpenTempFile(const std::string& folder, const std::string& namePrefix, std::string& path) {
  path.clear();
  std::string pattern = folder + "/" + namePrefix + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) path = name.data();
  return fd;
}

std::string NewSystemTempFile(const std::string& namePrefix, std::size_t maxFolderLength) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error || folder.native().size() > maxFolderLength) return std::string();
  std::string path;
  const int fd = OpenTempFile(folder.native(), namePrefix, path);
  if (fd < 0) return std::string();
  ::close(fd);
  return path;
}

mode_t ReplacementMode(const std::string& path, mode_t umaskFallback) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  return 0666 & ~ProcessUmask(umaskFallback);
}

std::string WriteTempFile(const std::string& folder, std::string_view bytes, mode_t mode, const struct stat* owner) {
  std::string path;
  const int fd = OpenTempFile(folder, ".tmp-", path);
  if (fd < 0) return std::string();
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0;
  if (ok && owner && (owner->st_uid != ::geteuid() || owner->st_gid != ::getegid())) {
    // The new inode would otherwise belong to whoever wrote last; where we may, the
    // file keeps its owner and group. Not being allowed to is no reason to fail.
    (void)::fchown(fd, owner->st_uid, owner->st_gid);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(path.c_str());
    return std::string();
  }
  return path;
}

bool ReplaceFileWith(const std::string& path, std::string_view bytes, mode_t mode, const struct stat* owner,
                     bool syncFolder) {
  const std::string folder = FolderOf(path);
  const std::string temp = WriteTempFile(folder, bytes, mode, owner);
  if (temp.empty()) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  if (syncFolder) {
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      (void)::fsync(dir);
      ::close(dir);
    }
  }
  return true;
}

bool StreamingFile::Open(const std::string& target, mode_t mode) {
  Discard();
  // Keep the temporary name within NAME_MAX whatever the target's name is.
  constexpr std::size_t kMaxNameInTemporary = 200;
  const std::size_t slash = target.find_last_of('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  fd_ = OpenTempFile(FolderOf(target), "." + name.substr(0, kMaxNameInTemporary) + ".download-", path_);
  if (fd_ < 0) return false;
  target_ = target;
  // A file system that keeps no modes still takes the file.
  (void)::fchmod(fd_, mode);
  return true;
}

bool StreamingFile::Write(const void* data, std::size_t size) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  return WriteAll(fd_, std::string_view(static_cast<const char*>(data), size));
}

bool StreamingFile::Close() {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  // Not flushed to disk: a download is as durable as any file the host writes, and a flush of
  // a large one would cost as long as writing it.
  const bool ok = ::close(fd_) == 0;
  const int error = ok ? 0 : errno;
  fd_ = -1;
  if (!ok) {
    Discard();
    errno = error;
  }
  return ok;
}

bool StreamingFile::Publish(Naming how) {
  if (fd_ >= 0 && !Close()) return false;
  if (path_.empty()) {
    errno = EBADF;
    return false;
  }
  const bool named =
      how == Naming::kReplace ? ::rename(path_.c_str(), target_.c_str()) == 0 : RenameWithoutReplacing(path_, target_);
  if (!named) {
    const int error = errno;
    Discard();
    errno = error;
    return false;
  }
  path_.clear();
  return true;
}

void StreamingFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
  target_.clear();
}

mode_t ProcessUmask(mode_t fallback) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, 6, "Umask:") == 0) {
      char* end = nullptr;
      const unsigned long value = std::strtoul(line.c_str() + 6, &end, 8);
      if (end == line.c_str() + 6) break;
      return static_cast<mode_t>(value) & 0777;
    }
  }
  return fallback;
}

bool FileLock::Acquire(const std::string& lockPath, mode_t mode) {
  Release();
  for (;;) {
    fd_ = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, mode);
    if (fd_ < 0) return false;
    struct stat held;
    if (::fstat(fd_, &held) != 0) {
      Release();
      return false;
    }
    thread_ = std::unique_lock<std::mutex>(ThreadLockFor(held.st_dev, held.st_ino));
    int rc;
    do {
      rc = ::flock(fd_, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
      Release();
      return false;
    }
    struct stat now;
    if (::stat(lockPath.c_str(), &now) == 0 && now.st_dev == held.st_dev && now.st_ino == held.st_ino) return true;
    Release();
  }
}

void FileLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // drops the flock
    fd_ = -1;
  }
  thread_ = std::unique_lock<std::mutex>();  // unlocks when held
}

}  // namespace zukr::platform
