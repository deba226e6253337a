#include "framework/http/plain_client.h"

#include "framework/http/rest_client.h"
#include "framework/text/text_conversion.h"

namespace zukr {

int MakePlainClient(ZUKRServiceUrl& service, std::unique_ptr<ZUKRestClient>& client) {
  const int code = service._PreCreateClient();
  if (code != 0) return code;
  client = std::make_unique<ZUKRestClient>(ToWideString(service.baseUrl), U(""), U(""), U(""), U(""));
  return 0;
}

}  // namespace zukr
