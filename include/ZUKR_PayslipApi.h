// Payslips: the upload of payslips (simple or detailed) and their deletion, each from JSON
// text the host wrote, with the company and user ids as headers. The service's answers are
// handed back as JSON text.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRServiceSettings.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
namespace payslipapi {
struct Access;
}  // namespace payslipapi
}  // namespace zukr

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

  ZUKRText authorizationType;
  ZUKRText authorization;
  ZUKRServiceUrl service;  // baseUrl of "Payslip"
  ZUKRText resultBody;
  ZUKRText errorJsonBody;

 private:
  // The namespace's call machinery (services/payroll/payslipapi/payslip_base.h).
  friend struct zukr::payslipapi::Access;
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
