// The proxy setting from the environment, its list form, and the pick from a list.
//
// Input, each piece ended by a zero byte: http_proxy, HTTP_PROXY, https_proxy,
// HTTPS_PROXY, REQUEST_METHOD, a URL scheme, then a proxy list. A piece that the
// input is too short for leaves its variable unset.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/http/proxy.h"
#include "framework/platform/system_proxy.h"
#include "fuzz/fuzz_support.h"
#include "support/scoped_env.h"

using namespace zukr;

namespace {

const char* const kVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "REQUEST_METHOD"};
constexpr std::size_t kVariableCount = sizeof kVariables / sizeof kVariables[0];

// An address goes into a blank-separated list of "scheme=address" entries: it must
// not be able to split an entry or start a new one.
void CheckAddress(const std::string& value) {
  const std::string address = platform::ProxyAddressFromEnvironmentValue(value);
  if (address.empty()) return;
  ZUKR_FUZZ_CHECK(address.find_first_of(" \t\r\n\v\f=@") == std::string::npos);
  ZUKR_FUZZ_CHECK(address.front() != ':');
  ZUKR_FUZZ_CHECK(address.back() != ':');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> pieces = fuzz::SplitInput(data, size, kVariableCount + 2);
  auto piece = [&](std::size_t i) -> const std::string* { return i < pieces.size() ? &pieces[i] : nullptr; };

  for (std::size_t i = 0; i < kVariableCount; ++i) {
    if (piece(i)) CheckAddress(*piece(i));
  }
  const platform::EnvironmentLookup lookup = [&](const char* name) -> const char* {
    for (std::size_t i = 0; i < kVariableCount; ++i) {
      if (std::string(name) == kVariables[i]) return piece(i) ? piece(i)->c_str() : nullptr;
    }
    return nullptr;
  };
  const platform::ProxySetting setting = platform::ProxySettingFromEnvironment(lookup);
  ZUKR_FUZZ_CHECK(setting.proxyList.empty() == (setting.accessType == platform::kProxyAccessDirect));
  ZUKR_FUZZ_CHECK(setting.accessType == platform::kProxyAccessDirect ||
                  setting.accessType == platform::kProxyAccessProxy);

  // The list the setting makes gives each scheme back its own address, and nothing
  // to a scheme that has none.
  auto variable = [&](std::size_t lower, const std::string* upper) {
    const std::string* value = piece(lower);
    if (!value || value->empty()) value = upper;
    return value ? platform::ProxyAddressFromEnvironmentValue(*value) : std::string();
  };
  // Inside a CGI request HTTP_PROXY is a client's header, not a setting.
  const bool insideCgi = piece(4) && !piece(4)->empty();
  const std::string http = variable(0, insideCgi ? nullptr : piece(1));
  const std::string https = variable(2, piece(3));
  ZUKR_FUZZ_CHECK(ProxyFromList(setting.proxyList, "http") == (http.empty() ? "" : "http://" + http));
  ZUKR_FUZZ_CHECK(ProxyFromList(setting.proxyList, "https") == (https.empty() ? "" : "https://" + https));

  if (pieces.size() == kVariableCount + 2) {
    const std::string& scheme = pieces[kVariableCount];
    const std::string& list = pieces[kVariableCount + 1];
    const std::string proxy = ProxyFromList(list, scheme);
    ZUKR_FUZZ_CHECK(proxy.empty() || proxy.compare(0, scheme.size() + 3, scheme + "://") == 0);

    // The same through the process's environment, as a request looks it up.
    std::vector<std::unique_ptr<test::ScopedEnv>> environment;
    for (std::size_t i = 0; i < kVariableCount; ++i) {
      environment.push_back(std::make_unique<test::ScopedEnv>(kVariables[i], piece(i)->c_str()));
    }
    const platform::ProxySetting real = platform::SystemProxySetting();
    ZUKR_FUZZ_CHECK(real.proxyList == setting.proxyList && real.accessType == setting.accessType);
    (void)GetSystemProxy(scheme + "://" + list);
    (void)GetSystemProxy(list);
  }
  return 0;
}
