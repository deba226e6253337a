// The test programs' main: gtest_main's, returning from main like any host, so that an
// exit-time hang or crash of the library shows up here (and the sanitizers' leak check runs
// at exit as usual).
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
