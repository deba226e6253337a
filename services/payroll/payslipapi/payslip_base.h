// What the payslip operations share inside the library: the checks of their inputs and the
// one course of both _Calls.
#pragma once

#include "ZUKR_PayslipApi.h"
#include "framework/http/rest_client.h"

namespace zukr {
namespace payslipapi {

struct Access {
  // The inputs' checks both operations share (994, 993, 992), then the base's.
  static int PreCallWith(ZUKR_PayslipApi::ZUKRPayslipApiBase& operation, const ZUKRText& cid, const ZUKRText& uid,
                         const ZUKRText& json);
  // The course of both _Calls: the host's JSON text to the path below the service's prefix,
  // "cid" and "uid" as headers. A 2xx answer's body becomes the result body (898 when it is
  // not JSON); any other answer's becomes the error body (none when it is not JSON) and the
  // code is its status (401: 971).
  static int Send(ZUKR_PayslipApi::ZUKRPayslipApiBase& operation, const char* context, const char* path,
                  RestMethod method, const char* label, const ZUKRText& cid, const ZUKRText& uid, const ZUKRText& json);
};

}  // namespace payslipapi
}  // namespace zukr
