// Periodic tenant metrics for the telemetry service: one report per call, with the
// application, the period, the metric type and a list of tenant entries whose provider and
// sub-provider go out only as MD5 hashes. No authentication.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRTelemetryBase.h"

namespace zukr {
namespace telemetry {
struct ZUKRTenantMetric;
struct ZUKRTenantMetrics;
}  // namespace telemetry
}  // namespace zukr

namespace ZUKR_Telemetry {

ZUKR_TELEMETRY_BASE_CLASSES();

class ZUKRCOMM_EXPORT CPeriodicTenantMetrics : public ZUKRTEBase, public ZUKRestBase {
 public:
  CPeriodicTenantMetrics();
  CPeriodicTenantMetrics(const CPeriodicTenantMetrics& other);
  CPeriodicTenantMetrics& operator=(const CPeriodicTenantMetrics& other);
  ~CPeriodicTenantMetrics() override;

  bool SetApplication(const char* application);
  bool SetApplicationVersion(const char* version);
  bool SetGeneratedTimeUtc(const char* time);
  bool SetPeriod(const char* period);
  bool SetMetricType(const char* type);
  // False, and nothing changes, below 1.
  bool SetMetricTypeVersion(int version);

  // The open entry's provider and sub-provider become the MD5 of the text; false, and
  // nothing changes, when no digest can be made.
  bool SetTenantProvider(const char* provider);
  bool SetTenantSubProvider(const char* subProvider);
  // A value under a name of the open entry; the first value set under a name stays.
  bool SetTenantMetricValue(const char* name, const char* value);
  bool SetTenantMetricValue(const char* name, bool value);
  bool SetTenantMetricValue(const char* name, int value);
  bool HashAndSetTenantMetricValue(const char* name, const char* value);
  // -1 without an open entry, 1 without a provider, 2 without a sub-provider (the entry
  // stays open); else the entry is added and closed: 0.
  int AddTenantMetric();

 protected:
  void _InitTenantMetric();
  int _PreCall() override;
  int _Call() override;
  int _ReInitBaseUri(int error) override;

  ZUKROwned<zukr::telemetry::ZUKRTenantMetric> currentMetric;
  ZUKROwned<zukr::telemetry::ZUKRTenantMetrics> tenantMetrics;
  ZUKRText applicationVersion;
  ZUKRText application;
  ZUKRText generatedTimeUtc;
  ZUKRText period;
  ZUKRText metricType;
  int metricTypeVersion = 0;
};

}  // namespace ZUKR_Telemetry
