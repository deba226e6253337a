// Second process for the credit-check tests: a host that makes one Call() and returns from
// main right after it, which must end the process normally.
//
//   creditcheck_host_helper <ini-folder>
//
// Prints the Call()'s result on stdout.
#include <cstdio>

#include "ZUKRComm.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  ZUKRMiscFunc::SetIniPath(argv[1]);
  ZUKR_CreditCheck::CSearch op;
  op.SetAuthorizationType("Bearer");
  op.SetAuthorization("x");
  op.SetCustomerId(L"1");
  op.SetThreeLetterISOLanguageName(L"SWE");
  op.SetCallingProgramName(L"Host");
  op.SetCallingProgramVersion(L"1");
  op.CompanyName(L"AB");
  std::printf("%d\n", op.Call());
  return 0;
}
