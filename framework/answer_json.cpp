#include "framework/answer_json.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/http_response.h"
#include "framework/log.h"

namespace zukr {

std::string ExceptionTypeName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

bool ExtractJsonLogged(const HttpResponse& response, web::json::value& body, const std::string& context,
                       const char* baseUrl, const std::string& path) {
  try {
    body = response.ExtractJson();
    return true;
  } catch (const std::exception& error) {
    LogException(error.what(), ExceptionTypeName(error).c_str(), baseUrl, path, context.c_str());
    return false;
  }
}

}  // namespace zukr
