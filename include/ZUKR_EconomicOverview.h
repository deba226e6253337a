// The economic overview service: whether a user's online credentials are valid.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace ZUKR_EconomicOverview {

// The service's INI setting.
ZUKR_SERVICE_SETTINGS_CLASS(ZUKREOMiscFunc);

// Checks the customer id, the user name and the user's stored password, and tells whether
// the user may upload data.
class ZUKRCOMM_EXPORT CCheckCredentials : public ZUKRUsesCredentials {
 public:
  CCheckCredentials();
  CCheckCredentials(const CCheckCredentials& other);
  CCheckCredentials& operator=(const CCheckCredentials& other);
  ~CCheckCredentials() override;

  bool SetApplicationName(const char* name);
  bool SetApplicationVersion(const char* version);
  // False before the first successful call and after an answer that could not be read.
  bool GetUploadPermission();

 protected:
  int _PreCall() override;
  int _Call() override;
  int _ReInitBaseUri(int error) override;
  void _InitBaseUrl();

  ZUKRServiceUrl serviceUrl;
  ZUKRText applicationName;
  ZUKRText applicationVersion;
  ZUKROwned<bool> uploadPermission;
};

}  // namespace ZUKR_EconomicOverview
