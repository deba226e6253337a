// Client of the service directory: which address a service has, for a country
// and a service id, and ready links made from the directory's address templates.
//
// The directory's own address and the default country code come from the INI file
// ([ServiceDirectory] BaseUrl and CountryCode) or from ZUKRSDMiscFunc.
#pragma once

#include <string>
#include <vector>

#include "ZUKRBase.h"

namespace ZUKR_ServiceDirectory {

// One directory entry; both texts are the library's wide text (UTF-8), empty when
// the answer had no such text.
struct ServiceEntry {
  std::string id;
  std::string uri;
};

// The process-wide address of the directory and the default country code. Setting
// them does not write the INI file; setting empty text makes the next operation
// read the INI file again.
class ZUKRCOMM_EXPORT ZUKRSDMiscFunc {
 public:
  ZUKRSDMiscFunc() = default;
  ZUKRSDMiscFunc(const ZUKRSDMiscFunc&) = default;
  ZUKRSDMiscFunc& operator=(const ZUKRSDMiscFunc& other);
  ZUKRSDMiscFunc& operator=(ZUKRSDMiscFunc&& other);

  // Loads the address from the INI file while it is empty. The text stays valid
  // until the address is set again, and may only be read while no thread sets it.
  static const char* GetBaseUrl();
  static void SetBaseUrl(const char* url);
  static void SetCountryCode(const char* code);
};

class ZUKRCOMM_EXPORT ZUKServiceDirectoryBase : public ZUKRestBase {
 public:
  ZUKServiceDirectoryBase();
  ZUKServiceDirectoryBase(const ZUKServiceDirectoryBase& other);
  ZUKServiceDirectoryBase& operator=(const ZUKServiceDirectoryBase& other);
  ~ZUKServiceDirectoryBase() override;

  // Replaces the process-wide country code for this object while it holds text.
  bool SetCountryCode(const char* code);

 protected:
  // 994 without any country code; else a new client on the directory's address.
  int _PreCall() override;
  // The country code in force for this object, as wide text.
  std::string _CountryInForce() const;

  ZUKRText countryCode;
};

class ZUKRCOMM_EXPORT CGetService : public ZUKServiceDirectoryBase {
 public:
  CGetService();
  CGetService(const CGetService& other);
  CGetService& operator=(const CGetService& other);
  ~CGetService() override;

  bool SetService(const char* id);
  // Null until a call gave an entry.
  const char* GetId();
  const char* GetUri();

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText serviceId;
  ZUKROwned<ServiceEntry> entry;
};

class ZUKRCOMM_EXPORT CGetServices : public ZUKServiceDirectoryBase {
 public:
  CGetServices();
  CGetServices(const CGetServices& other);
  CGetServices& operator=(const CGetServices& other);
  ~CGetServices() override;

  bool AddService(const char* id);
  unsigned int GetNumberOfServices();
  // Null while there are no entries or when i is not below their number.
  const char* GetId(unsigned int i);
  const char* GetUri(unsigned int i);

 protected:
  int _Call() override;

  ZUKROwned<std::vector<ZUKRString>> serviceIds;
  ZUKROwned<std::vector<ServiceEntry>> entries;
};

// A link made from the directory's template "FormatEndpoint.<service>[.<suffix>]",
// or from a template that the host gives, with its placeholders filled in.
class ZUKRCOMM_EXPORT CGetFormattedService : public CGetServices {
 public:
  CGetFormattedService();
  CGetFormattedService(const CGetFormattedService& other);
  CGetFormattedService& operator=(const CGetFormattedService& other);
  ~CGetFormattedService() override;

  bool SetService(const char* name);
  bool SetSuffix(const char* suffix);
  bool SetPresetUri(const char* uri);
  bool SetProd1(const char* value);
  bool SetProd2(const char* value);
  bool SetProd3(const char* value);
  bool SetProductcode(const char* value);
  bool SetProduct(const char* value);
  bool SetSource(const char* value);
  bool SetLang(const char* value);
  bool SetCountry(const char* value);
  bool SetVariant(const char* value);
  bool SetVersion(const char* value);
  bool SetQuery(const char* value);
  bool SetCshid(const char* value);
  bool SetAgreement(bool value);
  bool SetCustomerNo(const char* value);
  bool SetUserId(const char* value);
  bool SetChatbot(bool value);

  // The directory's template chosen by the suffix; null without entries.
  const char* GetUnFormattedUri();
  // The finished link; null when there is no template.
  const char* GetFormattedUri();

 protected:
  int _PreCall() override;

  ZUKRText service;
  ZUKRText suffix;
  ZUKRText presetUri;
  ZUKRText prod1;
  ZUKRText prod2;
  ZUKRText prod3;
  ZUKRText productcode;
  ZUKRText product;
  ZUKRText source;
  ZUKRText lang;
  ZUKRText country;
  ZUKRText variant;
  ZUKRText version;
  ZUKRText query;
  ZUKRText cshid;
  bool agreement = false;
  bool agreementSet = false;
  ZUKRText customerNo;
  ZUKRText userId;
  bool chatbot = false;
};

}  // namespace ZUKR_ServiceDirectory
