// The REST client of an operation that logs in with Basic credentials: the user name and
// the user's remembered password, decrypted only while the credentials are made.
#pragma once

#include <cpprest/details/basic_types.h>

#include <memory>
#include <string>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

class ZUKRestClient;

namespace zukr {

// Resolves the service's base URL (986 when there is none), then makes the client with
// the path prefix and "Authorization: Basic base64(user:password)". The caller wipes
// client->authorization once the request has gone (ScopedWipe).
int MakeLoginClient(ZUKRServiceUrl& serviceUrl, const ZUKRText& username,
                    const ZUKROwned<std::string>& protectedPassword, const utility::string_t& pathPrefix,
                    std::unique_ptr<ZUKRestClient>& client);

}  // namespace zukr
