// The login of the services that take the user's credentials and the customer id in a
// header: the base URL first, then the credential checks of the operation's bases, then the
// Basic login client with "CustomerId".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

class ZUKRestClient;

namespace zukr {

// 986 without a base URL (nothing else checked); else the result of credentialChecks
// (ZUKRUsesCredentials::_PreCall: 998, 999, 997) when nonzero; else the new client: 0.
int CredentialLogin(ZUKRServiceUrl& serviceUrl, const std::function<int()>& credentialChecks, const ZUKRText& username,
                    const ZUKROwned<std::string>& protectedPassword, const ZUKRText& customerId,
                    std::unique_ptr<ZUKRestClient>& client);

}  // namespace zukr
