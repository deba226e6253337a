/*
 * Wraps the response's throwing JSON read, so that callers test a bool.
 */
#include "framework/json/answer_json.h"

#include <exception>

#include "framework/http/http_response.h"
#include "framework/settings/log.h"
#include "framework/http/request_runners.h"

namespace zukr {

bool ExtractJsonLogged(const HttpResponse& response, web::json::value& body, const std::string& context,
                       const char* baseUrl, const std::string& path) {
  try {
    // Assigned only once the extraction succeeded; on failure the caller's value stays as it was.
    body = response.ExtractJson();
    return true;
  } catch (const std::exception& error) {
    LogException(error.what(), ExceptionTypeName(error).c_str(), baseUrl, path, context.c_str());
    return false;
  }
}

}  // namespace zukr
