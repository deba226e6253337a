// Client of the payroll gateway: employer declarations (upload, validation report, link),
// tax-deduction decisions and car-benefit prices and values.
//
// Every operation logs in with the user name, the remembered password (Basic) and the
// customer id, which goes into the query of every request. A result is replaced only by a
// successful answer; the gateway's error record belongs to the last answer read as one.
#pragma once

#include <forward_list>
#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"
#include "ZUKRUsesUserData.h"

namespace zukr {
struct Record;
namespace gateway {
struct Access;
struct CGWBilformansvardeBerakningsunderlag;
struct CAGIValidationResult;
}  // namespace gateway
}  // namespace zukr

namespace ZUKR_OnPremGWApi {

// The "BaseUrl" key of the INI section "VeskGateway".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRGWAPIMiscFunc);

class ZUKRCOMM_EXPORT ZUKRGwApiBase : public ZUKRUsesCredentials {
 public:
  ZUKRGwApiBase();
  ZUKRGwApiBase(const ZUKRGwApiBase& other);
  ZUKRGwApiBase& operator=(const ZUKRGwApiBase& other);
  ~ZUKRGwApiBase() override;

  // "Kod" of the error record when not 0, else "felkod"; 0 without a record.
  int GetErrorCode();
  // The record's message ("Message", "felmeddelande", "meddelandeTillAnvandare", "message",
  // the first non-empty); without a record the Swedish text of code.
  const char* GetErrorMessage(int code);

 protected:
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  // The Basic login client on the base URL (986 without one); no prefix, no customer-id header.
  virtual int _CreateClient();
  int _PreCreateClient();

  ZUKRServiceUrl service;             // baseUrl and lookupError of "VeskGateway"
  ZUKROwned<zukr::Record> errorInfo;  // CGwErrorInfo

 private:
  // The namespace's call machinery (services/payroll/onpremgwapi/gateway_base.h).
  friend struct zukr::gateway::Access;
};

// ---- Employer declaration (AGI) ----------------------------------------------------

class ZUKRCOMM_EXPORT CUploadAGI : public ZUKRGwApiBase {
 public:
  explicit CUploadAGI(const char* xml);
  CUploadAGI(const CUploadAGI& other);
  CUploadAGI& operator=(const CUploadAGI& other);
  ~CUploadAGI() override;

  // The receipt number ("inlamningId") of the last successful upload; 0 before.
  long long GetReceipt();

 protected:
  int _PreCall() override;
  int _CreateClient() override;
  int _Call() override;

  ZUKRText xml;
  ZUKROwned<long long> receipt;
};

class ZUKRCOMM_EXPORT CGetAGIValidation : public ZUKRGwApiBase {
 public:
  explicit CGetAGIValidation(long long inlamningId);
  CGetAGIValidation(const CGetAGIValidation& other);
  CGetAGIValidation& operator=(const CGetAGIValidation& other);
  ~CGetAGIValidation() override;

  const char* GetStatus();
  // The whole answer as JSON text.
  const char* GetResult();
  unsigned int GetNumberOfValidationErrors();
  // Null at or past the end.
  const char* GetValidationError(unsigned int i);

 protected:
  int _Call() override;

  long long inlamningId;
  ZUKROwned<zukr::gateway::CAGIValidationResult> validation;
};

class ZUKRCOMM_EXPORT CGetAGILink : public ZUKRGwApiBase {
 public:
  CGetAGILink(const char* pathPart1, const char* pathPart2);
  CGetAGILink(const CGetAGILink& other);
  CGetAGILink& operator=(const CGetAGILink& other);
  ~CGetAGILink() override;

  const char* GetLink();
  const char* GetState();
  const char* GetMsg();

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText pathPart1;
  ZUKRText pathPart2;
  ZUKROwned<zukr::Record> linkResult;  // CAGILinkResult

 private:
  friend struct zukr::gateway::Access;
};

// ---- Tax-deduction decisions (FOS) -------------------------------------------------

class ZUKRCOMM_EXPORT CGWFOS : public ZUKRGwApiBase {
 public:
  CGWFOS(const char* pathPart1, const char* pathPart2);
  CGWFOS(const CGWFOS& other);
  CGWFOS& operator=(const CGWFOS& other);
  ~CGWFOS() override;

  // Adds a personal identity number (sent newest first); always 0.
  int AddPersonnummer(const char* personnummer);

  unsigned int GetNumberOfEmployees();
  const char* GetPersonnummer(unsigned int i);
  const char* GetSkatteform(unsigned int i);
  int GetSkattetabell(unsigned int i);
  int GetProcentbeslut(unsigned int i);
  const char* GetGiltigFrom(unsigned int i);
  const char* GetGiltigTom(unsigned int i);
  bool HasError(unsigned int i);
  int GetFelkod(unsigned int i);
  const char* GetFelmeddelande(unsigned int i);

