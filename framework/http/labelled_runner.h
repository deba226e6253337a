// A request runner together with the label of its log line, so that an operation's
// request can be described as data (a table row names its runner) and run later.
#pragma once

#include <cpprest/details/basic_types.h>

#include "ZUKRBase.h"
#include "framework/http/request_runners.h"

namespace zukr {

struct LabelledRunner {
  int (*run)(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
             const utility::string_t& path, const ZUKRString* baseUrl, const char* label);
  const char* label;

  int operator()(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                 const utility::string_t& path, const ZUKRString* baseUrl) const {
    return run(callerName, response, client, command, path, baseUrl, label);
  }
};

constexpr LabelledRunner kRunPostJson = {&RunPostJson, "PostJson"};
constexpr LabelledRunner kRunGetJson = {&RunGetJson, "GetJson"};
constexpr LabelledRunner kRunPutJson = {&RunPutJson, "PutJson"};
constexpr LabelledRunner kRunPutJsonNoBody = {&RunPutJsonNoBody, "PutJson"};
constexpr LabelledRunner kRunDeleteJson = {&RunDeleteJson, "DeleteJson"};

}  // namespace zukr
