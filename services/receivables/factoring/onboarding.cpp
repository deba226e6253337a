// Onboarding: starting the company's registration and sending its details; each answers with
// a link where the user goes on, or says that the company is registered already (409).
#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/factoring/factoring_base.h"

namespace ZUKR_Factoring {

class CStartOnboardingCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("Onboarding/StartOnboarding"); }
};

class CContinueOnboardingCmd : public JsonCommand {
 public:
  utility::string_t GetPath() const override { return U("Onboarding/ContinueOnboarding"); }
  // Every key always; BirthPlace has none in the service's body, and a key of our own
  // choosing could make the service refuse the whole request.
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    const std::pair<const char*, const utility::string_t*> keys[] = {
        {"CountryCode", &CountryCode},
        {"BankAccount1", &BankAccount1},
        {"BankAccount2", &BankAccount2},
        {"Ssn", &ContactSSN},
        {"FirstName", &FirstName},
        {"LastName", &LastName},
        {"Email", &Email},
        {"Phone", &Phone},
    };
    for (const auto& key : keys) body[key.first] = web::json::value::string(*key.second);
    return body;
  }

  utility::string_t CountryCode;
  utility::string_t BankAccount1;
  utility::string_t BankAccount2;
  utility::string_t ContactSSN;
  utility::string_t BirthPlace;
  utility::string_t FirstName;
  utility::string_t LastName;
  utility::string_t Email;
  utility::string_t Phone;
};

}  // namespace ZUKR_Factoring

namespace zukr {
namespace factoring {
namespace {

// 200 and 202 carry the link; 409 says the company is registered already.
int OnboardingCall(ZUKR_Factoring::ZUKRFactoringBase& operation, const char* className, const JsonCommand& command,
                   bool& alreadyOnboarded, ZUKROwned<std::wstring>& link) {
  alreadyOnboarded = false;
  link.reset();
  return Access::Call(operation, className, command, Access::ByCall(command, RestMethod::Post, "Call(Post)"),
                      {200, 202, 409}, [&](const AnswerCourse& course, int status) {
                        if (status == 409) {
                          alreadyOnboarded = true;
                          return 0;
                        }
                        return course.ParseSuccess([&link](const web::json::value& body) {
                          link = ZUKROwned<std::wstring>(WideToWchar(ReadJsonString(body, U("url"))));
                        });
                      });
}

}  // namespace
}  // namespace factoring
}  // namespace zukr

namespace ZUKR_Factoring {

using zukr::factoring::OnboardingCall;

namespace {
const wchar_t* LinkOf(const ZUKROwned<std::wstring>& link) { return link ? link->c_str() : L""; }
}  // namespace

// ---- CStartOnboarding ---------------------------------------------------------------

CStartOnboarding::CStartOnboarding() : command(CStartOnboardingCmd()) {}
CStartOnboarding::CStartOnboarding(const CStartOnboarding& other) = default;
CStartOnboarding& CStartOnboarding::operator=(const CStartOnboarding& other) = default;
CStartOnboarding::~CStartOnboarding() = default;

const wchar_t* CStartOnboarding::URL() const { return LinkOf(result); }
bool CStartOnboarding::AlreadyOnboarded() const { return alreadyOnboarded; }

int CStartOnboarding::_Call() { return OnboardingCall(*this, "CStartOnboarding", *command, alreadyOnboarded, result); }

// ---- CContinueOnboarding ------------------------------------------------------------

CContinueOnboarding::CContinueOnboarding() : command(CContinueOnboardingCmd()) {}
CContinueOnboarding::CContinueOnboarding(const CContinueOnboarding& other) = default;
CContinueOnboarding& CContinueOnboarding::operator=(const CContinueOnboarding& other) = default;
CContinueOnboarding::~CContinueOnboarding() = default;

void CContinueOnboarding::CountryCode(const wchar_t* value) { command->CountryCode = zukr::WcharToWide(value); }
void CContinueOnboarding::BankAccount1(const wchar_t* value) { command->BankAccount1 = zukr::WcharToWide(value); }
void CContinueOnboarding::BankAccount2(const wchar_t* value) { command->BankAccount2 = zukr::WcharToWide(value); }
void CContinueOnboarding::ContactSSN(const wchar_t* value) { command->ContactSSN = zukr::WcharToWide(value); }
void CContinueOnboarding::BirthPlace(const wchar_t* value) { command->BirthPlace = zukr::WcharToWide(value); }
void CContinueOnboarding::FirstName(const wchar_t* value) { command->FirstName = zukr::WcharToWide(value); }
void CContinueOnboarding::LastName(const wchar_t* value) { command->LastName = zukr::WcharToWide(value); }
void CContinueOnboarding::Email(const wchar_t* value) { command->Email = zukr::WcharToWide(value); }
void CContinueOnboarding::Phone(const wchar_t* value) { command->Phone = zukr::WcharToWide(value); }

const wchar_t* CContinueOnboarding::URL() const { return LinkOf(result); }
bool CContinueOnboarding::AlreadyOnboarded() const { return alreadyOnboarded; }

int CContinueOnboarding::_Call() {
  return OnboardingCall(*this, "CContinueOnboarding", *command, alreadyOnboarded, result);
}

}  // namespace ZUKR_Factoring
