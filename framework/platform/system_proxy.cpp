#include "framework/platform/system_proxy.h"

#include <cctype>
#include <cstdlib>

namespace zukr::platform {

namespace {

std::string LowerAscii(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string TrimBlanks(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Whether the authority already ends in ":digits" (an IPv6 literal keeps its colons inside "[...]").
bool HasPort(const std::string& hostPort) {
  size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos) return false;
  size_t bracket = hostPort.rfind(']');
  if (bracket != std::string::npos && bracket > colon) return false;
  return colon + 1 < hostPort.size();
}

const char* Lookup(const EnvironmentLookup& lookup, const char* name) {
  const char* value = lookup ? lookup(name) : nullptr;
  return (value && *value) ? value : nullptr;
}

// The first of the names that is set and not empty.
std::string FirstSet(const EnvironmentLookup& lookup, const char* lower, const char* upper) {
  if (const char* value = Lookup(lookup, lower)) return value;
  if (upper) {
    if (const char* value = Lookup(lookup, upper)) return value;
  }
  return {};
}

}  // namespace

std::string ProxyAddressFromEnvironmentValue(const std::string& value) {
  std::string rest = TrimBlanks(value);
  std::string scheme = "http";
  size_t schemeEnd = rest.find("://");
  if (schemeEnd != std::string::npos) {
    scheme = LowerAscii(rest.substr(0, schemeEnd));
    rest.erase(0, schemeEnd + 3);
  }
  // The request client speaks only HTTP to a proxy: a SOCKS proxy must not be used as one.
  if (scheme != "http" && scheme != "https") return {};

  size_t authorityEnd = rest.find_first_of("/?#");
  if (authorityEnd != std::string::npos) rest.erase(authorityEnd);
  // Credentials of the proxy cannot travel in the proxy list and must not reach a log line.
  size_t at = rest.rfind('@');
  if (at != std::string::npos) rest.erase(0, at + 1);

  if (rest.empty() || rest[0] == ':') return {};
  for (char c : rest) {
    if (IsBlank(c) || c == '=') return {};
  }
  if (!HasPort(rest)) {
    if (rest.back() == ':') rest.pop_back();
    rest += scheme == "https" ? ":443" : ":80";
  }
  return rest;
}

ProxySetting ProxySettingFromEnvironment(const EnvironmentLookup& lookup) {
  const bool insideCgiRequest = Lookup(lookup, "REQUEST_METHOD") != nullptr;
  const std::string http =
      ProxyAddressFromEnvironmentValue(FirstSet(lookup, "http_proxy", insideCgiRequest ? nullptr : "HTTP_PROXY"));
  const std::string https = ProxyAddressFromEnvironmentValue(FirstSet(lookup, "https_proxy", "HTTPS_PROXY"));

  ProxySetting setting;
  if (!http.empty()) setting.proxyList = "http=" + http;
  if (!https.empty()) {
    if (!setting.proxyList.empty()) setting.proxyList += ' ';
    setting.proxyList += "https=" + https;
  }
  setting.accessType = setting.proxyList.empty() ? kProxyAccessDirect : kProxyAccessProxy;
  return setting;
}

ProxySetting SystemProxySetting() {
  return ProxySettingFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace zukr::platform
