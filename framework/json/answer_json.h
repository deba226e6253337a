// Reading an answer's body as JSON where an unreadable body is a logged failure, not an exception.
#pragma once

#include <cpprest/json.h>

#include <string>

namespace zukr {

class HttpResponse;

// The body of the answer as JSON. When it cannot be read, the exception is logged with
// LogException (context, base URL and path) and the result is false.
bool ExtractJsonLogged(const HttpResponse& response, web::json::value& body, const std::string& context,
                       const char* baseUrl, const std::string& path);

}  // namespace zukr
