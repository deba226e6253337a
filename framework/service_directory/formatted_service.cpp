/*
 * Fetches a URI template from the service directory and fills it with the values the host has set.
 * The host names a service and runs Call(), whose _PreCall step collects the directory ids;
 * GetUnFormattedUri then picks one of the returned entries, and GetFormattedUri turns it into the
 * finished address. A preset URI takes the place of the directory's answer, so GetFormattedUri
 * does not look at the entries then. The setters only store values, and the finished text is built
 * in tmpStr.
 */
#include <string>

#include "ZUKR_ServiceDirectory.h"
#include "framework/credentials/md5_hash.h"
#include "framework/text/error_codes.h"
#include "framework/text/text_conversion.h"

namespace {

bool HasText(const ZUKRText& text) { return text && !text->empty(); }

// The fallback is static because a reference is returned: a local string would be gone before the
// caller could read it.
const ZUKRString& TextOrEmpty(const ZUKRText& text) {
  static const ZUKRString kEmpty;
  return text ? *text : kEmpty;
}

// The size test comes first because the subtraction is unsigned and would wrap around for an end
// longer than the text. An empty end matches every text, so the caller checks the suffix with
// HasText before asking.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first occurrence only; an empty value removes the placeholder.
void ReplaceFirst(std::string& text, const char* placeholder, const std::string& value) {
  const std::string name(placeholder);
  const auto at = text.find(name);
  if (at != std::string::npos) text.replace(at, name.size(), value);
}

// The lower-case hexadecimal MD5 digest of the user id, after "&userId=". Nothing at
// all when no MD5 implementation can be had; the digits are left out when a later
// step fails (each failing step is logged by CMd5Hash).
void AppendUserIdDigest(std::string& text, const std::string& userId) {
  std::string hex;
  if (zukr::Md5Hex(userId, zukr::Md5Steps::kAll, hex)) text += "&userId=" + hex;
}

}  // namespace

