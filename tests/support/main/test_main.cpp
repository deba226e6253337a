// The test programs' main: like gtest_main, but the process ends with _exit once
// the tests have run. The REST SDK's thread pool may still be closing sockets and
// TLS streams of finished requests; letting static destructors (OpenSSL's among
// them) run under it makes a test program crash or hang at exit now and then.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
  // _exit skips the sanitizer's own exit-time leak check, so run it here.
  if (__lsan_do_recoverable_leak_check() != 0 && result == 0) result = 1;
#endif
  _exit(result);
}
