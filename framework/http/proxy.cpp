#include "framework/http/proxy.h"

#include <vector>

#include "framework/platform/system_proxy.h"

namespace zukr {

namespace {

std::vector<utility::string_t> SplitAtBlanks(const utility::string_t& list) {
  std::vector<utility::string_t> entries;
  size_t pos = 0;
  while (pos < list.size()) {
    size_t end = list.find(U(' '), pos);
    if (end == utility::string_t::npos) end = list.size();
    // Runs of blanks separate like one; an empty entry would name no proxy.
    if (end > pos) entries.push_back(list.substr(pos, end - pos));
    pos = end + 1;
  }
  return entries;
}

}  // namespace

utility::string_t ProxyFromList(const utility::string_t& list, const utility::string_t& scheme) {
  const std::vector<utility::string_t> entries = SplitAtBlanks(list);
  // The scheme must be followed by "=": a bare prefix test would hand an http URL the entry
  // "https=...".
  const utility::string_t wanted = scheme + U("=");
  utility::string_t address;
  for (const auto& entry : entries) {
    if (entry.compare(0, wanted.size(), wanted) == 0) {
      address = entry.substr(wanted.size());
      break;
    }
  }
  if (address.empty()) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (it->find(U('=')) == utility::string_t::npos) {
        address = *it;
        break;
      }
    }
  }
  if (address.empty()) return {};
  return scheme + U("://") + address;
}

utility::string_t GetSystemProxy(const utility::string_t& url) {
  try {
    const size_t schemeEnd = url.find(U("://"));
    // Only absolute URLs are requested; anything else goes out (and fails) without a proxy.
    if (schemeEnd == utility::string_t::npos || schemeEnd == 0) return {};
    const platform::ProxySetting setting = platform::SystemProxySetting();
    if (setting.accessType != platform::kProxyAccessProxy || setting.proxyList.empty()) return {};
    // The proxy list is 8-bit text of host names and ports: ASCII, which widens byte for byte.
    const utility::string_t list(setting.proxyList.begin(), setting.proxyList.end());
    return ProxyFromList(list, url.substr(0, schemeEnd));
  } catch (...) {
    return {};
  }
}

}  // namespace zukr
