#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ZUKR_ServiceDirectory.h"
#include "framework/http/answer_course.h"
#include "framework/http/http_response.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/entry_count.h"
#include "framework/service_directory/directory_commands.h"
#include "framework/service_directory/directory_settings.h"
#include "framework/settings/log.h"
#include "framework/text/empty_text.h"
#include "framework/text/error_codes.h"
#include "framework/text/text_conversion.h"

namespace {

using ZUKR_ServiceDirectory::ServiceEntry;

// What one directory GET gave once an answer came: its status and reason are in the
// operation (and logged); a 2xx body that cannot be read is logged under
// "<logName> [extract_json]" and leaves bodyRead false.
struct DirectoryReply {
  bool success = false;  // a 2xx status
  bool bodyRead = false;
  web::json::value body;
};

// 0 once an answer came, else the runner's code.
int GetFromDirectory(const char* logName, ZUKRestClient& client, JsonCommand& command, int& httpStatus,
                     ZUKRText& reasonPhrase, DirectoryReply& reply) {
  const utility::string_t path = command.GetPath();
  const std::string baseUrl = zukr::LoadDirectoryBaseUrl();
  zukr::AnswerCourse course(logName, &baseUrl, path);
  int code = zukr::RunGetJson(course.Context(), course.Response(), client, command, path, &baseUrl);
  if (code != 0) return code;
  reply.success = zukr::IsSuccessStatus(course.Store(httpStatus, reasonPhrase));
  if (reply.success) reply.bodyRead = course.ReadJson(reply.body);
  return 0;
}

}  // namespace

namespace ZUKR_ServiceDirectory {

// ---- ZUKServiceDirectoryBase ---------------------------------------------

ZUKServiceDirectoryBase::ZUKServiceDirectoryBase() {
  try {
    zukr::LoadDirectoryBaseUrl();
    zukr::LoadDirectoryCountryCode();
  } catch (...) {
    // A load that fails is tried again by the next use of the texts.
  }
}

ZUKServiceDirectoryBase::ZUKServiceDirectoryBase(const ZUKServiceDirectoryBase& other) = default;
ZUKServiceDirectoryBase& ZUKServiceDirectoryBase::operator=(const ZUKServiceDirectoryBase& other) = default;
ZUKServiceDirectoryBase::~ZUKServiceDirectoryBase() = default;

bool ZUKServiceDirectoryBase::SetCountryCode(const char* code) { return _AssignMember(countryCode, code); }

std::string ZUKServiceDirectoryBase::_CountryInForce() const {
  if (countryCode && !countryCode->empty()) return zukr::AnsiToWide(*countryCode);
  return zukr::AnsiToWide(zukr::LoadDirectoryCountryCode());
}

int ZUKServiceDirectoryBase::_PreCall() {
  if (zukr::IsEmptyText(countryCode) && zukr::LoadDirectoryCountryCode().empty()) return zukr::kMissingInput1;
  // The directory's requests carry no credentials.
  _SetClient(new ZUKRestClient(zukr::AnsiToWide(zukr::LoadDirectoryBaseUrl()), U(""), U(""), U(""), U("")));
  return ZUKRestBase::_PreCall();
}

// ---- CGetService ---------------------------------------------------------

CGetService::CGetService() = default;
CGetService::CGetService(const CGetService& other) = default;
CGetService& CGetService::operator=(const CGetService& other) = default;
CGetService::~CGetService() = default;

bool CGetService::SetService(const char* id) { return _AssignMember(serviceId, id); }

const char* CGetService::GetId() { return entry ? _TmpText(entry->id) : nullptr; }

const char* CGetService::GetUri() { return entry ? _TmpText(entry->uri) : nullptr; }

int CGetService::_PreCall() {
  if (zukr::IsEmptyText(serviceId)) return zukr::kMissingInput2;
  return ZUKServiceDirectoryBase::_PreCall();
}

int CGetService::_Call() {
  zukr::CGetServiceCmd command(_CountryInForce(), zukr::ToWideString(serviceId));
  DirectoryReply reply;
  const int code = GetFromDirectory("ZUKR_ServiceDirectory::CGetService::_Call()", *client, command, httpStatus,
                                    reasonPhrase, reply);
  if (code != 0) return code;
  if (!reply.success) return ReasonToError();
  entry.reset();
  if (!reply.bodyRead) return zukr::kUnreadableAnswer;
  entry = ZUKROwned<ServiceEntry>(zukr::ReadServiceEntry(reply.body));
  return 0;
}

// ---- CGetServices --------------------------------------------------------

CGetServices::CGetServices() = default;
CGetServices::CGetServices(const CGetServices& other) = default;
CGetServices& CGetServices::operator=(const CGetServices& other) = default;
CGetServices::~CGetServices() = default;

bool CGetServices::AddService(const char* id) {
  serviceIds.emplace().emplace_back(id ? id : "");
  return true;
}

unsigned int CGetServices::GetNumberOfServices() { return zukr::EntryCount(entries.get()); }

const char* CGetServices::GetId(unsigned int i) {
  return entries && i < entries->size() ? _TmpText((*entries)[i].id) : nullptr;
}

const char* CGetServices::GetUri(unsigned int i) {
  return entries && i < entries->size() ? _TmpText((*entries)[i].uri) : nullptr;
}

int CGetServices::_Call() {
  std::vector<utility::string_t> ids;
  if (serviceIds)
    for (const ZUKRString& id : *serviceIds) ids.push_back(zukr::AnsiToWide(id));
  zukr::CGetServicesCmd command(_CountryInForce(), std::move(ids));
  DirectoryReply reply;
  const int code = GetFromDirectory("ZUKR_ServiceDirectory::CGetServices::_Call()", *client, command, httpStatus,
                                    reasonPhrase, reply);
  if (code != 0) return code;
  if (!reply.success) return ReasonToError();
  std::vector<ServiceEntry>& list = entries.emplace();
  list.clear();
  if (!reply.bodyRead) return zukr::kUnreadableAnswer;
  // Any other JSON type than an array is an answer without entries.
  if (reply.body.is_array())
    for (const web::json::value& element : reply.body.as_array()) list.push_back(zukr::ReadServiceEntry(element));
  return 0;
}

}  // namespace ZUKR_ServiceDirectory
