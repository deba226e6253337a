// Credit report and complaint on a company or a person: the kind chosen at construction, the
// subject as the one input, and the report as tables of records of fields.
#include "framework/json/entry_count.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/creditcheck/creditcheck_base.h"

namespace ZUKR_CreditCheck {

// A person's number is encrypted; a company's is sent as it stands.
class CGetCCCommonCmd : public CCCBaseCmd {
 public:
  explicit CGetCCCommonCmd(const char* operation) : CCCBaseCmd(operation, true) {}

  web::json::value GetJsonBody() const override {
    web::json::value body = CCCBaseCmd::GetJsonBody();
    const bool person = name.find(U("Person")) != utility::string_t::npos;
    body[person ? U("EncryptedPersonNumber") : U("CompleteCompanyNumber")] = web::json::value::string(subjectIdNumber);
    return body;
  }

  utility::string_t subjectIdNumber;
};

}  // namespace ZUKR_CreditCheck

namespace zukr {
namespace creditcheck {
namespace {

// A person report always takes the BankID form, so its flag is not asked.
enum class BankId { No, Yes, Either };
struct ReportKind {
  bool complaint;
  bool person;
  BankId bankId;
  const char* operation;
};
constexpr ReportKind kReportKinds[] = {
    {false, false, BankId::No, "CreditCheckForCompany"},
    {true, false, BankId::No, "ComplaintForCompany"},
    {false, false, BankId::Yes, "CreditCheckForCompanyBankID"},
    {true, false, BankId::Yes, "ComplaintForCompanyBankID"},
    {false, true, BankId::Either, "CreditCheckForPersonBankID"},
    {true, true, BankId::Either, "ComplaintForPersonBankID"},
};

const char* ReportOperation(bool complaint, bool person, bool bankId) {
  for (const ReportKind& kind : kReportKinds) {
    if (kind.complaint == complaint && kind.person == person &&
        (kind.bankId == BankId::Either || (kind.bankId == BankId::Yes) == bankId))
      return kind.operation;
  }
  return kReportKinds[0].operation;  // every combination has its row
}

struct DefaultResult {
  enum : int { Tables = ErrorResult::End };
};
struct Table {
  enum : int { Name, Label, IsInternal, Records };
};
struct TableRecord {
  enum : int { Fields };
};
struct Field {
  enum : int { Value, Name, Label, IsInternal };
};

constexpr RecordField kFieldFields[] = {
    {"Value", FieldKind::Text, Field::Value},
    {"Name", FieldKind::Text, Field::Name},
    {"Label", FieldKind::Text, Field::Label},
    {"IsInternal", FieldKind::Bool, Field::IsInternal},
};
static_assert(InMemberOrder(kFieldFields), "Field");
constexpr RecordTable kField = kFieldFields;

constexpr RecordField kTableRecordFields[] = {
    {"Fields", FieldKind::Records, TableRecord::Fields, nullptr, &kField},
};
static_assert(InMemberOrder(kTableRecordFields), "TableRecord");
constexpr RecordTable kTableRecord = kTableRecordFields;

constexpr RecordField kTableFields[] = {
    {"Name", FieldKind::Text, Table::Name},
    {"Label", FieldKind::Text, Table::Label},
    {"IsInternal", FieldKind::Bool, Table::IsInternal},
    {"Records", FieldKind::Records, Table::Records, nullptr, &kTableRecord},
};
static_assert(InMemberOrder(kTableFields), "Table");
constexpr RecordTable kTable = kTableFields;

constexpr RecordField kDefaultResult[] = {
    ZUKR_CC_ERROR_RESULT_FIELDS,
    {"Tables", FieldKind::Records, DefaultResult::Tables, nullptr, &kTable},
};
static_assert(InMemberOrder(kDefaultResult), "DefaultResult");

// Each index is checked against its own level.
const Record* TableAt(const Record* result, unsigned int t) {
  return EntryAt(RecordList(result, DefaultResult::Tables), t);
}
const Record* RecordAt(const Record* result, unsigned int t, unsigned int r) {
  return EntryAt(RecordList(TableAt(result, t), Table::Records), r);
}
const Record* FieldAt(const Record* result, unsigned int t, unsigned int r, unsigned int f) {
  return EntryAt(RecordList(RecordAt(result, t, r), TableRecord::Fields), f);
}

}  // namespace
}  // namespace creditcheck
}  // namespace zukr

