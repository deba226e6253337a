// Second process for the download tests: one download of the wide form under a
// condition the test process must not take on itself.
//
//   download_helper <mode> <file-path> <relative-url> <service-url>
//
// mode "nobody":  when running as root, drop to user and group 65534 first, so
//                 that file permissions apply;
// mode "fsize=N": no file of this process may grow beyond N bytes (a full disk).
//
// Prints the download's result on stdout. Exit status 0 unless the set-up failed.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ZUKRComm.h"
#include "framework/text/text_conversion.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string mode = argv[1];
  if (mode == "nobody") {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) return 3;
  } else if (mode.compare(0, 6, "fsize=") == 0) {
    rlim_t limit = std::strtoull(mode.c_str() + 6, nullptr, 10);
    rlimit fsize{limit, limit};
    // The write then fails with EFBIG instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) return 4;
  } else {
    return 5;
  }
  const std::wstring path = zukr::WideToWchar(argv[2]);
  const std::wstring relative = zukr::WideToWchar(argv[3]);
  const std::wstring service = zukr::WideToWchar(argv[4]);
  std::printf("%d\n", ZUKRMiscFunc::DownloadFile(path.c_str(), relative.c_str(), service.c_str()));
  return 0;
}
