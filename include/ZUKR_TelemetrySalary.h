// Payroll telemetry: the status of the payroll telemetry for an application and version, and
// the upload of a metrics document the host wrote as JSON text. No authentication; the
// outcome is the call's result (and HttpStatus(), ReasonPhrase()).
#pragma once

#include "ZUKRBase.h"
#include "ZUKRTelemetryBase.h"

namespace ZUKR_TelemetrySalary {

ZUKR_TELEMETRY_BASE_CLASSES();

class ZUKRCOMM_EXPORT CCheckStatus : public ZUKRTEBase, public ZUKRestBase {
 public:
  CCheckStatus(const char* application, const char* applicationVersion);
  CCheckStatus(const CCheckStatus& other);
  CCheckStatus& operator=(const CCheckStatus& other);
  ~CCheckStatus() override;

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText application;
  ZUKRText applicationVersion;
};

class ZUKRCOMM_EXPORT CUploadMetrics : public ZUKRTEBase, public ZUKRestBase {
 public:
  explicit CUploadMetrics(const char* metricsJson);
  CUploadMetrics(const CUploadMetrics& other);
  CUploadMetrics& operator=(const CUploadMetrics& other);
  ~CUploadMetrics() override;

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText metricsJson;
};

}  // namespace ZUKR_TelemetrySalary
