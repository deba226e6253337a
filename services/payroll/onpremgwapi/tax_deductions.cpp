// Tax-deduction decisions (FOS) for the personal identity numbers the host adds.
#include <cctype>
#include <charconv>
#include <string>
#include <system_error>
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

// A number the gateway sends as a JSON number or as a text: a text's decimal integer at its
// start (blanks skipped, an optional sign), whatever the locale; defaultValue for no number,
// one outside the 32-bit range, null, an absent key and any other kind of value.
int ReadIntOrString(const web::json::value& object, const utility::string_t& key, int defaultValue) {
  const web::json::value* field = FindJsonField(object, key);
  if (!field || field->is_null()) return defaultValue;
  if (field->is_number()) return ReadJsonInt(object, key, defaultValue);
  if (!field->is_string()) return defaultValue;
  const std::string& text = field->as_string();
  const char* at = text.data();
  const char* end = at + text.size();
  while (at < end && std::isspace(static_cast<unsigned char>(*at))) ++at;
  if (at < end && *at == '+' && at + 1 < end && *(at + 1) != '-') ++at;
  int value = 0;
  const std::from_chars_result read = std::from_chars(at, end, value);
  return read.ec == std::errc() ? value : defaultValue;
}

namespace {

struct CFOSDecision {
  enum : int { personnummer, skatteform, skattetabell, procentbeslut, giltigFrom, giltigTom, felkod, felmeddelande };
};
// The numbers are read by ReadIntOrString below; the table gives their place.
constexpr RecordField kCFOSDecision[] = {
    {"personnummer", FieldKind::Text, CFOSDecision::personnummer},
    {"skatteform", FieldKind::Text, CFOSDecision::skatteform},
    {"skattetabell", FieldKind::Int, CFOSDecision::skattetabell},
    {"procentbeslut", FieldKind::Int, CFOSDecision::procentbeslut},
    {"giltig-from", FieldKind::Text, CFOSDecision::giltigFrom},
    {"giltig-tom", FieldKind::Text, CFOSDecision::giltigTom},
    {"felkod", FieldKind::Int, CFOSDecision::felkod},
    {"felmeddelande", FieldKind::Text, CFOSDecision::felmeddelande},
};
static_assert(InMemberOrder(kCFOSDecision), "CFOSDecision");

struct IntOrStringField {
  int member;
  int defaultValue;
};
constexpr IntOrStringField kIntOrStringFields[] = {
    {CFOSDecision::skattetabell, -1}, {CFOSDecision::procentbeslut, -1}, {CFOSDecision::felkod, 0}};

std::vector<Record> ReadDecisions(const web::json::value& body) {
  std::vector<Record> rows;
  if (!body.is_array()) return rows;
  rows.reserve(body.size());
  for (const web::json::value& element : body.as_array()) {
    Record row = ReadRecord(element, kCFOSDecision);
    for (const IntOrStringField& field : kIntOrStringFields)
      row.fields[static_cast<std::size_t>(field.member)] =
          ReadIntOrString(element, kCFOSDecision[field.member].key, field.defaultValue);
    rows.push_back(std::move(row));
  }
  return rows;
}

class CPostGWFOSCommand : public JsonCommand {
 public:
  CPostGWFOSCommand(utility::string_t part1, utility::string_t part2, utility::string_t query,
                    const std::forward_list<std::string>& numbers)
      : part1_(std::move(part1)), part2_(std::move(part2)), query_(std::move(query)), numbers_(numbers) {}
  // Each identifier is one segment, also when empty.
  utility::string_t GetPath() const override {
    return U("/fos/") + EncodePathSegment(part1_) + U("/") + EncodePathSegment(part2_) + U("?") + query_;
  }
  web::json::value GetJsonBody() const override {
    std::vector<web::json::value> list;
    for (const std::string& number : numbers_) list.push_back(web::json::value::string(number));
    web::json::value body = web::json::value::object();
    body[U("personnummer")] = web::json::value::array(std::move(list));
    return body;
  }

 private:
  utility::string_t part1_, part2_, query_;
  const std::forward_list<std::string>& numbers_;
};

}  // namespace
}  // namespace gateway
}  // namespace zukr

namespace ZUKR_OnPremGWApi {

using namespace zukr::gateway;

CGWFOS::CGWFOS(const char* part1, const char* part2) {
  _AssignMember(pathPart1, part1);
  _AssignMember(pathPart2, part2);
}
CGWFOS::CGWFOS(const CGWFOS& other) = default;
CGWFOS& CGWFOS::operator=(const CGWFOS& other) = default;
CGWFOS::~CGWFOS() = default;

int CGWFOS::AddPersonnummer(const char* personnummer) {
  personnummerList.push_front(zukr::AnsiToWide(personnummer));
  return 0;
}

unsigned int CGWFOS::GetNumberOfEmployees() { return Access::RowCount(decisions.get()); }
const char* CGWFOS::GetPersonnummer(unsigned int i) {
  return Access::RowText(*this, decisions.get(), i, CFOSDecision::personnummer);
}
const char* CGWFOS::GetSkatteform(unsigned int i) {
  return Access::RowText(*this, decisions.get(), i, CFOSDecision::skatteform);
}
int CGWFOS::GetSkattetabell(unsigned int i) {
  return Access::RowInt(decisions.get(), i, CFOSDecision::skattetabell, 0);
}
int CGWFOS::GetProcentbeslut(unsigned int i) {
  return Access::RowInt(decisions.get(), i, CFOSDecision::procentbeslut, -1);
}
const char* CGWFOS::GetGiltigFrom(unsigned int i) {
  return Access::RowText(*this, decisions.get(), i, CFOSDecision::giltigFrom);
}
const char* CGWFOS::GetGiltigTom(unsigned int i) {
  return Access::RowText(*this, decisions.get(), i, CFOSDecision::giltigTom);
}
// True before any answer: no decision is known yet.
bool CGWFOS::HasError(unsigned int i) {
  return decisions ? Access::RowInt(decisions.get(), i, CFOSDecision::felkod, 0) != 0 : true;
}
int CGWFOS::GetFelkod(unsigned int i) { return Access::RowInt(decisions.get(), i, CFOSDecision::felkod, 0); }
const char* CGWFOS::GetFelmeddelande(unsigned int i) {
  return Access::RowText(*this, decisions.get(), i, CFOSDecision::felmeddelande);
}

int CGWFOS::_PreCall() { return personnummerList.empty() ? 994 : ZUKRGwApiBase::_PreCall(); }
int CGWFOS::_CreateClient() { return Access::CreateXmlClient(*this); }

int CGWFOS::_Call() {
  CPostGWFOSCommand command(zukr::ToWideString(pathPart1), zukr::ToWideString(pathPart2), CustomerIdQuery(customerId),
                            personnummerList);
  return Access::Exchange(*this, "ZUKR_OnPremGWApi::CGWFOS:_Call()", RestMethod::Post, "Call(Post)", command,
                          [this](const zukr::AnswerCourse& course) {
                            web::json::value body;
                            if (!Access::ReadUploadAnswer(*this, course, body)) return 898;
                            decisions = ZUKROwned<std::vector<zukr::Record>>(ReadDecisions(body));
                            return 0;
                          });
}

}  // namespace ZUKR_OnPremGWApi
