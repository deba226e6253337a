// Car benefit: the service's ping, new-car prices for a car type and a brand or year, and
// the benefit values of the calculation bases the host fills in.
#include <climits>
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

// One calculation base. A value is sent only when set: a text while it is not null, a
// number while it is not INT_MIN; the environmental-car flag always.
struct CGWBilformansvardeBerakningsunderlag {
  enum : int { modellkod, pastallningsdatum, kTexts };
  enum : int {
    beraknatNybilspris,
    tillverkningsar,
    fordonsskatt,
    beskattningsar,
    extrautrustning,
    antalMilTjanstekorningPerAr,
    kNumbers
  };
  ZUKRText texts[kTexts];
  int numbers[kNumbers] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
  bool miljobilsreducering = false;
};

namespace {

using Underlag = CGWBilformansvardeBerakningsunderlag;

enum class UnderlagKind { Text, Number };
struct UnderlagField {
  const char* key;
  UnderlagKind kind;
  int index;
};
// The body's keys in the order they are sent.
constexpr UnderlagField kUnderlagFields[] = {
    {"modellkod", UnderlagKind::Text, Underlag::modellkod},
    {"beraknatNybilspris", UnderlagKind::Number, Underlag::beraknatNybilspris},
    {"tillverkningsar", UnderlagKind::Number, Underlag::tillverkningsar},
    {"forstaPastallningsdatum", UnderlagKind::Text, Underlag::pastallningsdatum},
    {"fordonsskatt", UnderlagKind::Number, Underlag::fordonsskatt},
    {"beskattningsar", UnderlagKind::Number, Underlag::beskattningsar},
    {"extrautrustning", UnderlagKind::Number, Underlag::extrautrustning},
    {"antalMilTjanstekorningPerAr", UnderlagKind::Number, Underlag::antalMilTjanstekorningPerAr},
};

web::json::value UnderlagJson(const Underlag& entry) {
  web::json::value object = web::json::value::object();
  for (const UnderlagField& field : kUnderlagFields) {
    if (field.kind == UnderlagKind::Text) {
      const ZUKRText& text = entry.texts[field.index];
      if (text) object[field.key] = web::json::value::string(ToWideString(text));
    } else if (entry.numbers[field.index] != INT_MIN) {
      object[field.key] = web::json::value::number(entry.numbers[field.index]);
    }
  }
  object[U("miljobilsreducering")] = web::json::value::boolean(entry.miljobilsreducering);
  return object;
}

// 0 when the base can be sent: a model code set (empty too) needs a non-empty code, a model
// year or a new-car price; without one both the year and the price.
int CheckUnderlag(const Underlag& entry) {
  const bool year = entry.numbers[Underlag::tillverkningsar] > 0;
  const bool price = entry.numbers[Underlag::beraknatNybilspris] > 0;
  const ZUKRText& code = entry.texts[Underlag::modellkod];
  if (code) return !code->empty() || year || price ? 0 : 994;
  return year && price ? 0 : 993;
}

struct CBilmodell {
  enum : int {
    modellkod,
    modell,
    nybilspris,
    tillverkningsar,
    bilmarke,
    biltyp,
    formansgrundandepris,
    justering,
    message
  };
};
constexpr RecordField kCBilmodell[] = {
    {"modellkod", FieldKind::Text, CBilmodell::modellkod},
    {"modell", FieldKind::Text, CBilmodell::modell},
    {"nybilspris", FieldKind::Int, CBilmodell::nybilspris},
    {"tillverkningsar", FieldKind::Int, CBilmodell::tillverkningsar},
    {"bilmarke", FieldKind::Text, CBilmodell::bilmarke},
    {"biltyp", FieldKind::Text, CBilmodell::biltyp},
    {"formansgrundandepris", FieldKind::Int, CBilmodell::formansgrundandepris},
    {"justering", FieldKind::Int, CBilmodell::justering},
    {"message", FieldKind::Text, CBilmodell::message},
};
static_assert(InMemberOrder(kCBilmodell), "CBilmodell");

// A benefit row with its breakdown (CBilformanSpecifikation) read from "specifikation".
// The row's message and error flag come from no key.
struct CBilformansvarde {
  enum : int {
    arskostnad,
    manadskostnad,
    modellkod,
    fordonsskatt,
    tillverkningsar,
    beskattningsar,
    extrautrustning,
    antalMilTjanstekorningPerAr,
    beraknatNybilspris,
    forstaPastallningsdatum,
    miljobilsreducering,
    bilmarke
  };
};
constexpr const char* kSpec = "specifikation";
constexpr RecordField kCBilformansvarde[] = {
    {"arskostnad", FieldKind::Int, CBilformansvarde::arskostnad},
    {"manadskostnad", FieldKind::Int, CBilformansvarde::manadskostnad},
    {"modellkod", FieldKind::Text, CBilformansvarde::modellkod, kSpec},
    {"fordonsskatt", FieldKind::Int, CBilformansvarde::fordonsskatt, kSpec},
    {"tillverkningsar", FieldKind::Int, CBilformansvarde::tillverkningsar, kSpec},
    {"beskattningsar", FieldKind::Int, CBilformansvarde::beskattningsar, kSpec},
    {"extrautrustning", FieldKind::Int, CBilformansvarde::extrautrustning, kSpec},
    {"antalMilTjanstekorningPerAr", FieldKind::Int, CBilformansvarde::antalMilTjanstekorningPerAr, kSpec},
    {"beraknatNybilspris", FieldKind::Int, CBilformansvarde::beraknatNybilspris, kSpec},
    {"forstaPastallningsdatum", FieldKind::Text, CBilformansvarde::forstaPastallningsdatum, kSpec},
    {"miljobilsreducering", FieldKind::Int, CBilformansvarde::miljobilsreducering, kSpec},
    {"bilmarke", FieldKind::Text, CBilformansvarde::bilmarke, kSpec},
};
static_assert(InMemberOrder(kCBilformansvarde), "CBilformansvarde");

constexpr const char* kBilTypWords[] = {"PERSONBIL", "LATT_LASTBIL", "ALLA"};  // by EBilTyp value

class CGWBilformanPingCommand : public JsonGetCommand {
 public:
  explicit CGWBilformanPingCommand(utility::string_t query) : query_(std::move(query)) {}
  utility::string_t GetPath() const override { return U("/bilforman/ping?") + query_; }