namespace ZUKR_ServiceDirectory {

// service, suffix and presetUri are not in this list; the code tests them with HasText before it
// uses them.
CGetFormattedService::CGetFormattedService()
    : prod1(ZUKRString()),
      prod2(ZUKRString()),
      prod3(ZUKRString()),
      productcode(ZUKRString()),
      product(ZUKRString()),
      source(ZUKRString()),
      lang(ZUKRString()),
      country(ZUKRString()),
      variant(ZUKRString()),
      version(ZUKRString()),
      query(ZUKRString()),
      cshid(ZUKRString()),
      customerNo(ZUKRString()),
      userId(ZUKRString()) {}

CGetFormattedService::CGetFormattedService(const CGetFormattedService& other) = default;
CGetFormattedService& CGetFormattedService::operator=(const CGetFormattedService& other) = default;
CGetFormattedService::~CGetFormattedService() = default;

bool CGetFormattedService::SetService(const char* name) { return _AssignMember(service, name); }
bool CGetFormattedService::SetSuffix(const char* value) { return _AssignMember(suffix, value); }
bool CGetFormattedService::SetPresetUri(const char* uri) { return _AssignMember(presetUri, uri); }
bool CGetFormattedService::SetProd1(const char* value) { return _AssignMember(prod1, value); }
bool CGetFormattedService::SetProd2(const char* value) { return _AssignMember(prod2, value); }
bool CGetFormattedService::SetProd3(const char* value) { return _AssignMember(prod3, value); }
bool CGetFormattedService::SetProductcode(const char* value) { return _AssignMember(productcode, value); }
bool CGetFormattedService::SetProduct(const char* value) { return _AssignMember(product, value); }
bool CGetFormattedService::SetSource(const char* value) { return _AssignMember(source, value); }
bool CGetFormattedService::SetLang(const char* value) { return _AssignMember(lang, value); }
bool CGetFormattedService::SetCountry(const char* value) { return _AssignMember(country, value); }
bool CGetFormattedService::SetVariant(const char* value) { return _AssignMember(variant, value); }
bool CGetFormattedService::SetVersion(const char* value) { return _AssignMember(version, value); }
bool CGetFormattedService::SetQuery(const char* value) { return _AssignMember(query, value); }
bool CGetFormattedService::SetCshid(const char* value) { return _AssignMember(cshid, value); }
bool CGetFormattedService::SetCustomerNo(const char* value) { return _AssignMember(customerNo, value); }
bool CGetFormattedService::SetUserId(const char* value) { return _AssignMember(userId, value); }

// agreementSet keeps "set to false" apart from "never set": the first adds "&agreement=false" to a
// product link, the second adds nothing.
bool CGetFormattedService::SetAgreement(bool value) {
  agreement = value;
  agreementSet = true;
  return true;
}

bool CGetFormattedService::SetChatbot(bool value) {
  chatbot = value;
  return true;
}

// Every call adds the ids again: a second Call() asks for each of them twice.
int CGetFormattedService::_PreCall() {
  // Without a service no id can be built, so the call ends with 994 before anything is added to
  // the request.
  if (!HasText(service)) return zukr::kMissingInput1;
  AddService(("FormatEndpoint." + *service).c_str());
  // The general id is asked for as well as the specific one. Service "Support" with suffix "X"
  // requests "FormatEndpoint.Support" and "FormatEndpoint.Support.X".
  if (HasText(suffix)) AddService(("FormatEndpoint." + *service + "." + *suffix).c_str());
  return ZUKServiceDirectoryBase::_PreCall();
}

const char* CGetFormattedService::GetUnFormattedUri() {
  if (!entries || entries->empty()) return nullptr;
  const std::vector<ServiceEntry>& list = *entries;
  const std::string* chosen = &list[0].uri;
  // The entry order is not relied on when a suffix is set: if the first id ends with the suffix,
  // the first entry is the specific one and is kept, otherwise the second is taken. Without a
  // suffix the second of several entries wins, and a single entry is used whatever its id.
  if (list.size() >= 2 && !(HasText(suffix) && EndsWith(zukr::WideToAnsi(list[0].id), *suffix))) chosen = &list[1].uri;
  return _TmpText(*chosen);
}

const char* CGetFormattedService::GetFormattedUri() {
  if (HasText(presetUri)) {
    // Works on a copy, so the placeholders in presetUri are still there for the next call.
    tmpStr.emplace() = *presetUri;
  } else if (!GetUnFormattedUri()) {
    return nullptr;
  }
  std::string& text = tmpStr.emplace();
  if (text.empty()) return nullptr;

  // Must be noted before the replacement loop, which removes "(#product)" from the text; tested
  // later, it would no longer be found.
  const bool productLink = text.find("(#product)") != std::string::npos;
  // The currency sign stands for "&" in the stored templates; values set by the host
  // are put in afterwards and keep theirs.
  for (char& ch : text)
    if (static_cast<unsigned char>(ch) == 0xA4) ch = '&';

  // Pairs each placeholder with the member that fills it, so a new placeholder needs only a row
  // here and its member.
  static const struct {
    const char* name;
    ZUKRText CGetFormattedService::*field;
  } kPlaceholders[] = {
      {"(#prod1)", &CGetFormattedService::prod1},     {"(#prod2)", &CGetFormattedService::prod2},
      {"(#prod3)", &CGetFormattedService::prod3},     {"(#productcode)", &CGetFormattedService::productcode},
      {"(#product)", &CGetFormattedService::product}, {"(#source)", &CGetFormattedService::source},
      {"(#lang)", &CGetFormattedService::lang},       {"(#country)", &CGetFormattedService::country},
      {"(#variant)", &CGetFormattedService::variant}, {"(#version)", &CGetFormattedService::version},
      {"(#query)", &CGetFormattedService::query},     {"(#cshid)", &CGetFormattedService::cshid},
  };
  for (const auto& placeholder : kPlaceholders)
    ReplaceFirst(text, placeholder.name, TextOrEmpty(this->*placeholder.field));

  // For a template "x?p=(#product)" with product "A1", agreement set to false, customer number
  // "77" and no user id, the result is "x?p=A1&agreement=false&customerNo=77".
  if (productLink) {
    // A chatbot link carries neither the agreement nor the user id digest, even when both have
    // been set.
    if (chatbot) {
      if (service && *service == "Support") text += "&chatbot=true";
      if (HasText(customerNo)) text += "&customerNo=" + *customerNo;
    } else {
      if (agreementSet) text += agreement ? "&agreement=true" : "&agreement=false";
      if (HasText(customerNo)) text += "&customerNo=" + *customerNo;
      if (HasText(userId)) AppendUserIdDigest(text, *userId);
    }
  }
  // The pointer leads into tmpStr, so the host must copy the text before it calls this method
  // again.
  return text.c_str();
}

}  // namespace ZUKR_ServiceDirectory
