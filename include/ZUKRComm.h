// Umbrella header of the communication library: include this one.
#pragma once

#include "CJsonValue.h"
#include "ZUKRBase.h"
#include "ZUKRMiscFunc.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"
#include "ZUKR_EconomicOverview.h"
#include "ZUKR_QuilloApi.h"
#include "ZUKR_QuilloMigration.h"
#include "ZUKR_ServiceDirectory.h"
#include "ZUKR_TimeClockApi.h"
#include "ZUKR_TimeClockWeb.h"