 private:
  utility::string_t query_;
};

class CGWBilformanNybilspriserCommand : public JsonGetCommand {
 public:
  CGWBilformanNybilspriserCommand(utility::string_t query, utility::string_t biltyp, utility::string_t bilmarke,
                                  utility::string_t year)
      : query_(std::move(query)), biltyp_(std::move(biltyp)), bilmarke_(std::move(bilmarke)), year_(std::move(year)) {}
  // The car type is one of three words and the year at most four characters the setters made.
  utility::string_t GetPath() const override {
    return U("/bilforman/Nybilspriser?") + query_ + U("&carType=") + biltyp_ + U("&carBrand=") +
           EncodeQueryValue(bilmarke_) + U("&Year=") + year_;
  }

 private:
  utility::string_t query_, biltyp_, bilmarke_, year_;
};

class CPostGWBilformansvardeCommand : public JsonCommand {
 public:
  CPostGWBilformansvardeCommand(const std::vector<Underlag>& underlag, utility::string_t query)
      : underlag_(underlag), query_(std::move(query)) {}
  utility::string_t GetPath() const override { return U("/bilforman/Berakna?") + query_; }
  web::json::value GetJsonBody() const override {
    std::vector<web::json::value> list;
    list.reserve(underlag_.size());
    for (const Underlag& entry : underlag_) list.push_back(UnderlagJson(entry));
    web::json::value body = web::json::value::object();
    body[U("berakningsunderlag")] = web::json::value::array(std::move(list));
    return body;
  }

