// A second process that writes INI keys, for the tests of concurrent and interrupted writes.
//
//   profile_writer_helper PATH SECTION KEY=VALUE...   writes each key in turn; exit 0 when all succeeded
//   profile_writer_helper --loop PATH SECTION KEY     writes KEY=1, 2, 3, ... until killed
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/platform/profile_file.h"

int main(int argc, char** argv) {
  using zukr::platform::ProfileWriteString;
  if (argc == 5 && std::strcmp(argv[1], "--loop") == 0) {
    for (unsigned long n = 1;; ++n) {
      if (!ProfileWriteString(argv[3], argv[4], std::to_string(n).c_str(), argv[2])) return 1;
    }
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PATH SECTION KEY=VALUE...\n", argv[0]);
    return 2;
  }
  int failed = 0;
  for (int i = 3; i < argc; ++i) {
    std::string entry = argv[i];
    size_t eq = entry.find('=');
    if (eq == std::string::npos) return 2;
    std::string key = entry.substr(0, eq);
    std::string value = entry.substr(eq + 1);
    if (!ProfileWriteString(argv[2], key.c_str(), value.c_str(), argv[1])) ++failed;
  }
  return failed == 0 ? 0 : 1;
}
