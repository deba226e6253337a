/*
 * Checks the host's authorization inputs and builds the REST client for a service without an API
 * token. The two are separate calls: the factory takes empty credentials without complaint.
 */
#include "framework/http/tokenless_client.h"

#include "framework/http/rest_client.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"

namespace zukr {

int CheckAuthorizationInputs(const ZUKRText& authorizationType, const ZUKRText& authorization) {
  if (IsEmptyText(authorizationType)) return 994;
  if (IsEmptyText(authorization)) return 988;
  return 0;
}

int MakeTokenlessClient(ZUKRServiceUrl& service, const utility::string_t& pathPrefix,
                        const utility::string_t& authorizationType, const utility::string_t& authorization,
                        std::unique_ptr<ZUKRestClient>& client) {
  // Has to succeed before baseUrl is read; on failure client is left untouched.
  const int code = service._PreCreateClient();
  if (code != 0) return code;
  client = std::make_unique<ZUKRestClient>(ToWideString(service.baseUrl), pathPrefix, U(""), authorizationType,
                                           authorization);
  return 0;
}

}  // namespace zukr