 private:
  const std::vector<Underlag>& underlag_;
  utility::string_t query_;
};

std::vector<Record> ReadRows(const web::json::value& body, const char* key, const RecordTable& table) {
  return ReadRecords(JsonFieldOrNull(body, key), table);
}

}  // namespace

void Access::SetText(ZUKR_OnPremGWApi::CGWBilformanBeraknaFormansvarde& operation, int field, const char* text) {
  operation._IniBerakningsunderlag();
  if (text) operation._AssignMember(operation.current->texts[field], text);
}
void Access::SetNumber(ZUKR_OnPremGWApi::CGWBilformanBeraknaFormansvarde& operation, int field, int value) {
  operation._IniBerakningsunderlag();
  operation.current->numbers[field] = value;
}

}  // namespace gateway
}  // namespace zukr

namespace ZUKR_OnPremGWApi {

using namespace zukr::gateway;

// ---- CGWBilformanPing ------------------------------------------------------------

CGWBilformanPing::CGWBilformanPing() = default;
CGWBilformanPing::CGWBilformanPing(const CGWBilformanPing& other) = default;
CGWBilformanPing& CGWBilformanPing::operator=(const CGWBilformanPing& other) = default;
CGWBilformanPing::~CGWBilformanPing() = default;

const char* CGWBilformanPing::GetPing() { return _TmpText(ping ? *ping : std::string()); }

int CGWBilformanPing::_Call() {
  CGWBilformanPingCommand command(CustomerIdQuery(customerId));
  return Access::Exchange(*this, "ZUKR_OnPremGWApi::CGWBilformanPing::_Call()", RestMethod::Get, "Call(Get)", command,
                          [this](const zukr::AnswerCourse& course) {
                            ping.reset();
                            return course.ParseSuccess([this](const web::json::value& body) {
                              ping = ZUKROwned<std::string>(zukr::ReadJsonString(body, U("message")));
                            });
                          });
}

// ---- CGWBilformanNybilspriser ----------------------------------------------------

CGWBilformanNybilspriser::CGWBilformanNybilspriser()
    : biltyp(ZUKRString()), bilmarke(ZUKRString()), tillverkningsar(ZUKRString()) {}
CGWBilformanNybilspriser::CGWBilformanNybilspriser(const CGWBilformanNybilspriser& other) = default;
CGWBilformanNybilspriser& CGWBilformanNybilspriser::operator=(const CGWBilformanNybilspriser& other) = default;
CGWBilformanNybilspriser::~CGWBilformanNybilspriser() = default;

void CGWBilformanNybilspriser::SetBiltyp(EBilTyp value) {
  const int index = static_cast<int>(value);
  if (index >= 0 && index < 3) *biltyp = kBilTypWords[index];
}
void CGWBilformanNybilspriser::SetBilmarke(const char* value) {
  if (value) _AssignMember(bilmarke, value);
}
void CGWBilformanNybilspriser::SetTillverkningsar(int year) {
  if (year >= -999 && year <= 9999) *tillverkningsar = std::to_string(year);
}

unsigned int CGWBilformanNybilspriser::GetNumberOfCars() { return Access::RowCount(bilmodeller.get()); }
const char* CGWBilformanNybilspriser::GetModellkod(unsigned int i) {
  return Access::RowText(*this, bilmodeller.get(), i, CBilmodell::modellkod);
}
const char* CGWBilformanNybilspriser::GetModell(unsigned int i) {
  return Access::RowText(*this, bilmodeller.get(), i, CBilmodell::modell);
}
int CGWBilformanNybilspriser::GetNybilspris(unsigned int i) {
  return Access::RowInt(bilmodeller.get(), i, CBilmodell::nybilspris, 0);
}
int CGWBilformanNybilspriser::GetTillverkningsar(unsigned int i) {
  return Access::RowInt(bilmodeller.get(), i, CBilmodell::tillverkningsar, 0);
}
const char* CGWBilformanNybilspriser::GetBilmarke(unsigned int i) {
  return Access::RowText(*this, bilmodeller.get(), i, CBilmodell::bilmarke);
}
EBilTyp CGWBilformanNybilspriser::GetBiltyp(unsigned int i) {
  const std::string* word = zukr::RecordText(zukr::EntryAt(bilmodeller.get(), i), CBilmodell::biltyp);
  for (int value = 0; word && value < 3; ++value)
    if (*word == kBilTypWords[value]) return static_cast<EBilTyp>(value);
  return static_cast<EBilTyp>(-1);
}
int CGWBilformanNybilspriser::GetFormansgrundandepris(unsigned int i) {
  return Access::RowInt(bilmodeller.get(), i, CBilmodell::formansgrundandepris, 0);
}
int CGWBilformanNybilspriser::GetJustering(unsigned int i) {
  return Access::RowInt(bilmodeller.get(), i, CBilmodell::justering, 0);
}
const char* CGWBilformanNybilspriser::Message(unsigned int i) {
  return Access::RowText(*this, bilmodeller.get(), i, CBilmodell::message);
}
bool CGWBilformanNybilspriser::HasError(unsigned int i) {
  if (!bilmodeller) return true;
  const std::string* message = zukr::RecordText(zukr::EntryAt(bilmodeller.get(), i), CBilmodell::message);
  return message && !message->empty();
}

int CGWBilformanNybilspriser::_PreCall() {
  if (biltyp->empty()) return 994;
  if (bilmarke->empty() && tillverkningsar->empty()) return 993;
  return ZUKRGwApiBase::_PreCall();
}

int CGWBilformanNybilspriser::_Call() {
  CGWBilformanNybilspriserCommand command(CustomerIdQuery(customerId), zukr::ToWideString(biltyp),
                                          zukr::ToWideString(bilmarke), zukr::ToWideString(tillverkningsar));
  return Access::Exchange(*this, "ZUKR_OnPremGWApi::CGWBilformanNybilspriser::_Call()", RestMethod::Get, "Call(Get)",
                          command, [this](const zukr::AnswerCourse& course) {
                            bilmodeller.reset();
                            return course.ParseSuccess([this](const web::json::value& body) {
                              bilmodeller =
                                  ZUKROwned<std::vector<zukr::Record>>(ReadRows(body, "bilmodeller", kCBilmodell));
                            });
                          });
}

// ---- CGWBilformanBeraknaFormansvarde ---------------------------------------------

CGWBilformanBeraknaFormansvarde::CGWBilformanBeraknaFormansvarde() : underlag(std::vector<Underlag>()) {}
CGWBilformanBeraknaFormansvarde::CGWBilformanBeraknaFormansvarde(const CGWBilformanBeraknaFormansvarde& other) =
    default;
CGWBilformanBeraknaFormansvarde& CGWBilformanBeraknaFormansvarde::operator=(
    const CGWBilformanBeraknaFormansvarde& other) = default;
CGWBilformanBeraknaFormansvarde::~CGWBilformanBeraknaFormansvarde() = default;

void CGWBilformanBeraknaFormansvarde::_IniBerakningsunderlag() { current.emplace(); }

void CGWBilformanBeraknaFormansvarde::SetModellkod(const char* value) {
  Access::SetText(*this, Underlag::modellkod, value);
}
void CGWBilformanBeraknaFormansvarde::SetBeraknatNybilspris(int value) {
  Access::SetNumber(*this, Underlag::beraknatNybilspris, value);
}
void CGWBilformanBeraknaFormansvarde::SetTillverkningsar(int value) {
  Access::SetNumber(*this, Underlag::tillverkningsar, value);
}
void CGWBilformanBeraknaFormansvarde::SetPastallningsdatum(const char* value) {
  Access::SetText(*this, Underlag::pastallningsdatum, value);
}
void CGWBilformanBeraknaFormansvarde::SetFordonsskatt(int value) {
  Access::SetNumber(*this, Underlag::fordonsskatt, value);
}
void CGWBilformanBeraknaFormansvarde::SetBeskattningsar(int value) {
  Access::SetNumber(*this, Underlag::beskattningsar, value);
}
void CGWBilformanBeraknaFormansvarde::SetExtrautrustning(int value) {
  Access::SetNumber(*this, Underlag::extrautrustning, value);
}
void CGWBilformanBeraknaFormansvarde::SetAntalMilTjanstekorningPerAr(int value) {
  Access::SetNumber(*this, Underlag::antalMilTjanstekorningPerAr, value);
}
void CGWBilformanBeraknaFormansvarde::SetMiljobilsreducering(bool value) {
  _IniBerakningsunderlag();
  current->miljobilsreducering = value;
}

void CGWBilformanBeraknaFormansvarde::AddBerakningsunderlag() {
  if (!current) return;
  underlag->push_back(*current);
  current.reset();
}

unsigned int CGWBilformanBeraknaFormansvarde::GetNumberOfCars() { return Access::RowCount(formansvarden.get()); }

#define ZUKR_BENEFIT_INT(Getter, member)                                        \
  int CGWBilformanBeraknaFormansvarde::Getter(unsigned int i) {                 \
    return Access::RowInt(formansvarden.get(), i, CBilformansvarde::member, 0); \
  }
#define ZUKR_BENEFIT_TEXT(Getter, member)                                            \
  const char* CGWBilformanBeraknaFormansvarde::Getter(unsigned int i) {              \
    return Access::RowText(*this, formansvarden.get(), i, CBilformansvarde::member); \
  }
ZUKR_BENEFIT_INT(GetArskostnad, arskostnad)
ZUKR_BENEFIT_INT(GetManadskostnad, manadskostnad)
ZUKR_BENEFIT_TEXT(GetModellkod, modellkod)
ZUKR_BENEFIT_INT(GetFordonsskatt, fordonsskatt)
ZUKR_BENEFIT_INT(GetTillverkningsar, tillverkningsar)
ZUKR_BENEFIT_INT(GetBeskattningsar, beskattningsar)
ZUKR_BENEFIT_INT(GetExtrautrustning, extrautrustning)
ZUKR_BENEFIT_INT(GetAntalMilTjanstekorningPerAr, antalMilTjanstekorningPerAr)
ZUKR_BENEFIT_INT(GetBeraknatNybilspris, beraknatNybilspris)
ZUKR_BENEFIT_TEXT(GetPastallningsDatum, forstaPastallningsdatum)
ZUKR_BENEFIT_INT(GetMiljobilsreducering, miljobilsreducering)
ZUKR_BENEFIT_TEXT(GetBilmarke, bilmarke)
#undef ZUKR_BENEFIT_INT
#undef ZUKR_BENEFIT_TEXT

// No answer key fills a benefit row's message or error flag.
const char* CGWBilformanBeraknaFormansvarde::Message(unsigned int i) {
  return zukr::EntryAt(formansvarden.get(), i) ? _TmpText(std::string()) : nullptr;
}
bool CGWBilformanBeraknaFormansvarde::HasError(unsigned int) { return !formansvarden; }

int CGWBilformanBeraknaFormansvarde::_PreCall() {
  if (underlag->empty()) return 956;
  for (const Underlag& entry : *underlag) {
    const int code = CheckUnderlag(entry);
    if (code != 0) return code;
  }
  return ZUKRGwApiBase::_PreCall();
}

int CGWBilformanBeraknaFormansvarde::_Call() {
  CPostGWBilformansvardeCommand command(*underlag, CustomerIdQuery(customerId));
  return Access::Exchange(
      *this, "ZUKR_OnPremGWApi::CGWBilformanBeraknaFormansvarde::_Call()", RestMethod::Post, "Call(Post)", command,
      [this](const zukr::AnswerCourse& course) {
        formansvarden.reset();
        return course.ParseSuccess([this](const web::json::value& body) {
          formansvarden = ZUKROwned<std::vector<zukr::Record>>(ReadRows(body, "bilformansvarden", kCBilformansvarde));
        });
      });
}

}  // namespace ZUKR_OnPremGWApi
