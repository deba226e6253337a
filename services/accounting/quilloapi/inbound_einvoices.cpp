// Inbound e-invoices: the list of their sequence numbers, and one of them as a ZIP file.
#include <cpprest/json.h>

#include <exception>
#include <stdexcept>
#include <vector>

#include "ZUKR_QuilloApi.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/response_file.h"
#include "framework/http/rest_client.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"
#include "framework/settings/settings.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"
#include "services/accounting/quilloapi/api_access.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;

namespace {

// A negative number means no choice and leaves the query out, while 0 is a number like the others:
// -1 gives "tavrix/inbound", 0 gives "tavrix/inbound?sequenceNumber=0".
class CGetTavrixInboundListCmd : public JsonGetCommand {
 public:
  explicit CGetTavrixInboundListCmd(long long sequenceNumber) : sequenceNumber_(sequenceNumber) {}
  utility::string_t GetPath() const override {
    utility::string_t path = U("tavrix/inbound");
    if (sequenceNumber_ >= 0)
      path += U("?sequenceNumber=") + utility::conversions::to_string_t(std::to_string(sequenceNumber_));
    return path;
  }

 private:
  long long sequenceNumber_;
};

class CGetTavrixInboundCmd : public JsonGetCommand {
 public:
  explicit CGetTavrixInboundCmd(long long sequenceNumber) : sequenceNumber_(sequenceNumber) {}
  utility::string_t GetPath() const override {
    return U("tavrix/inbound/") + utility::conversions::to_string_t(std::to_string(sequenceNumber_));
  }

 private:
  long long sequenceNumber_;
};

// A sequence number: the whole part of a JSON number, 0 for anything else. A number that
// does not fit 64 bits makes the answer unreadable.
long long SequenceNumberOf(const web::json::value& element) {
  // A number written as a JSON string counts as "anything else" too, so "12" in quotes becomes 0.
  if (!element.is_number()) return 0;
  const web::json::number& number = element.as_number();
  // Whole numbers are taken without a detour over double, which would round those above 2^53. An
  // integral value that fails this test can only be an unsigned one above 2^63-1, which the next
  // line refuses.
  if (number.is_int64()) return number.to_int64();
  if (number.is_integral()) throw std::out_of_range("Sequence number beyond 64 bits");
  const double value = number.to_double();
  // The range is checked before the cast because casting a double outside it is undefined
  // behaviour. The upper bound is excluded since 2^63 itself is one more than long long can hold.
  // The cast then cuts towards zero: 7.9 gives 7 and -7.9 gives -7.
  if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))  // [-2^63, 2^63), NaN out
    throw std::out_of_range("Sequence number beyond 64 bits");
  return static_cast<long long>(value);
}

// Entries keep their positions, because an unusable one becomes 0 instead of being dropped: [5,
// "x", 7] gives 5, 0, 7. A body that is no array gives an empty list, not an error.
std::vector<long long> ReadSequenceNumbers(const web::json::value& body) {
  std::vector<long long> numbers;
  if (!body.is_array()) return numbers;
  numbers.reserve(body.as_array().size());
  for (const web::json::value& element : body.as_array()) numbers.push_back(SequenceNumberOf(element));
  return numbers;
}

}  // namespace

// ---- CGetTavrixInboundList -----------------------------------------------

CGetTavrixInboundList::CGetTavrixInboundList() = default;
CGetTavrixInboundList::CGetTavrixInboundList(const CGetTavrixInboundList& other) = default;
CGetTavrixInboundList& CGetTavrixInboundList::operator=(const CGetTavrixInboundList& other) = default;
CGetTavrixInboundList::~CGetTavrixInboundList() = default;

bool CGetTavrixInboundList::SetSequenceNumber(long long number) {
  sequenceNumber = number;
  return true;
}

unsigned int CGetTavrixInboundList::GetNumberOfItems() { return zukr::EntryCount(items.get()); }

// A result of 0 can mean that there is no such entry or that the entry was no number, so callers
// should take the bound from GetNumberOfItems.
long long CGetTavrixInboundList::GetItem(unsigned int i) {
  const long long* item = zukr::EntryAt(items.get(), i);
  return item ? *item : 0;
}

// The new list is read completely before it is assigned to items, so a number that makes
// SequenceNumberOf throw never leaves half a list behind.
int CGetTavrixInboundList::_Call() {
  return Access::Exchange(
      *this, "CGetTavrixInboundList", CGetTavrixInboundListCmd(sequenceNumber), RestMethod::Get,
      [this] { items.reset(); },
      [this](const web::json::value& body) { items = ZUKROwned<std::vector<long long>>(ReadSequenceNumbers(body)); });
}

// ---- CGetTavrixInbound ---------------------------------------------------

CGetTavrixInbound::CGetTavrixInbound() = default;
CGetTavrixInbound::CGetTavrixInbound(const CGetTavrixInbound& other) = default;
CGetTavrixInbound& CGetTavrixInbound::operator=(const CGetTavrixInbound& other) = default;
CGetTavrixInbound::~CGetTavrixInbound() = default;

bool CGetTavrixInbound::SetSequenceNumber(long long number) {
  sequenceNumber = number;
  return true;
}

bool CGetTavrixInbound::SetFolderPath(const char* folder) { return _AssignMember(folderPath, folder); }

// Gives the bare name without the folder, and an empty string before a name was made. The pointer
// belongs to tmpStr and holds only until tmpStr is filled again. The name is set before the
// request, so having one does not prove that the download worked.
const char* CGetTavrixInbound::GetFileName() {
  tmpStr.emplace() = fileName ? *fileName : ZUKRString();
  return tmpStr->c_str();
}

// Each call that passes both checks gets a new name, so repeated downloads into one folder do not
// overwrite each other. A refused call returns before the assignment and keeps the previous name.
// _Call dereferences fileName and therefore depends on this having run.
int CGetTavrixInbound::_PreCall() {
  if (!folderPath || folderPath->empty()) return 993;
  // Without a GUID there is no new name to write under; "<folder>/.zip" would be shared.
  const std::string guid = zukr::NewGuidHex();
  if (guid.empty()) return 996;
  fileName.emplace() = guid + ".zip";
  return ZUKRFjApiBase::_PreCall();
}

int CGetTavrixInbound::_Call() {
  const char* className = "CGetTavrixInbound";
  const CGetTavrixInboundCmd command(sequenceNumber);
  // The body goes to the file as it arrives; an error answer keeps its body for its record.
  zukr::ResponseFile file(zukr::JoinPath(zukr::ToWideString(folderPath), *fileName));
  zukr::HttpResponse answer;
  // The route has to be in place before Send, since the body is written while the answer comes in.
  answer.RouteBody(file.Route());
  int code = Access::Send(*this, className, command, RestMethod::GetZipFile, answer);
  if (code != 0) return code;
  try {
    // Success is reported only after Finish has returned. An exception from it is logged and
    // turned into 898 here, so it does not reach the caller of _Call.
    file.Finish();
    return 0;
  } catch (const std::exception& error) {
    Access::LogUnreadableAnswer(*this, className, "extract_json", error, command.GetPath(), nullptr);
    return 898;
  }
}

}  // namespace ZUKR_QuilloApi
