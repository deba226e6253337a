// The definitions behind ZUKR_SERVICE_SETTINGS_CLASS (include/ZUKRServiceSettings.h).
#pragma once

#include "ZUKRServiceSettings.h"
#include "framework/settings/base_url.h"

// Used at namespace scope inside the class's own namespace; section is the service's
// INI section.
#define ZUKR_SERVICE_SETTINGS_IMPL(ClassName, section)                \
  ClassName& ClassName::operator=(const ClassName&) { return *this; } \
  ClassName& ClassName::operator=(ClassName&&) { return *this; }      \
  void ClassName::GetBaseUrl(char* buffer, int size) {                \
    try {                                                             \
      zukr::ReadIniBaseUrl(section, buffer, size);                    \
    } catch (...) {                                                   \
    }                                                                 \
  }                                                                   \
  void ClassName::SetBaseUrl(const char* url) {                       \
    try {                                                             \
      zukr::WriteIniBaseUrl(section, url);                            \
    } catch (...) {                                                   \
    }                                                                 \
  }                                                                   \
  static_assert(true, "")
