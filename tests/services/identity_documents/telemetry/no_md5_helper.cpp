// Second process for the tenant-metrics tests, started with an OpenSSL configuration that
// offers no MD5: tries the three hashing setters and prints, one per line, their results
// and what AddTenantMetric gives afterwards.
#include <cstdio>

#include "ZUKRComm.h"

int main() {
  ZUKR_Telemetry::CPeriodicTenantMetrics op;
  const bool provider = op.SetTenantProvider("Bolag AB");
  const bool subProvider = op.SetTenantSubProvider("Avdelning");
  const bool hashed = op.HashAndSetTenantMetricValue("User", "anna");
  std::printf("%d\n%d\n%d\n%d\n", provider, subProvider, hashed, op.AddTenantMetric());
  return 0;
}
