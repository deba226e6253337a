// Periodic tenant metrics: entries filled value by value, their providers hashed, the whole
// report posted as one JSON object.
#include <cpprest/json.h>

#include <map>
#include <string>
#include <vector>

#include "ZUKR_Telemetry.h"
#include "framework/credentials/md5_hash.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/plain_client.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/settings/telemetry_base.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace telemetry {

// One tenant entry; names ordered by plain byte comparison.
struct ZUKRTenantMetric {
  std::map<std::string, web::json::value> values;
  std::string provider;
  std::string subProvider;
};

struct ZUKRTenantMetrics {
  std::vector<ZUKRTenantMetric> entries;
};

namespace {

constexpr const char* kPath = "OnPrem/PeriodicTenantMetrics/v1";

bool StoreFirst(ZUKRTenantMetric& entry, const char* name, web::json::value value) {
  entry.values.emplace(AnsiToWide(name), std::move(value));
  return true;
}

class CPeriodicTenantMetricsCmd : public JsonCommand {
 public:
  CPeriodicTenantMetricsCmd(const ZUKRTenantMetrics& metrics, std::map<const char*, utility::string_t> texts,
                            int version)
      : metrics_(metrics), texts_(std::move(texts)), version_(version) {}
  utility::string_t GetPath() const override { return kPath; }
  web::json::value GetJsonBody() const override {
    std::vector<web::json::value> list;
    list.reserve(metrics_.entries.size());
    for (const ZUKRTenantMetric& entry : metrics_.entries) {
      web::json::value object = web::json::value::object();
      for (const auto& [name, value] : entry.values) object[name] = value;
      object[U("Provider")] = web::json::value::string(entry.provider);
      object[U("SubProvider")] = web::json::value::string(entry.subProvider);
      list.push_back(std::move(object));
    }
    web::json::value body = web::json::value::object();
    body[U("TenantMetrics")] = web::json::value::array(std::move(list));
    for (const auto& [key, text] : texts_) body[key] = web::json::value::string(text);
    body[U("MetricTypeVersion")] = web::json::value::number(version_);
    return body;
  }

 private:
  const ZUKRTenantMetrics& metrics_;
  std::map<const char*, utility::string_t> texts_;
  int version_;
};

}  // namespace
}  // namespace telemetry
}  // namespace zukr

