#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ZUKR_ServiceDirectory.h"
#include "framework/http/http_response.h"
#include "framework/settings/log.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/service_directory/directory_commands.h"
#include "framework/service_directory/directory_settings.h"
#include "framework/text/text_conversion.h"

namespace {

using ZUKR_ServiceDirectory::ServiceEntry;

// What one directory GET gave.
struct DirectoryReply {
  int code = 0;           // the runner's code; the rest is only set when it is 0
  int status = 0;
  utility::string_t reason;
  bool bodyRead = false;  // a 2xx body was read as JSON into body
  web::json::value body;
};

bool IsSuccess(int status) { return status >= 200 && status <= 299; }

// Sends the command, logs the answer and, for a 2xx status, reads its body. A body
// that cannot be read is logged under "<logName> [extract_json]".
DirectoryReply GetFromDirectory(const char* logName, ZUKRestClient& client, JsonCommand& command) {
  DirectoryReply reply;
  const utility::string_t path = command.GetPath();
  const std::string baseUrl = zukr::LoadDirectoryBaseUrl();
  zukr::HttpResponse response;
  reply.code = zukr::RunGetJson(logName, response, client, command, path, &baseUrl);
  if (reply.code != 0) return reply;

  reply.status = response.StatusCode();
  reply.reason = response.ReasonPhrase();
  zukr::LogHttpResult(reply.status, zukr::WideToAnsi(reply.reason).c_str(), baseUrl.c_str(), path, logName);
  if (!IsSuccess(reply.status)) return reply;
  try {
    reply.body = response.ExtractJson();
    reply.bodyRead = true;
  } catch (const std::exception& error) {
    const std::string context = std::string(logName) + " [extract_json]";
    zukr::LogException(error.what(), zukr::ExceptionTypeName(error).c_str(), baseUrl.c_str(), path,
                       context.c_str());
  }
  return reply;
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
  if ((!countryCode || countryCode->empty()) && zukr::LoadDirectoryCountryCode().empty()) return 994;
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
  if (!serviceId || serviceId->empty()) return 993;
  return ZUKServiceDirectoryBase::_PreCall();
}

int CGetService::_Call() {
  zukr::CGetServiceCmd command(_CountryInForce(), zukr::ToWideString(serviceId));
  DirectoryReply reply = GetFromDirectory("ZUKR_ServiceDirectory::CGetService::_Call()", *client, command);
  if (reply.code != 0) return reply.code;
  httpStatus = reply.status;
  _AssignFromWide(reasonPhrase, reply.reason);
  if (!IsSuccess(reply.status)) return ReasonToError();
  entry.reset();
  if (!reply.bodyRead) return 898;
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

unsigned int CGetServices::GetNumberOfServices() {
  return entries ? static_cast<unsigned int>(entries->size()) : 0u;
}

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
  DirectoryReply reply = GetFromDirectory("ZUKR_ServiceDirectory::CGetServices::_Call()", *client, command);
  if (reply.code != 0) return reply.code;
  httpStatus = reply.status;
  _AssignFromWide(reasonPhrase, reply.reason);
  if (!IsSuccess(reply.status)) return ReasonToError();
  std::vector<ServiceEntry>& list = entries.emplace();
  list.clear();
  if (!reply.bodyRead) return 898;
  // Any other JSON type than an array is an answer without entries.
  if (reply.body.is_array())
    for (const web::json::value& element : reply.body.as_array()) list.push_back(zukr::ReadServiceEntry(element));
  return 0;
}

}  // namespace ZUKR_ServiceDirectory
