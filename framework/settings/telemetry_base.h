// The one implementation behind ZUKR_TELEMETRY_BASE_CLASSES (include/ZUKRTelemetryBase.h),
// expanded in each namespace that declares the telemetry classes.
#pragma once

#include "ZUKRTelemetryBase.h"
#include "framework/settings/service_settings.h"
#include "framework/settings/service_url_base.h"

namespace zukr {
constexpr const char* kTelemetrySection = "Telemetry";
constexpr const char* kTelemetryServiceId = "BaseUrl.Telemetry";
}  // namespace zukr

#define ZUKR_TELEMETRY_BASE_IMPL()                                       \
  ZUKR_SERVICE_SETTINGS_IMPL(ZUKRTEMiscFunc, ::zukr::kTelemetrySection); \
  ZUKR_SERVICE_URL_BASE_IMPL(ZUKRTEBase, ::zukr::kTelemetrySection, ::zukr::kTelemetryServiceId)
