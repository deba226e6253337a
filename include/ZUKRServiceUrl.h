// The base URL of one service: kept in its INI section under "BaseUrl", or
// asked of the service directory under its directory id while that key is empty.
#pragma once

#include "ZUKRBase.h"

// Held by each service's operation base; bound to the service's section and id
// (string literals with static storage). reResolutionId, when given, is the id the
// directory is asked under once an answer says the URL moved; the key written stays the same.
class ZUKRServiceUrl {
 public:
  ZUKRServiceUrl(const char* section, const char* serviceId, const char* reResolutionId = nullptr)
      : baseUrl(ZUKRString()),
        section_(section),
        serviceId_(serviceId),
        reResolutionId_(reResolutionId ? reResolutionId : serviceId) {}

  // Resolves baseUrl; 986 when neither the INI file nor the directory gives one.
  int _PreCreateClient();
  // The same resolution, without a result.
  void _InitBaseUrl();
  // Asks the directory again after 301, 302, 404, 502 or 897: 985 when the URL changed, else error.
  int _ReInitBaseUrl(int error);

  const char* Section() const { return section_; }
  const char* ServiceId() const { return serviceId_; }

  ZUKRText baseUrl;     // base URL in use
  int lookupError = 0;  // code of the last directory lookup (0 = none)

 private:
  const char* section_;
  const char* serviceId_;
  const char* reResolutionId_;
};
