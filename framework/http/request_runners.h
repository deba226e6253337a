// The request runners: the one place where an operation waits for its answer
// and where a failure of the transport becomes an error code (893 to 899).
//
// Each runner runs one builder of the operation's client, waits, stores the
// answer in `response` and returns 0; after a transport failure or any other
// exception it writes one log line (context: caller name, " [", label, "]")
// and returns the code. The HTTP status is the caller's business.
#pragma once

#include <cpprest/details/basic_types.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "framework/http/http_response.h"
#include "framework/http/rest_client.h"

class JsonCommand;

namespace zukr {

int RunPostJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                const utility::string_t& path, const ZUKRString* baseUrl, const char* label = "PostJson");
int RunGetJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
               const utility::string_t& path, const ZUKRString* baseUrl, const char* label = "GetJson");
int RunPutJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
               const utility::string_t& path, const ZUKRString* baseUrl, const char* label = "PutJson");
int RunPutJsonNoBody(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                     const utility::string_t& path, const ZUKRString* baseUrl, const char* label = "PutJson");
int RunDeleteJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                  const utility::string_t& path, const ZUKRString* baseUrl, const char* label = "DeleteJson");
// Every file with the content type "application/octet-stream".
int RunPostFiles(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                 const std::vector<utility::string_t>& filePaths, const utility::string_t& path,
                 const ZUKRString* baseUrl, const char* label = "PostFiles");
int RunPostFilesWithJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                         const std::vector<ZUKRFileWithType>& files, const utility::string_t& path,
                         const ZUKRString* baseUrl, const char* label = "PostFilesWithJson");
// ZUKRestClient::Call with a fixed method; the label reaches only the log ("Call(Post)", "Call(Get)", ...).
int RunCall(const char* callerName, HttpResponse& response, ZUKRestClient& client, const JsonCommand& command,
            RestMethod method, const char* label, const utility::string_t& path, const ZUKRString* baseUrl);

// The demangled type name of an exception, as the log lines of failed requests and
// unreadable answers give it.
std::string ExceptionTypeName(const std::exception& error);

// What every runner does around its builder: `send` sends the request and waits for the answer.
int RunRequest(const char* callerName, HttpResponse& response, const std::function<web::http::http_response()>& send,
               const utility::string_t& path, const ZUKRString* baseUrl, const char* label);

}  // namespace zukr
