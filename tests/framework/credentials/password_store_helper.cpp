// Second process for the password tests: a later process of the same user,
// with a password cache of its own that starts empty. Runs one call of a
// user-data operation for the user name and prints its result on the first
// line and, when the call got through, the password it found on the second.
//
//   password_store_helper <config-home> <user name>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "ZUKRComm.h"
#include "framework/credentials/password_store.h"

namespace {

class ReadPassword : public ZUKRUsesUserData {
 public:
  std::string password;

 protected:
  int _Call() override {
    password = zukr::UnprotectPassword(*protectedPassword);
    return 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  ::setenv("XDG_CONFIG_HOME", argv[1], 1);
  ReadPassword operation;
  operation.SetUsername(argv[2]);
  const int result = operation.Call();
  std::printf("%d\n%s", result, operation.password.c_str());
  return 0;
}
