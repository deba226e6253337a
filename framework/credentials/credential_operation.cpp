#include "ZUKRCredentialOperation.h"

#include "framework/credentials/credential_login.h"
#include "framework/http/rest_client.h"
#include "framework/http/text_operation.h"

ZUKRCredentialOperation::ZUKRCredentialOperation(const char* section, const char* serviceId)
    : service(section, serviceId) {}
ZUKRCredentialOperation::ZUKRCredentialOperation(const ZUKRCredentialOperation& other) = default;
ZUKRCredentialOperation& ZUKRCredentialOperation::operator=(const ZUKRCredentialOperation& other) = default;
ZUKRCredentialOperation::~ZUKRCredentialOperation() = default;

int ZUKRCredentialOperation::_PreCall() {
  return zukr::CredentialLogin(
      service, [this] { return ZUKRUsesCredentials::_PreCall(); }, username, protectedPassword, customerId, client);
}

int ZUKRCredentialOperation::_ReInitBaseUri(int error) { return service._ReInitBaseUrl(error); }
void ZUKRCredentialOperation::_InitBaseUrl() { service._InitBaseUrl(); }

int ZUKRCredentialOperation::_CallForText(const zukr::TextOperation& row, const std::vector<std::string>& inputs,
                                          ZUKRText& result) {
  return zukr::CallTextOperation(
      row, inputs, *this, *client, service.baseUrl.get(), httpStatus, reasonPhrase,
      [&result](const zukr::AnswerCourse& course) { return zukr::ReadTextResult(course, result); });
}

int ZUKRCredentialOperation::_CallForJson(const zukr::TextOperation& row, const std::vector<std::string>& inputs,
                                          const std::function<void()>& clear,
                                          const std::function<void(const web::json::value&)>& parse) {
  return zukr::CallTextOperation(row, inputs, *this, *client, service.baseUrl.get(), httpStatus, reasonPhrase,
                                 [&](const zukr::AnswerCourse& course) {
                                   clear();
                                   const int code = zukr::ReadJsonResult(course, parse);
                                   if (code != 0) clear();
                                   return code;
                                 });
}
