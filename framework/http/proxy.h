// Which proxy a request to a URL goes through.
#pragma once

#include <cpprest/details/basic_types.h>

namespace zukr {

// The proxy URL for a request to url ("scheme://host:port"), or empty text for none.
// Looked up again on every call; never throws.
utility::string_t GetSystemProxy(const utility::string_t& url);

// The proxy for one URL scheme from a list in the Windows form ("http=a:80 https=b:443" or a
// bare "host:port" that serves every scheme). An entry "scheme=address" serves only its own
// scheme; when none matches, the last entry without "=" serves all. Empty text for none.
utility::string_t ProxyFromList(const utility::string_t& list, const utility::string_t& scheme);

}  // namespace zukr
