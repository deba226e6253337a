// The telemetry service's settings class and base-URL holder, which two namespaces declare
// under the same names ("Telemetry" section, "BaseUrl.Telemetry" in the service directory):
//
//   namespace ZUKR_Telemetry { ZUKR_TELEMETRY_BASE_CLASSES(); ... }
//
// Both namespaces' classes share one implementation (ZUKR_TELEMETRY_BASE_IMPL).
#pragma once

#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

#define ZUKR_TELEMETRY_BASE_CLASSES()                                       \
  ZUKR_SERVICE_SETTINGS_CLASS(ZUKRTEMiscFunc);                              \
  class ZUKRCOMM_EXPORT ZUKRTEBase {                                        \
   public:                                                                  \
    ZUKRTEBase();                                                           \
    ZUKRTEBase(const ZUKRTEBase& other);                                    \
    ZUKRTEBase& operator=(const ZUKRTEBase& other);                         \
    virtual ~ZUKRTEBase();                                                  \
                                                                            \
   protected:                                                               \
    /* 986 when neither the INI file nor the directory gives a base URL. */ \
    int _PreCreateClient();                                                 \
    void _InitBaseUrl();                                                    \
    int _ReInitBaseUrl(int error);                                          \
                                                                            \
    ZUKRServiceUrl service; /* baseUrl and lookupError */                   \
  }
