// Base of the operations that log in with the user name, the remembered password (Basic)
// and the customer id in the "CustomerId" header, on one service's base URL, which is
// resolved before any input is checked (986, then 998, 999, 997).
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace zukr {
namespace credentials {
struct Access;
}  // namespace credentials
}  // namespace zukr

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

  ZUKRServiceUrl service;  // baseUrl and lookupError

 private:
  // The operations' one call course (framework/credentials/credential_operation.h).
  friend struct zukr::credentials::Access;
};
