#include "framework/platform/system_proxy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using zukr::platform::kProxyAccessDirect;
using zukr::platform::kProxyAccessProxy;
using zukr::platform::ProxyAddressFromEnvironmentValue;
using zukr::platform::ProxySettingFromEnvironment;

zukr::platform::ProxySetting FromVariables(const std::map<std::string, std::string>& variables) {
  return ProxySettingFromEnvironment([&](const char* name) -> const char* {
    auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  });
}

TEST(SystemProxy, EnvironmentBecomesTheWindowsProxyList) {
  struct Case {
    std::map<std::string, std::string> variables;
    unsigned long accessType;
    std::string list;
  };
  const Case cases[] = {
      {{}, kProxyAccessDirect, ""},
      {{{"http_proxy", ""}, {"https_proxy", ""}}, kProxyAccessDirect, ""},
      {{{"http_proxy", "http://a:80"}}, kProxyAccessProxy, "http=a:80"},
      {{{"HTTPS_PROXY", "http://b:443/"}}, kProxyAccessProxy, "https=b:443"},
      {{{"http_proxy", "a:80"}, {"https_proxy", "b:443"}}, kProxyAccessProxy, "http=a:80 https=b:443"},
      // Lower case wins when both spellings are set.
      {{{"http_proxy", "low:1"}, {"HTTP_PROXY", "up:2"}, {"https_proxy", "low:3"}, {"HTTPS_PROXY", "up:4"}},
       kProxyAccessProxy,
       "http=low:1 https=low:3"},
      // An empty lower-case value counts as unset.
      {{{"http_proxy", ""}, {"HTTP_PROXY", "up:2"}}, kProxyAccessProxy, "http=up:2"},
      // Inside a CGI request HTTP_PROXY comes from the client's "Proxy:" header.
      {{{"REQUEST_METHOD", "GET"}, {"HTTP_PROXY", "evil:1"}, {"HTTPS_PROXY", "b:443"}},
       kProxyAccessProxy,
       "https=b:443"},
      {{{"REQUEST_METHOD", "GET"}, {"http_proxy", "a:80"}}, kProxyAccessProxy, "http=a:80"},
      {{{"http_proxy", "socks5://s:1080"}}, kProxyAccessDirect, ""},
  };
  for (const Case& c : cases) {
    const auto setting = FromVariables(c.variables);
    EXPECT_EQ(setting.accessType, c.accessType) << c.list;
    EXPECT_EQ(setting.proxyList, c.list);
  }
}

TEST(SystemProxy, ValueLosesSchemeCredentialsAndPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://proxy.example:3128", "proxy.example:3128"},
      {"HTTP://proxy:3128/", "proxy:3128"},
      {"proxy:3128", "proxy:3128"},
      {"  proxy:3128  ", "proxy:3128"},
      {"http://user:p%40ss@proxy:3128/", "proxy:3128"},
      {"http://user:p@ss@proxy:3128", "proxy:3128"},
      {"http://proxy:3128/some/path?x#y", "proxy:3128"},
      {"http://[::1]:3128", "[::1]:3128"},
      // Without a port the proxy's own scheme decides it, not the scheme of the request.
      {"http://proxy", "proxy:80"},
      {"proxy", "proxy:80"},
      {"proxy:", "proxy:80"},
      {"https://proxy", "proxy:443"},
      {"http://[::1]", "[::1]:80"},
      {"", ""},
      {"http://", ""},
      {"http://user:secret@", ""},
      {"http://:3128", ""},
      {"socks5://proxy:1080", ""},
      {"pro xy:80", ""},
      {"a=b:80", ""},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(ProxyAddressFromEnvironmentValue(value), expected) << value;
  }
}

TEST(SystemProxy, CredentialsNeverReachTheList) {
  const auto setting =
      FromVariables({{"http_proxy", "http://alice:topsecret@a:80"}, {"https_proxy", "https://bob:hunter2@b:443"}});
  EXPECT_EQ(setting.proxyList, "http=a:80 https=b:443");
  EXPECT_EQ(setting.proxyList.find("secret"), std::string::npos);
  EXPECT_EQ(setting.proxyList.find("hunter2"), std::string::npos);
}

TEST(SystemProxy, NoLookupMeansDirect) {
  const auto setting = ProxySettingFromEnvironment(nullptr);
  EXPECT_EQ(setting.accessType, kProxyAccessDirect);
  EXPECT_TRUE(setting.proxyList.empty());
}

}  // namespace
