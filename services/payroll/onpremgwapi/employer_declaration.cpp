// Employer declarations (AGI): the upload of the XML document, its validation report and
// the link for two identifiers.
#include <cmath>
#include <string>
#include <vector>

#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"
#include "services/payroll/onpremgwapi/gateway_base.h"

namespace zukr {
namespace gateway {

// ReadValidation fills this and CGetAGIValidation keeps it in validation. It sits outside the
// unnamed namespace because a class declared in the header has a member of this type.
struct CAGIValidationResult {
  std::string resultText;  // the whole answer as JSON text
  std::string status;
  // One flat list in a fixed order: valideringsfel, then the kontrollfel of the periods, then
  // bearbetningsfel. GetValidationError indexes it, so callers see this order.
  std::vector<std::string> errorTexts;
};

namespace {

struct CAGILinkResult {
  enum : int { link, tillstand, meddelande };
};
constexpr RecordField kCAGILinkResult[] = {
    {"link", FieldKind::Text, CAGILinkResult::link},
    {"tillstand", FieldKind::Text, CAGILinkResult::tillstand},
    {"meddelande", FieldKind::Text, CAGILinkResult::meddelande},
};
// The enumerators serve as member numbers in Access::LinkText, so a row moved without the enum
// must fail the build; otherwise a getter would return its neighbour's text.
static_assert(InMemberOrder(kCAGILinkResult), "CAGILinkResult");

// The document goes out as its UTF-8 bytes; the gateway reads it as XML.
class CPostAGICommand : public JsonCommand {
 public:
  CPostAGICommand(utility::string_t xml, utility::string_t query) : xml_(std::move(xml)), query_(std::move(query)) {}
  web::json::value GetJsonBody() const override { return web::json::value::null(); }
  utility::string_t GetPath() const override { return U("/agi?") + query_; }
  bool HasRawBody() const override { return true; }
  std::string GetRawBody() const override { return xml_; }

 private:
  utility::string_t xml_;
  utility::string_t query_;
};

class CAGIValidationCommand : public JsonGetCommand {
 public:
  CAGIValidationCommand(long long receipt, utility::string_t query) : receipt_(receipt), query_(std::move(query)) {}
  // A long long prints as digits with at most a minus sign, so this segment needs no encoding,
  // unlike the identifiers of CAGILinkCommand.
  utility::string_t GetPath() const override { return U("agi/") + std::to_string(receipt_) + U("?") + query_; }

 private:
  long long receipt_;
  utility::string_t query_;
};

class CAGILinkCommand : public JsonGetCommand {
 public:
  CAGILinkCommand(utility::string_t part1, utility::string_t part2, utility::string_t query)
      : part1_(std::move(part1)), part2_(std::move(part2)), query_(std::move(query)) {}
  // Each identifier is one segment: neither can reach another resource of the gateway.
  utility::string_t GetPath() const override {
    return U("/agi/") + EncodePathSegment(part1_) + U("/") + EncodePathSegment(part2_) + U("?") + query_;
  }

 private:
  utility::string_t part1_, part2_, query_;
};

// "inlamningId" as a JSON number: integral as it is, a fraction cut toward zero; a number
// that no 64-bit integer holds, or any other value, gives 0.
long long ReadReceipt(const web::json::value& body) {
  const web::json::value* field = FindJsonField(body, U("inlamningId"));
  if (!field || !field->is_number()) return 0;
  const web::json::number& number = field->as_number();
  // Numbers parsed as integers stay out of double, which holds every whole number exactly only up
  // to 2^53; a larger receipt could otherwise be rounded.
  if (number.is_int64()) return number.to_int64();
  if (number.is_integral()) return 0;  // beyond the signed 64-bit range
  // A number written with a fraction or an exponent arrives here: 1234.9 gives 1234, -1234.9 gives
  // -1234 and 1e3 gives 1000.
  const double value = std::trunc(field->as_double());
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // The upper bound is exclusive because 2^63 is one more than the largest long long, while -2^63
  // is the smallest. Casting a double outside that range is undefined behaviour, so the test
  // precedes the cast.
  return value >= -kLimit && value < kLimit ? static_cast<long long>(value) : 0;
}

// Appends one text per array element, so the count of texts equals the count of reported errors. A
// value that is not an array adds nothing.
void AddErrorTexts(const web::json::value& list, std::vector<std::string>& texts) {
  if (!list.is_array()) return;
  for (const web::json::value& element : list.as_array()) texts.push_back(ReadJsonString(element, U("felmeddelande")));
}

CAGIValidationResult ReadValidation(const web::json::value& body) {
  CAGIValidationResult result;
  result.resultText = body.serialize();
  result.status = ReadJsonString(body, U("status"));
  const web::json::value& report = JsonFieldOrNull(body, U("kontrollrapport"));
  AddErrorTexts(JsonFieldOrNull(report, U("valideringsfel")), result.errorTexts);
  const web::json::value& periods = JsonFieldOrNull(report, U("redovisningsperioder"));
  if (periods.is_array()) {
    // Control errors sit two arrays deep. With two periods, the first holding entries with one and
    // two kontrollfel and the second without a perioder array, three texts are added.
    for (const web::json::value& period : periods.as_array()) {
      const web::json::value& inner = JsonFieldOrNull(period, U("perioder"));
      if (!inner.is_array()) continue;
      for (const web::json::value& entry : inner.as_array())
        AddErrorTexts(JsonFieldOrNull(entry, U("kontrollfel")), result.errorTexts);
    }
  }
  AddErrorTexts(JsonFieldOrNull(report, U("bearbetningsfel")), result.errorTexts);
  return result;
}

}  // namespace

const char* Access::LinkText(ZUKR_OnPremGWApi::CGetAGILink& operation, int member) {
  const std::string* text = RecordText(operation.linkResult.get(), member);
  return operation._TmpText(text ? *text : std::string());
}

}  // namespace gateway
}  // namespace zukr

