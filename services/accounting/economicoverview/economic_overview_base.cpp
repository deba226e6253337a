#include "services/accounting/economicoverview/economic_overview_base.h"

#include "ZUKR_EconomicOverview.h"
#include "framework/base_url.h"

namespace ZUKR_EconomicOverview {

using zukr::economicoverview::kIniSection;

ZUKREOMiscFunc::ZUKREOMiscFunc() = default;
ZUKREOMiscFunc::ZUKREOMiscFunc(const ZUKREOMiscFunc&) = default;
ZUKREOMiscFunc& ZUKREOMiscFunc::operator=(const ZUKREOMiscFunc&) = default;
ZUKREOMiscFunc& ZUKREOMiscFunc::operator=(ZUKREOMiscFunc&&) noexcept = default;
ZUKREOMiscFunc::~ZUKREOMiscFunc() = default;

void ZUKREOMiscFunc::GetBaseUrl(char* buffer, int size) { zukr::ReadIniBaseUrl(kIniSection, buffer, size); }

void ZUKREOMiscFunc::SetBaseUrl(const char* url) { zukr::WriteIniBaseUrl(kIniSection, url); }

}  // namespace ZUKR_EconomicOverview
