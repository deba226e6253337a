// The time clock's messages to the payroll program's users: whether the time clock is online,
// and what to show to its users and to users who only receive payslips.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
}

namespace ZUKR_TimeClockWeb {

// The time-clock service's INI setting ("Timeclock.Azure"), shared with ZUKR_TimeClockApi.
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRTCMiscFunc);

// The base URL of the time-clock service.
class ZUKRCOMM_EXPORT ZUKRTCBase {
 public:
  ZUKRTCBase();
  ZUKRTCBase(const ZUKRTCBase& other);
  ZUKRTCBase& operator=(const ZUKRTCBase& other);
  virtual ~ZUKRTCBase();

 protected:
  int _PreCreateClient();
  void _InitBaseUrl();
  int _ReInitBaseUrl(int error);

  ZUKRServiceUrl serviceUrl;  // baseUrl and lookupError
};

// Sends no token, no program headers and no authorization.
class ZUKRCOMM_EXPORT CDownloadMsgToExternalApps : public ZUKRTCBase, public ZUKRestBase {
 public:
  CDownloadMsgToExternalApps();
  CDownloadMsgToExternalApps(const CDownloadMsgToExternalApps& other);
  CDownloadMsgToExternalApps& operator=(const CDownloadMsgToExternalApps& other);
  ~CDownloadMsgToExternalApps() override;

  bool GetTimeClockIsOnline();
  const char* GetMsgTimeClockUser();
  const char* GetUriTimeClockUser();
  const char* GetMsgOnlyPayslipUser();
  const char* GetUriOnlyPayslipUser();

 protected:
  int _Call() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;

  ZUKROwned<zukr::Record> messages;  // CMsgToExternalApps

 private:
  const char* _Text(int member);
};

}  // namespace ZUKR_TimeClockWeb