 protected:
  int _PreCall() override;
  int _CreateClient() override;
  int _Call() override;

  ZUKRText pathPart1;
  ZUKRText pathPart2;
  std::forward_list<std::string> personnummerList;  // wide texts, newest first
  ZUKROwned<std::vector<zukr::Record>> decisions;   // CFOSDecision rows
};

// ---- Car benefit -----------------------------------------------------------------

enum EBilTyp : int { Personbil = 0, LattLastbil = 1, Alla = 2 };

class ZUKRCOMM_EXPORT CGWBilformanPing : public ZUKRGwApiBase {
 public:
  CGWBilformanPing();
  CGWBilformanPing(const CGWBilformanPing& other);
  CGWBilformanPing& operator=(const CGWBilformanPing& other);
  ~CGWBilformanPing() override;

  const char* GetPing();

 protected:
  int _Call() override;

  ZUKROwned<std::string> ping;  // wide text
};

class ZUKRCOMM_EXPORT CGWBilformanNybilspriser : public ZUKRGwApiBase {
 public:
  CGWBilformanNybilspriser();
  CGWBilformanNybilspriser(const CGWBilformanNybilspriser& other);
  CGWBilformanNybilspriser& operator=(const CGWBilformanNybilspriser& other);
  ~CGWBilformanNybilspriser() override;

  void SetBiltyp(EBilTyp biltyp);
  void SetBilmarke(const char* bilmarke);
  void SetTillverkningsar(int year);

  unsigned int GetNumberOfCars();
  const char* GetModellkod(unsigned int i);
  const char* GetModell(unsigned int i);
  int GetNybilspris(unsigned int i);
  int GetTillverkningsar(unsigned int i);
  const char* GetBilmarke(unsigned int i);
  EBilTyp GetBiltyp(unsigned int i);
  int GetFormansgrundandepris(unsigned int i);
  int GetJustering(unsigned int i);
  const char* Message(unsigned int i);
  bool HasError(unsigned int i);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText biltyp;
  ZUKRText bilmarke;
  ZUKRText tillverkningsar;
  ZUKROwned<std::vector<zukr::Record>> bilmodeller;  // CBilmodell rows
};

class ZUKRCOMM_EXPORT CGWBilformanBeraknaFormansvarde : public ZUKRGwApiBase {
 public:
  CGWBilformanBeraknaFormansvarde();
  CGWBilformanBeraknaFormansvarde(const CGWBilformanBeraknaFormansvarde& other);
  CGWBilformanBeraknaFormansvarde& operator=(const CGWBilformanBeraknaFormansvarde& other);
  ~CGWBilformanBeraknaFormansvarde() override;

  // Opens a calculation base with every value "not set" when none is open.
  void _IniBerakningsunderlag();
  void SetModellkod(const char* modellkod);
  void SetBeraknatNybilspris(int value);
  void SetTillverkningsar(int value);
  void SetPastallningsdatum(const char* date);
  void SetFordonsskatt(int value);
  void SetBeskattningsar(int value);
  void SetExtrautrustning(int value);
  void SetAntalMilTjanstekorningPerAr(int value);
  void SetMiljobilsreducering(bool value);
  // Appends the open calculation base and closes it.
  void AddBerakningsunderlag();

  unsigned int GetNumberOfCars();
  int GetArskostnad(unsigned int i);
  int GetManadskostnad(unsigned int i);
  const char* GetModellkod(unsigned int i);
  int GetFordonsskatt(unsigned int i);
  int GetTillverkningsar(unsigned int i);
  int GetBeskattningsar(unsigned int i);
  int GetExtrautrustning(unsigned int i);
  int GetAntalMilTjanstekorningPerAr(unsigned int i);
  int GetBeraknatNybilspris(unsigned int i);
  const char* GetPastallningsDatum(unsigned int i);
  int GetMiljobilsreducering(unsigned int i);
  const char* GetBilmarke(unsigned int i);
  const char* Message(unsigned int i);
  bool HasError(unsigned int i);

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKROwned<zukr::gateway::CGWBilformansvardeBerakningsunderlag> current;
  ZUKROwned<std::vector<zukr::gateway::CGWBilformansvardeBerakningsunderlag>> underlag;  // CGWUploadBilformansvarden
  ZUKROwned<std::vector<zukr::Record>> formansvarden;                                    // CBilformansvarde rows

 private:
  friend struct zukr::gateway::Access;
};

}  // namespace ZUKR_OnPremGWApi
