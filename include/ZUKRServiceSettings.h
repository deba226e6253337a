// The per-service settings classes: static access to the "BaseUrl" key of one
// service's INI section, for hosts that show or change a service's address.
//
//   In a namespace's public header:   ZUKR_SERVICE_SETTINGS_CLASS(ZUKRFJMiscFunc);
//   In one of its sources:            ZUKR_SERVICE_SETTINGS_IMPL(ZUKRFJMiscFunc, "QuilloApi");
//                                     (from "framework/settings/service_settings.h")
//
// GetBaseUrl(buffer, size) copies the stored value, cut to size - 1 bytes, and does
// nothing when buffer is null or size is below 1. SetBaseUrl(url) stores the URL with
// one trailing "/"; empty or null text keeps the stored value. Such a class has no
// data and no virtual functions; assigning one to another does nothing.
#pragma once

#include "ZUKRComm_export.h"

#define ZUKR_SERVICE_SETTINGS_CLASS(ClassName)      \
  class ZUKRCOMM_EXPORT ClassName {                 \
   public:                                          \
    ClassName() = default;                          \
    ClassName(const ClassName&) = default;          \
    ClassName& operator=(const ClassName& other);   \
    ClassName& operator=(ClassName&& other);        \
    static void GetBaseUrl(char* buffer, int size); \
    static void SetBaseUrl(const char* url);        \
  }
