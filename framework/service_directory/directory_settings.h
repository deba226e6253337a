// The process-wide address and default country code of the service directory,
// loaded from [ServiceDirectory] of the INI file while they are empty.
#pragma once

#include <string>

namespace zukr {

// Each reads its INI key when its text is empty and returns a copy of the text; an
// empty value leaves it empty, so that the next load tries again.
std::string LoadDirectoryBaseUrl();
std::string LoadDirectoryCountryCode();

void SetDirectoryBaseUrl(const char* url);
void SetDirectoryCountryCode(const char* code);
// The address's own buffer after a load (ZUKRSDMiscFunc::GetBaseUrl).
const char* LoadedDirectoryBaseUrlText();

}  // namespace zukr
