// Payroll telemetry: the status check and the metrics upload. Neither reads an answer body:
// a 2xx status is 0, any other status is returned as it is.
#include <memory>

#include "ZUKR_TelemetrySalary.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/plain_client.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/settings/telemetry_base.h"
#include "framework/text/text_conversion.h"

namespace ZUKR_TelemetrySalary {

ZUKR_TELEMETRY_BASE_IMPL();

namespace {

class CCheckStatusCmd : public JsonGetCommand {
 public:
  CCheckStatusCmd(utility::string_t application, utility::string_t version)
      : application_(std::move(application)), version_(std::move(version)) {}
  utility::string_t GetPath() const override {
    return U("status/salarytelemetry?application=") + zukr::EncodeQueryValue(application_) + U("&applicationversion=") +
           zukr::EncodeQueryValue(version_);
  }

 private:
  utility::string_t application_, version_;
};

class CUploadMetricsCmd : public JsonCommand {
 public:
  explicit CUploadMetricsCmd(utility::string_t metrics) : metrics_(std::move(metrics)) {}
  web::json::value GetJsonBody() const override { return web::json::value::null(); }
  utility::string_t GetPath() const override { return U("salarytelemetry/v1"); }
  bool HasRawBody() const override { return true; }
  std::string GetRawBody() const override { return metrics_; }
  std::string GetRawContentType() const override { return "application/json"; }

 private:
  utility::string_t metrics_;
};

// The status of the answer: 0 for 2xx, else the status itself.
int StatusResult(zukr::AnswerCourse& course, int& httpStatus, ZUKRText& reasonPhrase) {
  const int status = course.Store(httpStatus, reasonPhrase);
  return zukr::IsSuccessStatus(status) ? 0 : status;
}

}  // namespace

// ---- CCheckStatus ----------------------------------------------------------------

CCheckStatus::CCheckStatus(const char* app, const char* version) {
  _AssignMember(application, app);
  _AssignMember(applicationVersion, version);
}
CCheckStatus::CCheckStatus(const CCheckStatus& other) = default;
CCheckStatus& CCheckStatus::operator=(const CCheckStatus& other) = default;
CCheckStatus::~CCheckStatus() = default;

int CCheckStatus::_PreCall() {
  if (_LengthMember(application) == 0) return 994;
  if (_LengthMember(applicationVersion) == 0) return 993;
  const int code = zukr::MakePlainClient(service, client);
  return code != 0 ? code : ZUKRestBase::_PreCall();
}

int CCheckStatus::_Call() {
  CCheckStatusCmd command(zukr::ToWideString(application), zukr::ToWideString(applicationVersion));
  const utility::string_t path = command.GetPath();
  zukr::AnswerCourse course("ZUKR_TelemetrySalary", "CCheckStatus", service.baseUrl.get(), path);
  course.Response().RouteBody(zukr::DiscardBody());  // only the status is read
  const int code =
      zukr::RunGetJson(course.Context(), course.Response(), *client, command, path, service.baseUrl.get(), "GET");
  return code != 0 ? code : StatusResult(course, httpStatus, reasonPhrase);
}

// ---- CUploadMetrics --------------------------------------------------------------

CUploadMetrics::CUploadMetrics(const char* metrics) { _AssignMember(metricsJson, metrics); }
CUploadMetrics::CUploadMetrics(const CUploadMetrics& other) = default;
CUploadMetrics& CUploadMetrics::operator=(const CUploadMetrics& other) = default;
CUploadMetrics::~CUploadMetrics() = default;

int CUploadMetrics::_PreCall() {
  if (_LengthMember(metricsJson) == 0) return 994;
  const int code = zukr::MakePlainClient(service, client);
  return code != 0 ? code : ZUKRestBase::_PreCall();
}

int CUploadMetrics::_Call() {
  CUploadMetricsCmd command(zukr::ToWideString(metricsJson));
  const utility::string_t path = command.GetPath();
  zukr::AnswerCourse course("ZUKR_TelemetrySalary", "CUploadMetrics", service.baseUrl.get(), path);
  course.Response().RouteBody(zukr::DiscardBody());  // only the status is read
  const int code = zukr::RunCall(course.Context(), course.Response(), *client, command, RestMethod::Post, "cmdPost",
                                 path, service.baseUrl.get());
  return code != 0 ? code : StatusResult(course, httpStatus, reasonPhrase);
}

}  // namespace ZUKR_TelemetrySalary
