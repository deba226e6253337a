#include <exception>

#include "ZUKRBase.h"
#include "framework/http/rest_client.h"
#include "framework/settings/settings.h"
#include "framework/text/empty_text.h"
#include "framework/text/error_codes.h"
#include "framework/text/text_conversion.h"

// ---- ZUKRBase ------------------------------------------------------------

ZUKRBase::ZUKRBase() : tmpStr(ZUKRString()) {}
ZUKRBase::ZUKRBase(const ZUKRBase& other) = default;
ZUKRBase& ZUKRBase::operator=(const ZUKRBase& other) = default;
ZUKRBase::~ZUKRBase() = default;

bool ZUKRBase::_AssignMember(ZUKRText& member, const char* text) {
  member.emplace() = text ? text : "";
  return true;
}

bool ZUKRBase::_AssignMember(ZUKRText& member, const wchar_t* text) {
  zukr::AssignFromWide(member.emplace(), zukr::WcharToWide(text));
  return true;
}

bool ZUKRBase::_AssignFromWide(ZUKRText& member, const std::string& wide) {
  zukr::AssignFromWide(member.emplace(), wide);
  return true;
}

unsigned int ZUKRBase::_LengthMember(const ZUKRText& member) const {
  return member ? static_cast<unsigned int>(member->size()) : 0u;
}

const char* ZUKRBase::_TmpText(const std::string& wide) {
  zukr::AssignFromWide(tmpStr.emplace(), wide);
  return tmpStr->c_str();
}

const char* ZUKRBase::_TmpText(const std::string* wide) { return wide ? _TmpText(*wide) : nullptr; }

const wchar_t* ZUKRBase::_TmpWideText(const std::string& wide) {
  tmpWideStr.emplace() = zukr::WideToWchar(wide);
  return tmpWideStr->c_str();
}

const wchar_t* ZUKRBase::_TmpWideText(const std::string* wide) { return wide ? _TmpWideText(*wide) : nullptr; }

// ---- ZUKRestBase ---------------------------------------------------------

ZUKRestBase::ZUKRestBase() = default;

// A copy owns its own texts and starts without a client: the next Call() makes one.
ZUKRestBase::ZUKRestBase(const ZUKRestBase& other)
    : ZUKRBase(other), httpStatus(other.httpStatus), reasonPhrase(other.reasonPhrase) {}

ZUKRestBase& ZUKRestBase::operator=(const ZUKRestBase& other) {
  if (this != &other) {
    ZUKRBase::operator=(other);
    client.reset();
    httpStatus = other.httpStatus;
    reasonPhrase = other.reasonPhrase;
  }
  return *this;
}

ZUKRestBase::~ZUKRestBase() = default;

int ZUKRestBase::Call() {
  if (zukr::IsCommunicationDisabled()) return 0;
  try {
    int result = _PreCall();
    if (result != 0) return result;
    return _HandleErrors(_Call());
  } catch (...) {
    // Nothing may escape into the host; an unexpected failure is "the call failed".
    return zukr::kCallFailed;
  }
}

int ZUKRestBase::HttpStatus() const { return httpStatus; }

const char* ZUKRestBase::ReasonPhrase() const { return reasonPhrase ? reasonPhrase->c_str() : nullptr; }

bool ZUKRestBase::_UsesToken() { return true; }

int ZUKRestBase::_Call() { return zukr::kLibraryInternalError; }

int ZUKRestBase::_PreCall() {
  reasonPhrase.reset();
  httpStatus = 0;
  return 0;
}

int ZUKRestBase::_ReInitBaseUri(int error) { return error; }

int ZUKRestBase::_HandleErrors(int error) {
  switch (error) {
    case 301:
    case 302:
    case 404:
    case 502:
    case zukr::kHostNotFound:
      return _ReInitBaseUri(error);
    default:
      return error;
  }
}

void ZUKRestBase::_SetClient(ZUKRestClient* newClient) { client.reset(newClient); }

// ---- ZUKRestApiToken -----------------------------------------------------

ZUKRestApiToken::ZUKRestApiToken() = default;
ZUKRestApiToken::ZUKRestApiToken(const ZUKRestApiToken& other) = default;
ZUKRestApiToken& ZUKRestApiToken::operator=(const ZUKRestApiToken& other) = default;
ZUKRestApiToken::~ZUKRestApiToken() = default;

bool ZUKRestApiToken::SetApiToken(const char* token) { return _AssignMember(apiToken, token); }

int ZUKRestApiToken::_PreCall() {
  int result = _CreateClient();
  if (result != 0) return result;
  return ZUKRestBase::_PreCall();
}

// ---- ZUKRestProgramData --------------------------------------------------

ZUKRestProgramData::ZUKRestProgramData() = default;
ZUKRestProgramData::ZUKRestProgramData(const ZUKRestProgramData& other) = default;
ZUKRestProgramData& ZUKRestProgramData::operator=(const ZUKRestProgramData& other) = default;
ZUKRestProgramData::~ZUKRestProgramData() = default;

bool ZUKRestProgramData::SetProgramName(const char* name) { return _AssignMember(programName, name); }

bool ZUKRestProgramData::SetProgramVersion(const char* version) { return _AssignMember(programVersion, version); }

int ZUKRestProgramData::_PreCall() {
  if (zukr::IsEmptyText(programName)) return zukr::kMissingInput1;
  if (zukr::IsEmptyText(programVersion)) return zukr::kMissingInput2;
  return ZUKRestApiToken::_PreCall();
}
