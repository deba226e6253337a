// The time clock's messages to external apps, read without token or program headers.
#include "ZUKR_TimeClockWeb.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"
#include "framework/settings/service_settings.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace timeclockweb {
namespace {

constexpr const char* kIniSection = "Timeclock.Azure";
constexpr const char* kServiceId = "BaseUrl.Timeclock.Azure";

// CMsgToExternalApps
struct MsgToExternalApps {
  enum : int { TimeClockIsOnline, MsgTimeClockUser, UriTimeClockUser, MsgOnlyPayslipUser, UriOnlyPayslipUser };
};
constexpr RecordField kMsgToExternalApps[] = {
    {"timeClockIsOnline", FieldKind::Bool, MsgToExternalApps::TimeClockIsOnline},
    {"msgTimeClockUser", FieldKind::Text, MsgToExternalApps::MsgTimeClockUser},
    {"uriTimeClockUser", FieldKind::Text, MsgToExternalApps::UriTimeClockUser},
    {"msgOnlyPayslipUser", FieldKind::Text, MsgToExternalApps::MsgOnlyPayslipUser},
    {"uriOnlyPayslipUser", FieldKind::Text, MsgToExternalApps::UriOnlyPayslipUser},
};
static_assert(InMemberOrder(kMsgToExternalApps), "MsgToExternalApps");

class CDownLoadMsgToExternalAppsCommand : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("MsgToExternalApps"); }
};

const std::string kNoText;

}  // namespace
}  // namespace timeclockweb
}  // namespace zukr

namespace ZUKR_TimeClockWeb {

using namespace zukr::timeclockweb;

ZUKR_SERVICE_SETTINGS_IMPL(ZUKRTCMiscFunc, kIniSection);

// ---- ZUKRTCBase ----------------------------------------------------------------

ZUKRTCBase::ZUKRTCBase() : serviceUrl(kIniSection, kServiceId) {}
ZUKRTCBase::ZUKRTCBase(const ZUKRTCBase& other) = default;
ZUKRTCBase& ZUKRTCBase::operator=(const ZUKRTCBase& other) = default;
ZUKRTCBase::~ZUKRTCBase() = default;

int ZUKRTCBase::_PreCreateClient() { return serviceUrl._PreCreateClient(); }
void ZUKRTCBase::_InitBaseUrl() { serviceUrl._InitBaseUrl(); }
int ZUKRTCBase::_ReInitBaseUrl(int error) { return serviceUrl._ReInitBaseUrl(error); }

// ---- CDownloadMsgToExternalApps ------------------------------------------------

CDownloadMsgToExternalApps::CDownloadMsgToExternalApps() = default;
CDownloadMsgToExternalApps::CDownloadMsgToExternalApps(const CDownloadMsgToExternalApps& other) = default;
CDownloadMsgToExternalApps& CDownloadMsgToExternalApps::operator=(const CDownloadMsgToExternalApps& other) = default;
CDownloadMsgToExternalApps::~CDownloadMsgToExternalApps() = default;

bool CDownloadMsgToExternalApps::GetTimeClockIsOnline() {
  return zukr::RecordBool(messages.get(), MsgToExternalApps::TimeClockIsOnline);
}

const char* CDownloadMsgToExternalApps::_Text(int member) {
  const std::string* text = zukr::RecordText(messages.get(), member);
  return _TmpText(text ? *text : kNoText);
}

const char* CDownloadMsgToExternalApps::GetMsgTimeClockUser() { return _Text(MsgToExternalApps::MsgTimeClockUser); }
const char* CDownloadMsgToExternalApps::GetUriTimeClockUser() { return _Text(MsgToExternalApps::UriTimeClockUser); }
const char* CDownloadMsgToExternalApps::GetMsgOnlyPayslipUser() { return _Text(MsgToExternalApps::MsgOnlyPayslipUser); }
const char* CDownloadMsgToExternalApps::GetUriOnlyPayslipUser() { return _Text(MsgToExternalApps::UriOnlyPayslipUser); }

int CDownloadMsgToExternalApps::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CDownloadMsgToExternalApps::_PreCall() {
  ZUKRestBase::_PreCall();
  int code = _PreCreateClient();
  if (code != 0) return code;
  // The prefix has a leading slash here; the builder still joins it with one "/".
  _SetClient(new ZUKRestClient(zukr::ToWideString(serviceUrl.baseUrl), U("/api/onprem/v1/"), U(""), U(""), U("")));
  return ZUKRestBase::_PreCall();
}

int CDownloadMsgToExternalApps::_Call() {
  CDownLoadMsgToExternalAppsCommand command;
  const utility::string_t path = command.GetPath();
  zukr::AnswerCourse course("ZUKR_TimeClockWeb::CDownloadMsgToExternalApps:_Call()", serviceUrl.baseUrl.get(), path);
  int code = zukr::RunGetJson(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  if (code != 0) return code;
  // A failed answer is not read: its reason phrase or status is the code, the messages stay.
  if (!zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase))) return ReasonToError();
  messages.reset();
  return course.ParseSuccess([this](const web::json::value& body) {
    messages = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kMsgToExternalApps));
  });
}

}  // namespace ZUKR_TimeClockWeb
