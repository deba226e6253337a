// The client of a service that takes no authentication: the base URL and nothing else.
#pragma once

#include <memory>

#include "ZUKRServiceUrl.h"

class ZUKRestClient;

namespace zukr {

// Resolves the base URL (986 without one), then a client with no path prefix and no
// authentication, program or customer headers.
int MakePlainClient(ZUKRServiceUrl& service, std::unique_ptr<ZUKRestClient>& client);

}  // namespace zukr
