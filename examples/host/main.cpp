// A minimal host: configure the library, run an operation, show its code's text.
#include <ZUKRComm.h>

#include <cstdio>

int main() {
  ZUKRMiscFunc::SetIniPath(".");
  ZUKRMiscFunc::DisableCommunication(true);  // the example sends nothing
  std::printf("code 0: %s\n", ZUKRestBase::GetErrorText(0, 1053));
  std::printf("code 986: %s\n", ZUKRestBase::GetErrorText(986, 1033));
  return 0;
}
