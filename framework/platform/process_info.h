// What the library asks of the process: the executable's path and the local time.
#pragma once

#include <string>

namespace zukr::platform {

// Full path of the host process's executable ("" when it cannot be read).
std::string ExecutablePath();

struct LocalTime {
  int year, month, day, hour, minute, second;
};
LocalTime LocalTimeNow();

}  // namespace zukr::platform
