// The test programs' main: gtest_main's, returning from main like any host, so that an
// exit-time hang or crash of the library shows up here (and the sanitizers' leak check runs
// at exit as usual).
#include <gtest/gtest.h>
#include <openssl/ssl.h>

int main(int argc, char** argv) {
  // Some tests use the REST SDK directly, over TLS too. OpenSSL is initialised before the SDK
  // starts its threads, as the library does when it loads, so that OpenSSL's clean-up at exit
  // runs after those threads are joined and not under a connection they are still freeing.
  OPENSSL_init_ssl(0, nullptr);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
