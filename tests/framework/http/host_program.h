// What the tests' host programs share: they see only the library's public headers, so nothing
// of the test support, and set up their own folder by these.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace host_program {

inline bool WriteText(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fputs(text.c_str(), f) >= 0;
  return std::fclose(f) == 0 && written;
}

// The user store in the program's own folder and no proxy, whatever the machine's environment.
inline void KeepToOwnFolder(const std::string& folder) {
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"}) unsetenv(proxy);
}

}  // namespace host_program
