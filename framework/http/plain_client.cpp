#include "framework/http/plain_client.h"

#include "framework/http/tokenless_client.h"

namespace zukr {

int MakePlainClient(ZUKRServiceUrl& service, std::unique_ptr<ZUKRestClient>& client) {
  return MakeTokenlessClient(service, U(""), U(""), U(""), client);
}

}  // namespace zukr
