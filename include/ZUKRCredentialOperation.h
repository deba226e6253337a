// Base of the operations that log in with the user name, the remembered password (Basic)
// and the customer id in the "CustomerId" header, on one service's base URL, which is
// resolved before any input is checked (986, then 998, 999, 997).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace web {
namespace json {
class value;
}
}  // namespace web
namespace zukr {
struct TextOperation;
}

class ZUKRCOMM_EXPORT ZUKRCredentialOperation : public ZUKRUsesCredentials {
 public:
  // section and serviceId: string literals of the service's INI section and directory id.
  ZUKRCredentialOperation(const char* section, const char* serviceId);
  ZUKRCredentialOperation(const ZUKRCredentialOperation& other);
  ZUKRCredentialOperation& operator=(const ZUKRCredentialOperation& other);
  ~ZUKRCredentialOperation() override;

 protected:
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  void _InitBaseUrl();

  // One request of the operation's row with its inputs (wide text); a 2xx answer's body as
  // raw text into result, or read as JSON by parse after clear dropped the previous result.
  ZUKRCOMM_NO_EXPORT int _CallForText(const zukr::TextOperation& row, const std::vector<std::string>& inputs,
                                      ZUKRText& result);
  ZUKRCOMM_NO_EXPORT int _CallForJson(const zukr::TextOperation& row, const std::vector<std::string>& inputs,
                                      const std::function<void()>& clear,
                                      const std::function<void(const web::json::value&)>& parse);

  ZUKRServiceUrl service;  // baseUrl and lookupError
};
