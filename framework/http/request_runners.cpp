#include "framework/http/request_runners.h"

#include <cxxabi.h>

#include <cpprest/http_client.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/http/json_command.h"
#include "framework/http/transport_errors.h"
#include "framework/settings/log.h"
#include "framework/text/error_codes.h"

namespace zukr {

std::string ExceptionTypeName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

namespace {

// The answer once its whole body has arrived. The builders' pending responses complete only
// then already; a connection lost inside the body is a failure of this request, reported
// here with its transport code, not later by a body reader.
web::http::http_response WithWholeBody(web::http::http_response response) {
  response.content_ready().get();
  return response;
}

}  // namespace

int RunRequest(const char* callerName, HttpResponse& response, const std::function<web::http::http_response()>& send,
               const utility::string_t& path, const ZUKRString* baseUrl, const char* label) {
  const std::string context = std::string(callerName ? callerName : "") + " [" + (label ? label : "") + "]";
  const char* base = baseUrl ? baseUrl->c_str() : nullptr;
  try {
    web::http::http_response answer = send();
    // The SDK throws this for most status lines it cannot read, but hands some on as
    // answers: a code of fewer than three digits (status 0 for some lines with none) or a
    // negative one, wrapped round to five digits. Such a line is just as invalid.
    if (answer.status_code() < 100 || answer.status_code() > 999) {
      throw web::http::http_exception(U("Invalid HTTP status line"));
    }
    response.Assign(std::move(answer));
    return kOk;
  } catch (const web::http::http_exception& error) {
    int number = WinHttpErrorNumber(error.what(), error.error_code().value());
    std::string message = std::string(error.what()) + " code: " + std::to_string(number);
    LogException(message.c_str(), ExceptionTypeName(error).c_str(), base, path, context.c_str());
    return TransportCodeFromWinHttpError(number);
  } catch (const std::exception& error) {
    LogException(error.what(), ExceptionTypeName(error).c_str(), base, path, context.c_str());
    return kCallFailed;
  }
}

int RunPostJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                const utility::string_t& path, const ZUKRString* baseUrl, const char* label) {
  return RunRequest(
      callerName, response, [&] { return WithWholeBody(client.PostJson(command, response.Route()).get()); }, path,
      baseUrl, label);
}

int RunGetJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
               const utility::string_t& path, const ZUKRString* baseUrl, const char* label) {
  return RunRequest(
      callerName, response, [&] { return WithWholeBody(client.GetJson(command, response.Route()).get()); }, path,
      baseUrl, label);
}

int RunPutJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
               const utility::string_t& path, const ZUKRString* baseUrl, const char* label) {
  return RunRequest(
      callerName, response, [&] { return WithWholeBody(client.PutJson(command, response.Route()).get()); }, path,
      baseUrl, label);
}

int RunPutJsonNoBody(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                     const utility::string_t& path, const ZUKRString* baseUrl, const char* label) {
  return RunRequest(
      callerName, response, [&] { return WithWholeBody(client.PutJsonNoBody(command, response.Route()).get()); }, path,
      baseUrl, label);
}

int RunDeleteJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                  const utility::string_t& path, const ZUKRString* baseUrl, const char* label) {
  return RunRequest(
      callerName, response, [&] { return WithWholeBody(client.DeleteJson(command, response.Route()).get()); }, path,
      baseUrl, label);
}

int RunPostFiles(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                 const std::vector<utility::string_t>& filePaths, const utility::string_t& path,
                 const ZUKRString* baseUrl, const char* label) {
  return RunRequest(
      callerName, response,
      [&] {
        return WithWholeBody(client.PostFiles(filePaths, command, U("application/octet-stream"), response.Route()));
      },
      path, baseUrl, label);
}

int RunPostFilesWithJson(const char* callerName, HttpResponse& response, ZUKRestClient& client, JsonCommand& command,
                         const std::vector<ZUKRFileWithType>& files, const utility::string_t& path,
                         const ZUKRString* baseUrl, const char* label) {
  return RunRequest(
      callerName, response, [&] { return WithWholeBody(client.PostFilesWithJson(files, command, response.Route())); },
      path, baseUrl, label);
}

int RunCall(const char* callerName, HttpResponse& response, ZUKRestClient& client, const JsonCommand& command,
            RestMethod method, const char* label, const utility::string_t& path, const ZUKRString* baseUrl) {
  return RunRequest(
      callerName, response, [&] { return WithWholeBody(client.Call(command, method, response.Route()).get()); }, path,
      baseUrl, label);
}

}  // namespace zukr
