// A minimal host: configure the library, run an operation, show its code's text.
#include <ZUKRComm.h>

#include <cstdio>

int main() {
  ZUKRMiscFunc::SetIniPath(".");
  ZUKRMiscFunc::DisableCommunication(true);  // the example sends nothing

  ZUKR_ServiceDirectory::CGetService op;
  op.SetService("BaseUrl.Eco");
  int code = op.Call();
  std::printf("CGetService: %d (%s)\n", code, ZUKRestBase::GetErrorText(code, 1053));

  // A copy is an object of its own; the base is reachable across the boundary.
  ZUKR_ServiceDirectory::CGetService copy(op);
  ZUKRestBase* base = &copy;
  std::printf("copy is a ZUKRestBase: %s\n", dynamic_cast<ZUKRestBase*>(base) ? "yes" : "no");
  std::printf("code 986: %s\n", ZUKRestBase::GetErrorText(986, 1033));
  return 0;
}
