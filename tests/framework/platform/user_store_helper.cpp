// Second process for the store tests: writes count values named prefix0 ..
// prefix<count-1> into the store under config-home, starting once go-file
// exists, so that two of these write at the same time.
//
//   user_store_helper <config-home> <prefix> <count> <go-file>
//
// Exit status 0 when every write succeeded.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "framework/platform/user_store.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  ::setenv("XDG_CONFIG_HOME", argv[1], 1);
  const std::string prefix = argv[2];
  const int count = std::atoi(argv[3]);
  struct stat st;
  for (int waited = 0; ::stat(argv[4], &st) != 0; ++waited) {
    if (waited > 10000) return 3;
    ::usleep(1000);
  }
  auto store = zukr::platform::UserStore::OpenForWrite();
  if (!store) return 4;
  for (int i = 0; i < count; ++i) {
    std::string name = prefix + std::to_string(i);
    if (!store->SetValue(name, "value of " + name)) return 5;
  }
  return 0;
}
