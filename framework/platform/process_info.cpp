#include "framework/platform/process_info.h"

#include <time.h>
#include <unistd.h>

#include <vector>

namespace zukr::platform {

std::string ExecutablePath() {
  std::vector<char> buf(1024);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
    buf.resize(buf.size() * 2);
  }
}

LocalTime LocalTimeNow() {
  time_t now = time(nullptr);
  struct tm tm {};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace zukr::platform
