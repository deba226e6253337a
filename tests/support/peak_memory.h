// Peak resident memory of this process, for tests that show that a transfer
// streams instead of holding the whole payload.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace zukr::test {

// Sets the peak (VmHWM) back to the current resident size; false when the
// kernel does not allow it (the caller then compares with the earlier peak).
inline bool ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

// VmHWM in bytes; 0 when it cannot be read.
inline std::uint64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, 6, "VmHWM:") == 0) return std::stoull(line.substr(6)) * 1024;
  }
  return 0;
}

}  // namespace zukr::test
