// The one course of the credential operations (include/ZUKRCredentialOperation.h). It works
// on the library's internal types, so it stays out of the public header: the base names
// this struct its friend, and every operation's _Call reaches the base's members through it.
#pragma once

#include <cpprest/json.h>

#include <functional>
#include <string>
#include <vector>

#include "ZUKRCredentialOperation.h"
#include "framework/http/text_operation.h"

namespace zukr {
namespace credentials {

struct Access {
  // One request of the operation's row with its inputs (wide text); a 2xx answer's body as
  // raw text into result (the previous result stays on any failure).
  static int CallForText(ZUKRCredentialOperation& operation, const TextOperation& row,
                         const std::vector<std::string>& inputs, ZUKRText& result);
  // The same request, a 2xx answer read as JSON by parse after clear dropped the previous
  // result; clear again when the answer cannot be read.
  static int CallForJson(ZUKRCredentialOperation& operation, const TextOperation& row,
                         const std::vector<std::string>& inputs, const std::function<void()>& clear,
                         const std::function<void(const web::json::value&)>& parse);
};

}  // namespace credentials
}  // namespace zukr
