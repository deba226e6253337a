// The expense-report exports of a company and one report, with the partner's headers.
#include "ZUKR_CEApi.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/tokenless_client.h"
#include "framework/http/url_encoding.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "services/identity_documents/ceapi/ce_service.h"

namespace ZUKR_CEApi {
namespace {

// The enumerators are the positions of the texts in a row; the getters of CGetOutlayIds pass them
// to _OutlayText.
struct OutlayExport {
  enum : int { Id, Name, DateCreated, LastUpdated, IntegrationPluginName };
};
constexpr zukr::RecordField kOutlayExport[] = {
    {"id", zukr::FieldKind::Text, OutlayExport::Id},
    {"name", zukr::FieldKind::Text, OutlayExport::Name},
    {"dateCreated", zukr::FieldKind::Text, OutlayExport::DateCreated},
    {"lastUpdated", zukr::FieldKind::Text, OutlayExport::LastUpdated},
    {"integrationPluginName", zukr::FieldKind::Text, OutlayExport::IntegrationPluginName},
};
// Keeps the rows of the table in step with the enumerators, so that a getter cannot read its
// neighbour's text.
static_assert(zukr::InMemberOrder(kOutlayExport), "OutlayExport");

// What a failed answer gives; any other status stands for itself.
constexpr zukr::NumberCode kOutlayIdsCodes[] = {{400, 978}, {401, 971}};
// 400 is not listed here, so a report request answered with 400 returns 400 itself, while the same
// status gives 978 for the list of exports.
constexpr zukr::NumberCode kOutlayReportCodes[] = {{401, 971}};

// The ids are one path segment each: a "/" in them must not reach another resource.
class CGetOutlayIdsCommand : public JsonGetCommand {
 public:
  explicit CGetOutlayIdsCommand(utility::string_t externalId) : externalId_(std::move(externalId)) {}
  // The id "a/b" becomes "organizations/externalid/a%2Fb/exports" and stays one segment. The query
  // asks for a single page of at most 100 exports, the latest created first; no further page is
  // requested.
  utility::string_t GetPath() const override {
    return U("organizations/externalid/") + zukr::EncodePathSegment(externalId_) +
           U("/exports?max=100&offset=0&sort=dateCreated&order=desc");
  }

 private:
  utility::string_t externalId_;
};

class CGetOutlayReportCommand : public JsonGetCommand {
 public:
  explicit CGetOutlayReportCommand(utility::string_t reportId) : reportId_(std::move(reportId)) {}
  utility::string_t GetPath() const override { return U("expensereportsexport/") + zukr::EncodePathSegment(reportId_); }

