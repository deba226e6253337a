// Process-wide settings of the library and the plain file download.
#pragma once

#include "ZUKRBase.h"

class ZUKRCOMM_EXPORT ZUKRMiscFunc {
 public:
  ZUKRMiscFunc();
  ZUKRMiscFunc(const ZUKRMiscFunc& other);
  ZUKRMiscFunc& operator=(const ZUKRMiscFunc& other);
  virtual ~ZUKRMiscFunc();

  // Folder of ZUKRComm.ini; without it the host executable's folder is used.
  static void SetIniPath(const char* folder);
  // Folder of ZUKRComm.log; nothing is logged before the first call.
  static void SetLoggPath(const char* folder);
  // Writes [Setting] Timeout (seconds) into the INI file.
  static void SetTimeout(int seconds);
  // While set, every Call() returns 0 at once and sends nothing.
  static void DisableCommunication(bool disable);

  static int DownloadFile(const wchar_t* filePath, const wchar_t* relativeUrl, const wchar_t* serviceUrl);
  static int DownloadFile(const char* folder, const char* fileName, const char* relativeUrl, const char* serviceUrl);

  // Asks the service directory for a service's address.
  const char* GetBaseUrl(const char* serviceId, int& error);

 private:
  ZUKRText tmpStr;
};
