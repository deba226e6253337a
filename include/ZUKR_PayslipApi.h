// Payslips: the upload of payslips (simple or detailed) and their deletion, each from JSON
// text the host wrote, with the company and user ids as headers. The service's answers are
// handed back as JSON text.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

class JsonCommand;
enum class RestMethod : int;

namespace ZUKR_PayslipApi {

// The "BaseUrl" key of the INI section "Payslip".
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRCEAPIMiscFunc);

class ZUKRCOMM_EXPORT ZUKRPayslipApiBase : public ZUKRestBase {
 public:
  ZUKRPayslipApiBase();
  ZUKRPayslipApiBase(const ZUKRPayslipApiBase& other);
  ZUKRPayslipApiBase& operator=(const ZUKRPayslipApiBase& other);
  ~ZUKRPayslipApiBase() override;

  bool SetAuthorizationType(const char* type);
  bool SetAuthorization(const char* credentials);
  // The answer of the last successful call, and of the last failed one; empty text before.
  const char* GetResultBody() const;
  const char* GetErrorJsonBody() const;

  int _PreCreateClient();

 protected:
  int _PreCall() override;
  int _ReInitBaseUri(int error) override;

  // The inputs' checks both operations share (994, 993, 992), then the base's.
  ZUKRCOMM_NO_EXPORT int _PreCallWith(const ZUKRText& cid, const ZUKRText& uid, const ZUKRText& json);
  // The course of both _Calls.
  ZUKRCOMM_NO_EXPORT int _Send(const char* context, const char* path, RestMethod method, const char* label,
                               const ZUKRText& cid, const ZUKRText& uid, const ZUKRText& json);

  ZUKRText authorizationType;
  ZUKRText authorization;
  ZUKRServiceUrl service;  // baseUrl of "Payslip"
  ZUKRText resultBody;
  ZUKRText errorJsonBody;
};

class ZUKRCOMM_EXPORT CUploadPayslip : public ZUKRPayslipApiBase {
 public:
  CUploadPayslip(const char* cid, const char* uid, const char* json, bool simple);
  CUploadPayslip(const CUploadPayslip& other);
  CUploadPayslip& operator=(const CUploadPayslip& other);
  ~CUploadPayslip() override;

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText cid;
  ZUKRText uid;
  ZUKRText json;
  bool simple;
};

class ZUKRCOMM_EXPORT CDeletePayslips : public ZUKRPayslipApiBase {
 public:
  CDeletePayslips(const char* cid, const char* uid, const char* json);
  CDeletePayslips(const CDeletePayslips& other);
  CDeletePayslips& operator=(const CDeletePayslips& other);
  ~CDeletePayslips() override;

 protected:
  int _PreCall() override;
  int _Call() override;

  ZUKRText cid;
  ZUKRText uid;
  ZUKRText json;
};

}  // namespace ZUKR_PayslipApi
