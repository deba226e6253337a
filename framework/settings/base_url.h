// Base URLs from the INI file and the service directory.
#pragma once

#include <string>

#include "ZUKRBase.h"

namespace zukr {

// One directory lookup of a service id; "" with the directory's code in error on failure,
// "" with error 0 while communication is disabled.
std::string LookupServiceUrl(const char* serviceId, int& error);
// [section] BaseUrl as stored, else the directory's answer with one trailing "/", written back.
void ResolveServiceBaseUrl(ZUKRString& out, const char* section, const char* serviceId, int& lookupError);
// 985 when the directory now names another URL (letter case ignored), which is written back; else error.
int ReResolveServiceBaseUrl(int error, const ZUKRString& current, const char* section, const char* serviceId);
// The per-service settings classes' GetBaseUrl / SetBaseUrl.
void ReadIniBaseUrl(const char* section, char* buffer, int size);
void WriteIniBaseUrl(const char* section, const char* url);

}  // namespace zukr
