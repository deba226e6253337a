#include "framework/credentials/login_client.h"

#include "framework/credentials/password_store.h"
#include "framework/http/rest_client.h"
#include "framework/text/text_conversion.h"

namespace zukr {

int MakeLoginClient(ZUKRServiceUrl& serviceUrl, const ZUKRText& username,
                    const ZUKROwned<std::string>& protectedPassword, const utility::string_t& pathPrefix,
                    std::unique_ptr<ZUKRestClient>& client) {
  int result = serviceUrl._PreCreateClient();
  if (result != 0) return result;
  std::string password = protectedPassword ? UnprotectPassword(*protectedPassword) : std::string();
  ScopedWipe wipePassword(password);
  std::string credentials = BasicCredentials(username ? *username : ZUKRString(), password);
  ScopedWipe wipeCredentials(credentials);
  client =
      std::make_unique<ZUKRestClient>(ToWideString(serviceUrl.baseUrl), pathPrefix, U(""), U("Basic"), credentials);
  return 0;
}

}  // namespace zukr
