#include "framework/credentials/credential_operation.h"

#include "framework/credentials/credential_login.h"
#include "framework/http/rest_client.h"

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

namespace zukr::credentials {

int Access::CallForText(ZUKRCredentialOperation& operation, const TextOperation& row,
                        const std::vector<std::string>& inputs, ZUKRText& result) {
  return CallTextOperation(row, inputs, operation, *operation.client, operation.service.baseUrl.get(),
                           operation.httpStatus, operation.reasonPhrase,
                           [&result](const AnswerCourse& course) { return ReadTextResult(course, result); });
}

int Access::CallForJson(ZUKRCredentialOperation& operation, const TextOperation& row,
                        const std::vector<std::string>& inputs, const std::function<void()>& clear,
                        const std::function<void(const web::json::value&)>& parse) {
  return CallTextOperation(row, inputs, operation, *operation.client, operation.service.baseUrl.get(),
                           operation.httpStatus, operation.reasonPhrase, [&](const AnswerCourse& course) {
                             clear();
                             const int code = ReadJsonResult(course, parse);
                             if (code != 0) clear();
                             return code;
                           });
}

}  // namespace zukr::credentials
