// The REST client object: what all requests of one operation share, and the
// request builders that turn a command into an HTTP request.
#pragma once

#include <cpprest/details/basic_types.h>

#include <unordered_map>

class ZUKRestClient {
 public:
  ZUKRestClient(const utility::string_t& baseUri, const utility::string_t& pathPrefix,
                const utility::string_t& apiToken, const utility::string_t& authorizationType,
                const utility::string_t& authorization);

  utility::string_t baseUri;
  utility::string_t pathPrefix;
  utility::string_t apiToken;
  utility::string_t programName;
  utility::string_t programVersion;
  utility::string_t customerIdValue;
  utility::string_t authorizationType;
  utility::string_t authorization;
  utility::string_t contentType;
  utility::string_t customerIdHeader;
  std::unordered_map<utility::string_t, utility::string_t> extraHeaders;
  // [Setting] Timeout of the INI file when the object was made; -1 when absent.
  int timeoutSeconds;
};
