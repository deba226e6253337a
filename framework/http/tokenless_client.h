// The client of a service that takes no API token: the base URL, the path prefix and, where
// the service asks for one, the host's own "Authorization" value (a scheme and its
// credentials), with the input check that comes before it.
#pragma once

#include <cpprest/details/basic_types.h>

#include <memory>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

class ZUKRestClient;

namespace zukr {

// 994 while the scheme is missing, 988 while the credentials are, else 0.
int CheckAuthorizationInputs(const ZUKRText& authorizationType, const ZUKRText& authorization);

// Resolves the base URL (its code when there is none), then makes the client with the path
// prefix and "Authorization: <authorizationType> <authorization>"; an empty scheme sends no
// such header (a bare client below the prefix). The caller adds the customer and program
// headers it sends.
int MakeTokenlessClient(ZUKRServiceUrl& service, const utility::string_t& pathPrefix,
                        const utility::string_t& authorizationType, const utility::string_t& authorization,
                        std::unique_ptr<ZUKRestClient>& client);

}  // namespace zukr
