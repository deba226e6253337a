#include "framework/rest_client.h"

#include "framework/platform/profile_file.h"
#include "framework/settings.h"

ZUKRestClient::ZUKRestClient(const utility::string_t& baseUri_, const utility::string_t& pathPrefix_,
                             const utility::string_t& apiToken_, const utility::string_t& authorizationType_,
                             const utility::string_t& authorization_)
    : baseUri(baseUri_),
      pathPrefix(pathPrefix_),
      apiToken(apiToken_),
      authorizationType(authorizationType_),
      authorization(authorization_),
      customerIdHeader(U("CustomerId")),
      timeoutSeconds(zukr::platform::ProfileGetInt("Setting", "Timeout", -1, zukr::GetIniFilePath().c_str())) {}
