// Which customers can receive documents: a list of personal identity numbers, or of
// identity numbers or e-mail addresses, answered with the list of those that can. The
// answer's list is read strictly: a non-text element, or an object under the key, makes
// the answer unreadable rather than a shorter list.
#include <string>
#include <vector>

#include "ZUKR_Kivra.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/kivra/kivra_base.h"

namespace ZUKR_Kivra {

using zukr::kivra::Access;
namespace {

// Two operations post a list of identifiers and read back a list of texts. Identifiers gather in
// the command, _PreCall refuses an empty list, settles whether authorization is used and has the
// base class make the client, and _Call then posts through that client, so _PreCall has to come
// first. The answer lands in result, which the counting and indexing getters read. Both answers
// keep their texts under this one member index, which lets the same helpers serve both classes.
constexpr int kIdentifiers = 0;  // the one member of an answer
// The two answers differ only in their key, so each needs its own table, though both lead to the
// same member.
constexpr zukr::RecordField kSsnsAnswer[] = {{"ssns", zukr::FieldKind::Texts, kIdentifiers}};
constexpr zukr::RecordField kListAnswer[] = {{"list", zukr::FieldKind::Texts, kIdentifiers}};
static_assert(zukr::InMemberOrder(kSsnsAnswer) && zukr::InMemberOrder(kListAnswer), "recipient answers");
constexpr zukr::RecordTable kSsnsTable(kSsnsAnswer);
constexpr zukr::RecordTable kListTable(kListAnswer);

// Keeps the order and any duplicates, as in ["A","B","A"] for three additions.
web::json::value TextArray(const std::vector<utility::string_t>& texts) {
  web::json::value array = web::json::value::array(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) array[i] = web::json::value::string(texts[i]);
  return array;
}

unsigned int CountOf(const ZUKROwned<zukr::Record>& result) {
  return zukr::EntryCount(zukr::RecordTexts(result.get(), kIdentifiers));
}
// Past the end, or without a result: empty text.
const std::string& TextAt(const ZUKROwned<zukr::Record>& result, unsigned int index) {
  // Static because the function returns a reference, which would dangle if it named a local
  // string.
  static const std::string kNone;
  const std::string* text = zukr::EntryAt(zukr::RecordTexts(result.get(), kIdentifiers), index);
  return text ? *text : kNone;
}

}  // namespace

class CUserRecipiantAvailableCmd : public JsonCommand {
 public:
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("ssns")] = TextArray(ssns);
    return body;
  }
  utility::string_t GetPath() const override { return U("RecipientAvailable/User"); }

  std::vector<utility::string_t> ssns;
};

class CRecipiantAvailableUserCmd : public JsonCommand {
 public:
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("list")] = TextArray(list);
    return body;
  }
  // The flag changes only the path; the body has the key "list" either way. It holds for the whole
  // list, so one request cannot declare some entries numbers and others addresses.
  utility::string_t GetPath() const override {
    return email ? U("RecipientAvailable/User/Email") : U("RecipientAvailable/User/Ssn");
  }

  bool email = false;
  std::vector<utility::string_t> list;
};

// ---- CUserRecipiantAvailable -----------------------------------------------

CUserRecipiantAvailable::CUserRecipiantAvailable() : command(CUserRecipiantAvailableCmd()) {}
CUserRecipiantAvailable::CUserRecipiantAvailable(const CUserRecipiantAvailable& other) = default;
CUserRecipiantAvailable& CUserRecipiantAvailable::operator=(const CUserRecipiantAvailable& other) = default;
CUserRecipiantAvailable::~CUserRecipiantAvailable() = default;

// Nothing in this class empties the list: a second call on the same object sends the earlier
// numbers again along with the new ones.
void CUserRecipiantAvailable::AddSsn(const wchar_t* ssn) { command->ssns.push_back(zukr::WcharToWide(ssn)); }
// Counts the numbers in the answer, not those added for the request.
unsigned int CUserRecipiantAvailable::GetNumberOfSsns() { return CountOf(result); }
const wchar_t* CUserRecipiantAvailable::GetSsn(unsigned int index) { return _TmpWideText(TextAt(result, index)); }

int CUserRecipiantAvailable::_PreCall() {
  // Nothing to ask about, so the call ends with 994 before a client is made.
  if (command->ssns.empty()) return 994;
  // Has to be set before the base _PreCall reads it. Without a customer id the credentials are
  // neither checked nor sent, even if the host has set them.
  usesAuthorization = !zukr::IsEmptyText(customerId);
  return ZUKRKivraBase::_PreCall();
}
int CUserRecipiantAvailable::_Call() {
  // The final true asks for the strict reading of the answer's list.
  return Access::Exchange(*this, "CUserRecipiantAvailable", *command, RestMethod::Post, &result, &kSsnsTable, true);
}

// ---- CRecipiantAvailableUser -----------------------------------------------

CRecipiantAvailableUser::CRecipiantAvailableUser() : command(CRecipiantAvailableUserCmd()) {}
CRecipiantAvailableUser::CRecipiantAvailableUser(const CRecipiantAvailableUser& other) = default;
CRecipiantAvailableUser& CRecipiantAvailableUser::operator=(const CRecipiantAvailableUser& other) = default;
CRecipiantAvailableUser::~CRecipiantAvailableUser() = default;

void CRecipiantAvailableUser::Add(const wchar_t* identifier) { command->list.push_back(zukr::WcharToWide(identifier)); }
void CRecipiantAvailableUser::SetEmail(bool email) { command->email = email; }
unsigned int CRecipiantAvailableUser::GetNumberOf() { return CountOf(result); }
const wchar_t* CRecipiantAvailableUser::Get(unsigned int index) { return _TmpWideText(TextAt(result, index)); }

int CRecipiantAvailableUser::_PreCall() {
  if (command->list.empty()) return 994;
  // Worked out anew on each call, so a customer id set between two calls switches authorization on
  // for the second.
  usesAuthorization = !zukr::IsEmptyText(customerId);
  return ZUKRKivraBase::_PreCall();
}
int CRecipiantAvailableUser::_Call() {
  // Needs kListTable, as this answer's texts are under "list"; kSsnsTable looks for "ssns".
  return Access::Exchange(*this, "CRecipiantAvailableUser", *command, RestMethod::Post, &result, &kListTable, true);
}

}  // namespace ZUKR_Kivra
