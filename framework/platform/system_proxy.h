// The process's proxy setting, taken from the environment the way Linux programs
// read it and handed over in the form the Windows proxy query gives.
#pragma once

#include <functional>
#include <string>

namespace zukr::platform {

// Access types of the Windows proxy information.
constexpr unsigned long kProxyAccessDirect = 1;
constexpr unsigned long kProxyAccessProxy = 3;

struct ProxySetting {
  unsigned long accessType = kProxyAccessDirect;
  // "http=host:port https=host:port" with only the schemes that are set; empty for direct access.
  std::string proxyList;
};

// Looks up one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// https_proxy / HTTPS_PROXY and http_proxy / HTTP_PROXY (lower case wins when both are set).
// HTTP_PROXY is not read inside a CGI request (REQUEST_METHOD set), where a client's "Proxy:"
// header arrives under that name.
ProxySetting ProxySettingFromEnvironment(const EnvironmentLookup& lookup);

// The same over the process's real environment.
ProxySetting SystemProxySetting();

// "host:port" of one variable's value: scheme and user information dropped, the path cut off,
// the scheme's default port added when none is given. Empty for a value that names no usable
// HTTP proxy (empty, blanks inside, a scheme other than http or https).
std::string ProxyAddressFromEnvironmentValue(const std::string& value);

}  // namespace zukr::platform