namespace ZUKR_OnPremGWApi {

using namespace zukr::gateway;

// ---- CUploadAGI ------------------------------------------------------------------

CUploadAGI::CUploadAGI(const char* xmlText) { _AssignMember(xml, xmlText); }
CUploadAGI::CUploadAGI(const CUploadAGI& other) = default;
CUploadAGI& CUploadAGI::operator=(const CUploadAGI& other) = default;
CUploadAGI::~CUploadAGI() = default;

// A 0 means either that no receipt has been stored or that a JSON answer held no usable
// inlamningId; in the second case _Call itself still returns 0.
long long CUploadAGI::GetReceipt() { return receipt ? *receipt : 0; }

// An empty document ends with 994 before the credentials are checked or a client is built.
int CUploadAGI::_PreCall() { return _LengthMember(xml) == 0 ? 994 : ZUKRGwApiBase::_PreCall(); }
// Replaces the client step inside ZUKRGwApiBase::_PreCall, so the XML content type is set before
// _Call sends.
int CUploadAGI::_CreateClient() { return Access::CreateXmlClient(*this); }

int CUploadAGI::_Call() {
  CPostAGICommand command(zukr::ToWideString(xml), CustomerIdQuery(customerId));
  // Exchange runs the lambda only for a success status and before it returns, so the captured this
  // stays valid; the lambda's value becomes the result of the call.
  return Access::Exchange(*this, "ZUKR_OnPremGWApi::CUploadAGI:_Call()", RestMethod::Post, "Call(Post)", command,
                          [this](const zukr::AnswerCourse& course) {
                            web::json::value body;
                            if (!Access::ReadUploadAnswer(*this, course, body)) return 898;
                            receipt = ZUKROwned<long long>(ReadReceipt(body));
                            return 0;
                          });
}

// ---- CGetAGIValidation -----------------------------------------------------------

CGetAGIValidation::CGetAGIValidation(long long receipt) : inlamningId(receipt) {}
// The copy operations and the destructor are generated here, where CAGIValidationResult, the type
// validation holds, is complete.
CGetAGIValidation::CGetAGIValidation(const CGetAGIValidation& other) = default;
CGetAGIValidation& CGetAGIValidation::operator=(const CGetAGIValidation& other) = default;
CGetAGIValidation::~CGetAGIValidation() = default;

const char* CGetAGIValidation::GetStatus() { return _TmpText(validation ? validation->status : std::string()); }
const char* CGetAGIValidation::GetResult() { return _TmpText(validation ? validation->resultText : std::string()); }
unsigned int CGetAGIValidation::GetNumberOfValidationErrors() {
  return validation ? static_cast<unsigned int>(validation->errorTexts.size()) : 0u;
}
// Without a validation, or with i past the end, there is no entry and _TmpText receives null,
// whereas GetStatus and GetResult pass an empty string when there is no validation.
const char* CGetAGIValidation::GetValidationError(unsigned int i) {
  return _TmpText(zukr::EntryAt(validation ? &validation->errorTexts : nullptr, i));
}

int CGetAGIValidation::_Call() {
  CAGIValidationCommand command(inlamningId, CustomerIdQuery(customerId));
  return Access::Exchange(*this, "ZUKR_OnPremGWApi::CGetAGIValidation::_Call()", RestMethod::Get, "Call(Get)", command,
                          [this](const zukr::AnswerCourse& course) {
                            // Cleared before parsing, so a success answer that cannot be parsed
                            // leaves no result instead of the one from the previous call.
                            validation.reset();
                            return course.ParseSuccess([this](const web::json::value& body) {
                              validation = ZUKROwned<CAGIValidationResult>(ReadValidation(body));
                            });
                          });
}

// ---- CGetAGILink -----------------------------------------------------------------

CGetAGILink::CGetAGILink(const char* part1, const char* part2) {
  _AssignMember(pathPart1, part1);
  _AssignMember(pathPart2, part2);
}
CGetAGILink::CGetAGILink(const CGetAGILink& other) = default;
CGetAGILink& CGetAGILink::operator=(const CGetAGILink& other) = default;
CGetAGILink::~CGetAGILink() = default;

const char* CGetAGILink::GetLink() { return Access::LinkText(*this, CAGILinkResult::link); }
const char* CGetAGILink::GetState() { return Access::LinkText(*this, CAGILinkResult::tillstand); }
const char* CGetAGILink::GetMsg() { return Access::LinkText(*this, CAGILinkResult::meddelande); }

int CGetAGILink::_PreCall() {
  // Both identifiers are required: an empty one would leave an empty segment in the path, as in
  // /agi//B, and so name a different resource.
  if (_LengthMember(pathPart1) == 0 || _LengthMember(pathPart2) == 0) return 994;
  return ZUKRGwApiBase::_PreCall();
}

int CGetAGILink::_Call() {
  CAGILinkCommand command(zukr::ToWideString(pathPart1), zukr::ToWideString(pathPart2), CustomerIdQuery(customerId));
  return Access::Exchange(*this, "ZUKR_OnPremGWApi::CGetAGILink::_Call()", RestMethod::Get, "Call(Get)", command,
                          [this](const zukr::AnswerCourse& course) {
                            // The old record goes first, so GetLink, GetState and GetMsg give
                            // empty texts when this answer cannot be parsed.
                            linkResult.reset();
                            return course.ParseSuccess([this](const web::json::value& body) {
                              linkResult = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kCAGILinkResult));
                            });
                          });
}

}  // namespace ZUKR_OnPremGWApi