namespace ZUKR_CreditCheck {

using namespace zukr::creditcheck;

// ---- ZUKRDefaultResult -----------------------------------------------------------

ZUKRDefaultResult::ZUKRDefaultResult() = default;
ZUKRDefaultResult::ZUKRDefaultResult(const ZUKRDefaultResult& other) = default;
ZUKRDefaultResult& ZUKRDefaultResult::operator=(const ZUKRDefaultResult& other) = default;
ZUKRDefaultResult::~ZUKRDefaultResult() = default;

const zukr::Record* ZUKRDefaultResult::_ErrorResult() { return _DefaultResult(); }

unsigned int ZUKRDefaultResult::GetNumberOfTables() {
  return zukr::EntryCount(zukr::RecordList(_DefaultResult(), DefaultResult::Tables));
}
const wchar_t* ZUKRDefaultResult::Table_Name(unsigned int t) {
  return Access::Text(*this, TableAt(_DefaultResult(), t), Table::Name);
}
const wchar_t* ZUKRDefaultResult::Table_Label(unsigned int t) {
  return Access::Text(*this, TableAt(_DefaultResult(), t), Table::Label);
}
bool ZUKRDefaultResult::Table_IsInternal(unsigned int t) {
  return zukr::RecordBool(TableAt(_DefaultResult(), t), Table::IsInternal);
}
unsigned int ZUKRDefaultResult::GetNumberOfRecords(unsigned int t) {
  return zukr::EntryCount(zukr::RecordList(TableAt(_DefaultResult(), t), Table::Records));
}
unsigned int ZUKRDefaultResult::GetNumberOfFields(unsigned int t, unsigned int r) {
  return zukr::EntryCount(zukr::RecordList(RecordAt(_DefaultResult(), t, r), TableRecord::Fields));
}
const wchar_t* ZUKRDefaultResult::Field_Value(unsigned int t, unsigned int r, unsigned int f) {
  return Access::Text(*this, FieldAt(_DefaultResult(), t, r, f), Field::Value);
}
const wchar_t* ZUKRDefaultResult::Field_Name(unsigned int t, unsigned int r, unsigned int f) {
  return Access::Text(*this, FieldAt(_DefaultResult(), t, r, f), Field::Name);
}
const wchar_t* ZUKRDefaultResult::Field_Label(unsigned int t, unsigned int r, unsigned int f) {
  return Access::Text(*this, FieldAt(_DefaultResult(), t, r, f), Field::Label);
}
bool ZUKRDefaultResult::Field_IsInternal(unsigned int t, unsigned int r, unsigned int f) {
  return zukr::RecordBool(FieldAt(_DefaultResult(), t, r, f), Field::IsInternal);
}

// ---- CGetCC ----------------------------------------------------------------------

CGetCC::CGetCC(bool complaint, bool person, bool bankId)
    : command(CGetCCCommonCmd(ReportOperation(complaint, person, bankId))) {}
CGetCC::CGetCC(const CGetCC& other) = default;
CGetCC& CGetCC::operator=(const CGetCC& other) = default;
CGetCC::~CGetCC() = default;

void CGetCC::SubjectIdNumber(const wchar_t* number) { command->subjectIdNumber = zukr::WcharToWide(number); }

int CGetCC::_PreCall() { return Access::PreCallWith(*this, command->subjectIdNumber); }
int CGetCC::_Call() { return Access::Call(*this, "CGetCC", kDefaultResult, result); }
CCCBaseCmd* CGetCC::_Command() { return command.get(); }
const zukr::Record* CGetCC::_DefaultResult() { return result.get(); }

}  // namespace ZUKR_CreditCheck
