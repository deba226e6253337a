// Client of the e-invoicing service (requests below "api/v1/"): an employee's ix token,
// a customer's activation and its status, and the service's price list.
//
// Authenticated operations send "Authorization" and carry the customer id in the query.
// A result is replaced only by a successful answer; a failed answer's "ErrorDescription"
// becomes the reason phrase that the code is mapped from.
#pragma once

#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
struct Record;
}  // namespace zukr

namespace ZUKR_Tavrix {

// The "BaseUrl" key of the INI section "TavrixApi".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRTXMiscFunc);

// The service's base URL: "TavrixApi" / "BaseUrl.Tavrix.Api" (baseUrl and lookupError).
class ZUKRCOMM_EXPORT ZUKRTXBase {
 public:
  ZUKRTXBase();
  ZUKRTXBase(const ZUKRTXBase& other);
  ZUKRTXBase& operator=(const ZUKRTXBase& other);
  virtual ~ZUKRTXBase();

 protected:
  int _PreCreateClient();
  void _InitBaseUrl();
  int _ReInitBaseUrl(int error);

  ZUKRServiceUrl service;
};

// Base of every operation: authorization and customer id, their checks and the client.
class ZUKRCOMM_EXPORT ZUKRTXRestApiToken : public ZUKRTXBase, public ZUKRestBase {
 public:
  ZUKRTXRestApiToken();
  ZUKRTXRestApiToken(const ZUKRTXRestApiToken& other);
  ZUKRTXRestApiToken& operator=(const ZUKRTXRestApiToken& other);
  ~ZUKRTXRestApiToken() override;

  bool SetAuthorizationType(const char* type);
  bool SetAuthorization(const char* credentials);
  bool SetCustomerId(const char* id);

 protected:
  virtual bool _UsesAuth();
  bool _UsesToken() override;
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  int _CreateClient();

  ZUKRText authorizationType;
  ZUKRText authorization;
  ZUKRText customerId;
};

class ZUKRCOMM_EXPORT CGetIxtoken : public ZUKRTXRestApiToken {
 public:
  CGetIxtoken();
  CGetIxtoken(const CGetIxtoken& other);
  CGetIxtoken& operator=(const CGetIxtoken& other);
  ~CGetIxtoken() override;

  const char* GetIxToken();
  const char* GetValidTo();
  int GetValidMinutes();

 protected:
  int _Call() override;

  ZUKROwned<zukr::Record> result;  // IxTokenResult
};

class ZUKRCOMM_EXPORT CActivate : public ZUKRTXRestApiToken {
 public:
  CActivate();
  CActivate(const CActivate& other);
  CActivate& operator=(const CActivate& other);
  ~CActivate() override;

  bool SetRegistrationId(const char* id);
  bool SetSearchId(const char* id);

 protected:
  int _Call() override;
  int _PreCall() override;

  ZUKRText registrationId;
  ZUKRText searchId;
};

class ZUKRCOMM_EXPORT CGetActivationStatus : public ZUKRTXRestApiToken {
 public:
  CGetActivationStatus();
  CGetActivationStatus(const CGetActivationStatus& other);
  CGetActivationStatus& operator=(const CGetActivationStatus& other);
  ~CGetActivationStatus() override;

  const char* GetCustomerId();
  bool GetIsActivated();

 protected:
  int _Call() override;

  ZUKROwned<zukr::Record> result;  // ActivationStatusResult
};

// The service's prices for a market and a language; sent without authorization.
class ZUKRCOMM_EXPORT CGetPriceList : public ZUKRTXRestApiToken {
 public:
  CGetPriceList();
  CGetPriceList(const CGetPriceList& other);
  CGetPriceList& operator=(const CGetPriceList& other);
  ~CGetPriceList() override;

  bool SetMarket(const char* market);
  bool SetLanguage(const char* language);

  // Rows of the last successful answer; 0, null, 0.0 without a list or past the last row.
  unsigned int GetNumberOfPrices();
  int GetOrder(unsigned int i);
  const char* GetId(unsigned int i);
  const char* GetDesription(unsigned int i);
  double GetUnitPrice(unsigned int i);

 protected:
  bool _UsesAuth() override;
  int _Call() override;
  int _PreCall() override;

  ZUKRText market;
  ZUKRText language;
  ZUKROwned<std::vector<zukr::Record>> result;  // PriceListEntry
};

}  // namespace ZUKR_Tavrix
