// Peak resident memory of this process, for tests that show that a transfer
// streams instead of holding the whole payload.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace zukr::test {

// What the thread sanitizer adds to the peak of its own: shadow memory, several times the size
// of every heap block that a transfer's buffers pass through, which stays resident once
// touched. It comes to about 150 MiB over the first large transfer of a process, whatever the
// transfer's size, and next to nothing over the next one. A payload held whole would add its
// own size and its shadow on top, so the limits still tell streaming from holding.
#if defined(__SANITIZE_THREAD__)
constexpr std::uint64_t kThreadSanitizerPeakAllowance = 192ull << 20;
#else
constexpr std::uint64_t kThreadSanitizerPeakAllowance = 0;
#endif

// How far the peak may grow while a large transfer streams. The address
// sanitizer's quarantine and shadow memory add their own tens of MiB on top.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kStreamingPeakLimit = 256ull << 20;
#else
constexpr std::uint64_t kStreamingPeakLimit = (64ull << 20) + kThreadSanitizerPeakAllowance;
#endif

// The same for a 256 MiB body that may come chunked. Under the address sanitizer freed buffers
// wait in its quarantine (256 MiB by default) before their memory is used again, and a chunked
// body frees one per chunk.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kChunkedBodyPeakLimit = (128ull << 20) + (256ull << 20);
#else
constexpr std::uint64_t kChunkedBodyPeakLimit = (32ull << 20) + kThreadSanitizerPeakAllowance;
#endif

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

// The growth of the peak over one stretch of a test: made before it, asked after it.
class PeakWatch {
 public:
  PeakWatch() : reset_(ResetPeakResident()), before_(PeakResidentBytes()) {}

  // Bytes the peak grew by; both figures also go to the output and the test's properties.
  std::uint64_t Growth() const {
    const std::uint64_t after = PeakResidentBytes();
    std::cout << "peak resident " << (reset_ ? "(reset) " : "") << "before " << before_ / 1024 << " KiB, after "
              << after / 1024 << " KiB\n";
    ::testing::Test::RecordProperty("PeakBeforeKiB", std::to_string(before_ / 1024));
    ::testing::Test::RecordProperty("PeakAfterKiB", std::to_string(after / 1024));
    return after > before_ ? after - before_ : 0;
  }

 private:
  bool reset_;
  std::uint64_t before_;
};

}  // namespace zukr::test
