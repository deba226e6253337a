// Second process for the receipts tests: one receipts download under a file-size limit (a
// full disk), which the test process must not take on itself. It ends by returning from
// main right after the Call(), as a host does.
//
//   receipts_helper <size-limit> <ini-folder> <file> <delivery-id>
//
// Prints the Call()'s result on stdout. Exit status 0 unless the set-up failed.
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ZUKRComm.h"
#include "framework/text/text_conversion.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const rlim_t limit = std::strtoull(argv[1], nullptr, 10);
  const rlimit fsize{limit, limit};
  // The write then fails with EFBIG instead of ending the process.
  signal(SIGXFSZ, SIG_IGN);
  if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) return 3;
  ZUKRMiscFunc::SetIniPath(argv[2]);
  ZUKR_Factoring::CGetReceipts op;
  op.SetAuthorizationType("Bearer");
  op.SetAuthorization("x");
  op.FileName(zukr::WideToWchar(argv[3]).c_str());
  op.DeliveryId(zukr::WideToWchar(argv[4]).c_str());
  std::printf("%d\n", op.Call());
  return 0;
}