namespace ZUKR_Telemetry {

using zukr::telemetry::ZUKRTenantMetric;
using zukr::telemetry::ZUKRTenantMetrics;

ZUKR_TELEMETRY_BASE_IMPL();

CPeriodicTenantMetrics::CPeriodicTenantMetrics() = default;
CPeriodicTenantMetrics::CPeriodicTenantMetrics(const CPeriodicTenantMetrics& other) = default;
CPeriodicTenantMetrics& CPeriodicTenantMetrics::operator=(const CPeriodicTenantMetrics& other) = default;
CPeriodicTenantMetrics::~CPeriodicTenantMetrics() = default;

bool CPeriodicTenantMetrics::SetApplication(const char* value) { return _AssignMember(application, value); }
bool CPeriodicTenantMetrics::SetApplicationVersion(const char* value) {
  return _AssignMember(applicationVersion, value);
}
bool CPeriodicTenantMetrics::SetGeneratedTimeUtc(const char* value) { return _AssignMember(generatedTimeUtc, value); }
bool CPeriodicTenantMetrics::SetPeriod(const char* value) { return _AssignMember(period, value); }
bool CPeriodicTenantMetrics::SetMetricType(const char* value) { return _AssignMember(metricType, value); }
bool CPeriodicTenantMetrics::SetMetricTypeVersion(int version) {
  if (version < 1) return false;
  metricTypeVersion = version;
  return true;
}

void CPeriodicTenantMetrics::_InitTenantMetric() {
  tenantMetrics.emplace();
  currentMetric.emplace();
}

bool CPeriodicTenantMetrics::SetTenantProvider(const char* provider) {
  _InitTenantMetric();
  std::string hex;
  // An empty hash stored as a success could never be corrected: the first value under a name stays.
  if (!zukr::Md5Hex(provider ? provider : "", zukr::Md5Steps::kUntilOneFails, hex)) return false;
  currentMetric->provider = hex;
  return true;
}

bool CPeriodicTenantMetrics::SetTenantSubProvider(const char* subProvider) {
  _InitTenantMetric();
  std::string hex;
  if (!zukr::Md5Hex(subProvider ? subProvider : "", zukr::Md5Steps::kUntilOneFails, hex)) return false;
  currentMetric->subProvider = hex;
  return true;
}

bool CPeriodicTenantMetrics::SetTenantMetricValue(const char* name, const char* value) {
  _InitTenantMetric();
  return zukr::telemetry::StoreFirst(*currentMetric, name, web::json::value::string(zukr::AnsiToWide(value)));
}
bool CPeriodicTenantMetrics::SetTenantMetricValue(const char* name, bool value) {
  _InitTenantMetric();
  return zukr::telemetry::StoreFirst(*currentMetric, name, web::json::value::boolean(value));
}
bool CPeriodicTenantMetrics::SetTenantMetricValue(const char* name, int value) {
  _InitTenantMetric();
  return zukr::telemetry::StoreFirst(*currentMetric, name, web::json::value::number(value));
}
bool CPeriodicTenantMetrics::HashAndSetTenantMetricValue(const char* name, const char* value) {
  _InitTenantMetric();
  std::string hex;
  if (!zukr::Md5Hex(value ? value : "", zukr::Md5Steps::kUntilOneFails, hex)) return false;
  return zukr::telemetry::StoreFirst(*currentMetric, name, web::json::value::string(hex));
}

int CPeriodicTenantMetrics::AddTenantMetric() {
  if (!tenantMetrics || !currentMetric) return -1;
  if (currentMetric->provider.empty()) return 1;
  if (currentMetric->subProvider.empty()) return 2;
  tenantMetrics->entries.push_back(std::move(*currentMetric));
  currentMetric.reset();
  return 0;
}

int CPeriodicTenantMetrics::_PreCall() {
  if (!tenantMetrics || tenantMetrics->entries.empty()) return 994;
  if (_LengthMember(applicationVersion) == 0 || _LengthMember(application) == 0) return 993;
  if (_LengthMember(generatedTimeUtc) == 0) return 992;
  if (_LengthMember(period) == 0) return 991;
  if (_LengthMember(metricType) == 0 || metricTypeVersion < 1) return 990;
  const int code = zukr::MakePlainClient(service, client);
  return code != 0 ? code : ZUKRestBase::_PreCall();
}

int CPeriodicTenantMetrics::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CPeriodicTenantMetrics::_Call() {
  zukr::telemetry::CPeriodicTenantMetricsCmd command(*tenantMetrics,
                                                     {{"Application", zukr::ToWideString(application)},
                                                      {"ApplicationVersion", zukr::ToWideString(applicationVersion)},
                                                      {"GeneratedTimeUtc", zukr::ToWideString(generatedTimeUtc)},
                                                      {"Period", zukr::ToWideString(period)},
                                                      {"MetricType", zukr::ToWideString(metricType)}},
                                                     metricTypeVersion);
  const utility::string_t path = command.GetPath();
  zukr::AnswerCourse course("ZUKR_Telemetry", "CPeriodicTenantMetrics", service.baseUrl.get(), path);
  course.Response().RouteBody(zukr::DiscardBody());  // only the status is read
  const int code =
      zukr::RunPostJson(course.Context(), course.Response(), *client, command, path, service.baseUrl.get());
  if (code != 0) return code;
  return zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase)) ? 0 : ReasonToError();
}

}  // namespace ZUKR_Telemetry
