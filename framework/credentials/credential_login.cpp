#include "framework/credentials/credential_login.h"

#include <cpprest/details/basic_types.h>

#include "framework/credentials/login_client.h"
#include "framework/http/rest_client.h"
#include "framework/text/text_conversion.h"

namespace zukr {

int CredentialLogin(ZUKRServiceUrl& serviceUrl, const std::function<int()>& credentialChecks, const ZUKRText& username,
                    const ZUKROwned<std::string>& protectedPassword, const ZUKRText& customerId,
                    std::unique_ptr<ZUKRestClient>& client) {
  int code = serviceUrl._PreCreateClient();
  if (code != 0) return code;
  code = credentialChecks();
  if (code != 0) return code;
  code = MakeLoginClient(serviceUrl, username, protectedPassword, U(""), client);
  if (code != 0) return code;
  client->customerIdValue = ToWideString(customerId);
  return 0;
}

}  // namespace zukr
