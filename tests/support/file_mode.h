// Permission bits of a file or folder, for tests of private files.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace zukr::test {

// The permission bits (07777) of path, or -1 when it cannot be looked at.
inline int FileMode(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

// Sets the process umask for one scope.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

}  // namespace zukr::test
