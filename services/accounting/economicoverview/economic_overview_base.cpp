#include "services/accounting/economicoverview/economic_overview_base.h"

#include "ZUKR_EconomicOverview.h"
#include "framework/settings/service_settings.h"

namespace ZUKR_EconomicOverview {

ZUKR_SERVICE_SETTINGS_IMPL(ZUKREOMiscFunc, zukr::economicoverview::kIniSection);

}  // namespace ZUKR_EconomicOverview
