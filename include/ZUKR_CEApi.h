// The company-expense service of the expense partner: access tokens from its OAuth token
// endpoint, then the company's expense-report exports and one report as text.
#pragma once

#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
}

namespace ZUKR_CEApi {

// The "BaseUrl" key of the INI section "CompanyExpense".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRCEAPIMiscFunc);

// The token request for an authorization code or a refresh token, fixed by the constructor.
class ZUKRCOMM_EXPORT ZUKRCETokenBase : public ZUKRestBase {
 public:
  explicit ZUKRCETokenBase(const char* grantValue);
  ZUKRCETokenBase(const ZUKRCETokenBase& other);
  ZUKRCETokenBase& operator=(const ZUKRCETokenBase& other);
  ~ZUKRCETokenBase() override;

  // Null (and -1) until a call succeeded; a failed call keeps the last token.
  const char* GetToken();
  int GetTokenExpiresIn();
  const char* GetRefreshToken();

 protected:
  int _Call() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  virtual int _CreateClient();
  int _PreCreateClient();

  bool isRefreshGrant = false;
  ZUKRServiceUrl baseUrl;
  ZUKRText grantValue;
  ZUKROwned<zukr::Record> tokenRecord;
  ZUKROwned<zukr::Record> errorRecord;
};

class ZUKRCOMM_EXPORT CGetTokenFromAuthorizationCode : public ZUKRCETokenBase {
 public:
  explicit CGetTokenFromAuthorizationCode(const char* code);
  CGetTokenFromAuthorizationCode(const CGetTokenFromAuthorizationCode& other);
  CGetTokenFromAuthorizationCode& operator=(const CGetTokenFromAuthorizationCode& other);
  ~CGetTokenFromAuthorizationCode() override;
};

class ZUKRCOMM_EXPORT CGetTokenFromRefreshToken : public ZUKRCETokenBase {
 public:
  explicit CGetTokenFromRefreshToken(const char* refreshToken);
  CGetTokenFromRefreshToken(const CGetTokenFromRefreshToken& other);
  CGetTokenFromRefreshToken& operator=(const CGetTokenFromRefreshToken& other);
  ~CGetTokenFromRefreshToken() override;
};

// Base of the report operations: the access token (SetApiToken) goes in the partner's
// headers; the program name and version are required but not sent.
class ZUKRCOMM_EXPORT ZUKRCEApiBase : public ZUKRestProgramData {
 public:
  ZUKRCEApiBase();
  ZUKRCEApiBase(const ZUKRCEApiBase& other);
  ZUKRCEApiBase& operator=(const ZUKRCEApiBase& other);
  ~ZUKRCEApiBase() override;

 protected:
  int _ReInitBaseUri(int error) override;
  int _CreateClient() override;
  int _PreCreateClient();

  ZUKRServiceUrl baseUrl;
};

// The company's expense-report exports (at most 100, newest first).
class ZUKRCOMM_EXPORT CGetOutlayIds : public ZUKRCEApiBase {
 public:
  explicit CGetOutlayIds(const char* externalId);
  CGetOutlayIds(const CGetOutlayIds& other);
  CGetOutlayIds& operator=(const CGetOutlayIds& other);
  ~CGetOutlayIds() override;

  unsigned int GetNumberOfOutlayIds() const;
  // Null without a list or past its end.
  const char* GetOutlayId(unsigned int index) const;
  const char* GetOutlayName(unsigned int index) const;
  const char* GetOutlayDateCreated(unsigned int index) const;
  const char* GetOutlayLastUpdated(unsigned int index) const;
  const char* GetOutlayIntegrationPluginName(unsigned int index) const;

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText externalId;
  ZUKROwned<std::vector<zukr::Record>> outlays;

 private:
  const char* _OutlayText(unsigned int index, int member) const;
};

// One expense report as text.
class ZUKRCOMM_EXPORT CGetOutlayReport : public ZUKRCEApiBase {
 public:
  explicit CGetOutlayReport(const char* reportId);
  CGetOutlayReport(const CGetOutlayReport& other);
  CGetOutlayReport& operator=(const CGetOutlayReport& other);
  ~CGetOutlayReport() override;

  // "" until a call succeeded.
  const char* GetOutlayReport() const;

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText reportId;
  ZUKROwned<std::string> reportText;
};

// Checks the program data and the base URL and sends nothing (600).
class ZUKRCOMM_EXPORT CRenewToken : public ZUKRCEApiBase {
 public:
  CRenewToken();
  CRenewToken(const CRenewToken& other);
  CRenewToken& operator=(const CRenewToken& other);
  ~CRenewToken() override;
};

}  // namespace ZUKR_CEApi
