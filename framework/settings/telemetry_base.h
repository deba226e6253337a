// The one implementation behind ZUKR_TELEMETRY_BASE_CLASSES (include/ZUKRTelemetryBase.h),
// expanded in each namespace that declares the telemetry classes.
#pragma once

#include "ZUKRTelemetryBase.h"
#include "framework/settings/service_settings.h"

namespace zukr {
constexpr const char* kTelemetrySection = "Telemetry";
constexpr const char* kTelemetryServiceId = "BaseUrl.Telemetry";
}  // namespace zukr

#define ZUKR_TELEMETRY_BASE_IMPL()                                                                \
  ZUKR_SERVICE_SETTINGS_IMPL(ZUKRTEMiscFunc, ::zukr::kTelemetrySection);                          \
  ZUKRTEBase::ZUKRTEBase() : service(::zukr::kTelemetrySection, ::zukr::kTelemetryServiceId) {}   \
  ZUKRTEBase::ZUKRTEBase(const ZUKRTEBase& other) = default;                                      \
  ZUKRTEBase& ZUKRTEBase::operator=(const ZUKRTEBase& other) = default;                           \
  ZUKRTEBase::~ZUKRTEBase() = default;                                                            \
  int ZUKRTEBase::_PreCreateClient() { return service._PreCreateClient(); }                       \
  void ZUKRTEBase::_InitBaseUrl() { service._InitBaseUrl(); }                                     \
  int ZUKRTEBase::_ReInitBaseUrl(int error) { return service._ReInitBaseUrl(error); }             \
  static_assert(true, "")