 private:
  utility::string_t reportId_;
};

using zukr::IsEmptyText;

// The partner's headers: the API version and the access token (sent empty when unset).
void AddPartnerHeaders(ZUKRestClient& client, const ZUKRText& apiToken) {
  // Assigning by key replaces what an earlier request left on the same client, so a changed token
  // takes effect with the next call.
  client.extraHeaders[U("X-Quibly-ApiVersion")] = U("3");
  client.extraHeaders[U("X-Quibly-AuthenticationToken")] = zukr::ToWideString(apiToken);
}

// The GET of a report operation up to its answer's status: the transport code, a failed
// answer's code by the operation's table (any other status stands for itself), or 0 with a
// 2xx answer waiting in the course.
template <std::size_t N>
int SendPartnerGet(ZUKRestClient& client, const ZUKRText& apiToken, const JsonCommand& command,
                   zukr::AnswerCourse& course, int& httpStatus, ZUKRText& reasonPhrase,
                   const zukr::NumberCode (&failureCodes)[N]) {
  AddPartnerHeaders(client, apiToken);
  int code = zukr::RunCall(course.Context(), course.Response(), client, command, RestMethod::Get, "Call(GET)",
                           course.LoggedPath(), course.ServiceBaseUrl());
  // Without an answer there is no status to store, so httpStatus and reasonPhrase are not written
  // here.
  if (code != 0) return code;
  const int status = course.Store(httpStatus, reasonPhrase);
  // For the list of exports, 200 gives 0, 401 gives 971 by the table, and 404, which is not
  // listed, comes back as 404.
  return zukr::IsSuccessStatus(status) ? 0 : zukr::MapCode(failureCodes, status, status);
}

}  // namespace

// ---- ZUKRCEApiBase -----------------------------------------------------------------

ZUKRCEApiBase::ZUKRCEApiBase() : baseUrl(zukr::ceapi::kIniSection, zukr::ceapi::kServiceId) {}
ZUKRCEApiBase::ZUKRCEApiBase(const ZUKRCEApiBase& other) = default;
ZUKRCEApiBase& ZUKRCEApiBase::operator=(const ZUKRCEApiBase& other) = default;
ZUKRCEApiBase::~ZUKRCEApiBase() = default;

int ZUKRCEApiBase::_PreCreateClient() { return baseUrl._PreCreateClient(); }
int ZUKRCEApiBase::_ReInitBaseUri(int error) { return baseUrl._ReInitBaseUrl(error); }

int ZUKRCEApiBase::_CreateClient() {
  // No token, authorization or program header: the partner's headers are added per request.
  return zukr::MakeTokenlessClient(baseUrl, U("admin/"), U(""), U(""), client);
}

// ---- CGetOutlayIds -----------------------------------------------------------------

CGetOutlayIds::CGetOutlayIds(const char* id) { _AssignMember(externalId, id); }
CGetOutlayIds::CGetOutlayIds(const CGetOutlayIds& other) = default;
CGetOutlayIds& CGetOutlayIds::operator=(const CGetOutlayIds& other) = default;
CGetOutlayIds::~CGetOutlayIds() = default;

unsigned int CGetOutlayIds::GetNumberOfOutlayIds() const { return zukr::EntryCount(outlays.get()); }
const char* CGetOutlayIds::GetOutlayId(unsigned int i) const { return _OutlayText(i, OutlayExport::Id); }
const char* CGetOutlayIds::GetOutlayName(unsigned int i) const { return _OutlayText(i, OutlayExport::Name); }
const char* CGetOutlayIds::GetOutlayDateCreated(unsigned int i) const {
  return _OutlayText(i, OutlayExport::DateCreated);
}
const char* CGetOutlayIds::GetOutlayLastUpdated(unsigned int i) const {
  return _OutlayText(i, OutlayExport::LastUpdated);
}
const char* CGetOutlayIds::GetOutlayIntegrationPluginName(unsigned int i) const {
  return _OutlayText(i, OutlayExport::IntegrationPluginName);
}

// The one way from a row to the host for all the text getters. The result lies in the object's
// scratch text, so a pointer from one getter should be copied before the next is called.
const char* CGetOutlayIds::_OutlayText(unsigned int index, int member) const {
  const zukr::Record* row = zukr::EntryAt(outlays.get(), index);
  // The getters are const, as the host sees them; the scratch text is the object's own.
  return const_cast<CGetOutlayIds*>(this)->_TmpText(zukr::RecordText(row, member));
}

// An empty id would give the path "organizations/externalid//exports", which names no company, so
// the call ends with 994 before the base class's checks.
int CGetOutlayIds::_PreCall() { return IsEmptyText(externalId) ? 994 : ZUKRestProgramData::_PreCall(); }

int CGetOutlayIds::_Call() {
  CGetOutlayIdsCommand command(zukr::ToWideString(externalId));
  zukr::AnswerCourse course("ZUKR_CEApi", "CGetOutlayIds", baseUrl.baseUrl.get(), command.GetPath());
  // On 0 the body is still unread in the course; any other code ends the call and keeps the list
  // of an earlier success.
  int code = SendPartnerGet(*client, apiToken, command, course, httpStatus, reasonPhrase, kOutlayIdsCodes);
  if (code != 0) return code;
  // Dropped before parsing, so a 2xx answer that cannot be read does not leave the old rows
  // looking like the new result.
  outlays.reset();
  return course.ParseSuccess([this](const web::json::value& body) {
    // The rows are taken from the "exports" member of the body, not from its top level.
    outlays = ZUKROwned<std::vector<zukr::Record>>(
        zukr::ReadRecords(zukr::JsonFieldOrNull(body, U("exports")), kOutlayExport));
  });
}

// ---- CGetOutlayReport ----------------------------------------------------------------

CGetOutlayReport::CGetOutlayReport(const char* id) { _AssignMember(reportId, id); }
CGetOutlayReport::CGetOutlayReport(const CGetOutlayReport& other) = default;
CGetOutlayReport& CGetOutlayReport::operator=(const CGetOutlayReport& other) = default;
CGetOutlayReport::~CGetOutlayReport() = default;

// Gives an empty text, not null, while no report is loaded, so the host cannot tell that from an
// empty report by the text alone.
const char* CGetOutlayReport::GetOutlayReport() const {
  return const_cast<CGetOutlayReport*>(this)->_TmpText(reportText ? *reportText : std::string());
}

// An empty id would leave the path at "expensereportsexport/", without a report to name.
int CGetOutlayReport::_PreCall() { return IsEmptyText(reportId) ? 994 : ZUKRestProgramData::_PreCall(); }

int CGetOutlayReport::_Call() {
  CGetOutlayReportCommand command(zukr::ToWideString(reportId));
  zukr::AnswerCourse course("ZUKR_CEApi", "CGetOutlayReport", baseUrl.baseUrl.get(), command.GetPath());
  int code = SendPartnerGet(*client, apiToken, command, course, httpStatus, reasonPhrase, kOutlayReportCodes);
  if (code != 0) return code;
  // Cleared only once a 2xx answer is there: a refused request keeps the earlier report, whereas a
  // failure while reading the new one leaves none.
  reportText.reset();
  try {
    // The body is kept as the text that arrived and is not parsed, so its format is left to the
    // host.
    reportText = ZUKROwned<std::string>(course.Response().ExtractString());
    return 0;
  } catch (const std::exception& error) {
    // Reading the body can throw; the exception is logged and turned into 898, so that it does not
    // leave the call in place of a result code.
    course.LogFailure(" [extract_json]", error);
    return 898;
  }
}

// ---- CRenewToken -------------------------------------------------------------------

CRenewToken::CRenewToken() = default;
CRenewToken::CRenewToken(const CRenewToken& other) = default;
CRenewToken& CRenewToken::operator=(const CRenewToken& other) = default;
CRenewToken::~CRenewToken() = default;

}  // namespace ZUKR_CEApi
