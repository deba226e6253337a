// The two list uploads of payroll tables: compensation-time multipliers and work-day time
// adjustments, each row a record of the batch engine, the whole list one PUT.
#include "framework/json/batch_engine.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {

// One row upload: its row kind, log context and request command.
struct RowUploadKind {
  // The kind keeps a reference, so the layout must outlive it. Both kinds below refer to layouts
  // at namespace scope.
  const RecordLayout& layout;
  const char* context;
  // Receives the operation's row list by reference and returns a new command for one call.
  std::unique_ptr<JsonCommand> (*newCommand)(const BatchRecords& rows);
};

namespace {

// The values index kMultiplierFields: kDiscriminator is 1, the table's second entry, and
// kCompensation is 2. The setters pass them on as plain ints, so changing the order here without
// changing the table would put a value under another field's name.
enum MultiplierField { kMultiplier, kDiscriminator, kCompensation };
constexpr FieldSpec kMultiplierFields[] = {
    {"Multiplier", FieldKind::Int, 0, 0, SentWhen::NotNegative, 0},
    {"Discriminator", FieldKind::Text, 1, 0, SentWhen::NonEmpty, 0},
    {"Compensation", FieldKind::Text, 2, 0, SentWhen::NonEmpty, 0},
};
static_assert(InMemberOrder(kMultiplierFields) && FieldsFit(kMultiplierFields), "kMultiplierFields");

// Same rule as for the multipliers: the values are positions in kAdjustmentFields, so kHours is 3,
// the entry named "Hours". All four fields are text, the hours too, so no number is parsed or
// formatted on this side.
enum AdjustmentField { kCodedDay, kAnualDate, kNotes, kHours };
constexpr FieldSpec kAdjustmentFields[] = {
    {"CodedDay", FieldKind::Text, 0, 0, SentWhen::NonEmpty, 0},
    {"AnualDate", FieldKind::Text, 1, 0, SentWhen::NonEmpty, 0},
    {"Notes", FieldKind::Text, 2, 0, SentWhen::NonEmpty, 0},
    {"Hours", FieldKind::Text, 3, 0, SentWhen::NonEmpty, 0},
};
static_assert(InMemberOrder(kAdjustmentFields) && FieldsFit(kAdjustmentFields), "kAdjustmentFields");

}  // namespace

// Declared ahead because the definitions need each other: the row classes' constructors name a
// layout, and the layouts name the row classes as template arguments. The extern also gives these
// constants external linkage, which a const at namespace scope lacks by default.
extern const RecordLayout kMultiplierLayout;
extern const RecordLayout kAdjustmentLayout;

// Adds nothing but the layout. It exists so that the layout's newRecord has a concrete type to
// create.
class CCompensationTimeMultiplier final : public BatchRecord {
 public:
  CCompensationTimeMultiplier() : BatchRecord(kMultiplierLayout) {}
};
// The list is built with the same layout as its rows, so both read field indexes the same way.
class CCompensationTimeMultipliers final : public BatchRecords {
 public:
  CCompensationTimeMultipliers() : BatchRecords(kMultiplierLayout) {}
};
class CWorkDayTimeAdjustment final : public BatchRecord {
 public:
  CWorkDayTimeAdjustment() : BatchRecord(kAdjustmentLayout) {}
};
class CWorkDayTimeAdjustments final : public BatchRecords {
 public:
  CWorkDayTimeAdjustments() : BatchRecords(kAdjustmentLayout) {}
};

// The rows are taken as they are: these kinds have no checks.
const RecordLayout kMultiplierLayout{kMultiplierFields,
                                     std::size(kMultiplierFields),
                                     nullptr,
                                     0,
                                     NewRecord<CCompensationTimeMultiplier>,
                                     NewRecords<CCompensationTimeMultipliers>};
const RecordLayout kAdjustmentLayout{kAdjustmentFields,
                                     std::size(kAdjustmentFields),
                                     nullptr,
                                     0,
                                     NewRecord<CWorkDayTimeAdjustment>,
                                     NewRecords<CWorkDayTimeAdjustments>};

// The commands send the operation's rows themselves, not a copy.
class CUploadCompensationTimeMultipliersCommand final : public BatchUploadCmd {
 public:
  explicit CUploadCompensationTimeMultipliersCommand(const BatchRecords& rows)
      : BatchUploadCmd(rows, U("compensationtimemultiplier")) {}
};
class CUploadWorkDayTimeAdjustmentsCommand final : public BatchUploadCmd {
 public:
  explicit CUploadWorkDayTimeAdjustmentsCommand(const BatchRecords& rows)
      : BatchUploadCmd(rows, U("timeadjustments")) {}
};

// Ties a layout to the command that sends rows of that layout. The two must be chosen together,
// because CTCRowUpload creates its rows from one and its request from the other without comparing
// them.
const RowUploadKind kMultiplierUpload{kMultiplierLayout,
                                      "ZUKR_TimeClockApi::CUploadCompensationTimeMultiplier::_Call()",
                                      NewCommand<CUploadCompensationTimeMultipliersCommand>};
const RowUploadKind kAdjustmentUpload{kAdjustmentLayout, "ZUKR_TimeClockApi::CUploadWorkDayTimeAdjustment::_Call()",
                                      NewCommand<CUploadWorkDayTimeAdjustmentsCommand>};

}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

// ---- CTCRowUpload ------------------------------------------------------------

CTCRowUpload::CTCRowUpload(const RowUploadKind& kind) : kind_(&kind) {}

// Clones both the collected rows and the row still being filled, so a copy continues from the same
// state. A null pointer stays null, and a copy without a list is refused by _PreCall just as its
// source is. The kind is a shared constant, so copying its pointer is enough.
CTCRowUpload::CTCRowUpload(const CTCRowUpload& other)
    : CTCBase(other),
      rows(other.rows ? other.rows->Clone() : nullptr),
      currentRow(other.currentRow ? other.currentRow->Clone() : nullptr),
      kind_(other.kind_) {}

// Replaces the whole upload state, the unfinished row included. Nothing is merged: where the
// source has no rows or no current row, the target loses its own.
CTCRowUpload& CTCRowUpload::operator=(const CTCRowUpload& other) {
  if (this != &other) {
    CTCBase::operator=(other);
    rows = other.rows ? other.rows->Clone() : nullptr;
    currentRow = other.currentRow ? other.currentRow->Clone() : nullptr;
    // Moves together with the rows, so that later rows are created from the same layout as those
    // already in the list.
    kind_ = other.kind_;
  }
  return *this;
}

CTCRowUpload::~CTCRowUpload() = default;

// Creates the current row on first use and leaves an existing one alone. The setters can therefore
// be called in any order, each adding its value to the same row.
void CTCRowUpload::_InitRow() {
  if (!currentRow) currentRow = kind_->layout.newRecord();
}

bool CTCRowUpload::_SetText(int field, const char* text) {
  _InitRow();
  return currentRow->SetText(field, text);
}

// Returns true whatever the value is. Only the text setter passes on an answer from the record.
bool CTCRowUpload::_SetInt(int field, int value) {
  _InitRow();
  currentRow->SetNumber(field, value);
  return true;
}

// Moves the row being filled towards the list. The list is created before the current row is
// tested, so a call with nothing set returns -1 but leaves an empty list behind. That is why
// _PreCall looks at the count and not just at the pointer. Otherwise the result is the code of
// ValidateAndAdd.
int CTCRowUpload::_AddRow() {
  if (!rows) rows = kind_->layout.newRecords();
  if (!currentRow) return -1;
  return rows->ValidateAndAdd(currentRow);
}

// An upload without rows ends here with 956 and sends no request. For example, after a single
// _AddRow that returned -1 the list exists, its count is 0, and the answer is still 956.
int CTCRowUpload::_PreCall() {
  // Refused before the base's step: the previous call's errors stay readable.
  if (!rows || rows->Count() == 0) return 956;
  return CTCBase::_PreCall();
}

// Relies on _PreCall having passed, since rows is dereferenced without a test. The command works
// on that same list, so the list must stay in place until Exchange returns. No result is kept from
// the answer, hence the null clear and read functions.
int CTCRowUpload::_Call() {
  std::unique_ptr<JsonCommand> command = kind_->newCommand(*rows);
  // A 2xx answer is only checked to be JSON.
  return Access::Exchange(*this, kind_->context, kPutJson, *command, nullptr, nullptr);
}

// ---- CUploadCompensationTimeMultiplier --------------------------------------

CUploadCompensationTimeMultiplier::CUploadCompensationTimeMultiplier() : CTCRowUpload(kMultiplierUpload) {}
// The members are cloned by the copy constructor of CTCRowUpload.
CUploadCompensationTimeMultiplier::CUploadCompensationTimeMultiplier(const CUploadCompensationTimeMultiplier& other) =
    default;
CUploadCompensationTimeMultiplier& CUploadCompensationTimeMultiplier::operator=(
    const CUploadCompensationTimeMultiplier& other) = default;
CUploadCompensationTimeMultiplier::~CUploadCompensationTimeMultiplier() = default;

// A negative multiplier is accepted here with true; the field's NotNegative rule in the table
// concerns whether it is sent. Zero is within that rule.
bool CUploadCompensationTimeMultiplier::SetMultiplier(int multiplier) { return _SetInt(kMultiplier, multiplier); }
bool CUploadCompensationTimeMultiplier::SetCompensation(const char* compensation) {
  return _SetText(kCompensation, compensation);
}
bool CUploadCompensationTimeMultiplier::SetDiscriminator(const char* discriminator) {
  return _SetText(kDiscriminator, discriminator);
}
// Returns -1 when no setter has started a row yet.
int CUploadCompensationTimeMultiplier::AddCompensationTimeMultiplier() { return _AddRow(); }
// Starts a row without setting a value, so that a following add has a row to work with.
void CUploadCompensationTimeMultiplier::_InitCompensationTimeMultiplier() { _InitRow(); }

// ---- CUploadWorkDayTimeAdjustment -------------------------------------------

CUploadWorkDayTimeAdjustment::CUploadWorkDayTimeAdjustment() : CTCRowUpload(kAdjustmentUpload) {}
CUploadWorkDayTimeAdjustment::CUploadWorkDayTimeAdjustment(const CUploadWorkDayTimeAdjustment& other) = default;
CUploadWorkDayTimeAdjustment& CUploadWorkDayTimeAdjustment::operator=(const CUploadWorkDayTimeAdjustment& other) =
    default;
CUploadWorkDayTimeAdjustment::~CUploadWorkDayTimeAdjustment() = default;

// The text goes to the record as given; its form is not examined here. As with the other setters,
// the first call starts the row.
bool CUploadWorkDayTimeAdjustment::SetHours(const char* hours) { return _SetText(kHours, hours); }
bool CUploadWorkDayTimeAdjustment::SetAnualDate(const char* date) { return _SetText(kAnualDate, date); }
bool CUploadWorkDayTimeAdjustment::SetCodedDay(const char* day) { return _SetText(kCodedDay, day); }
bool CUploadWorkDayTimeAdjustment::SetNotes(const char* notes) { return _SetText(kNotes, notes); }
// Ends the row that the four setters filled. Setting values without this call leaves them in the
// current row, outside the list that is sent.
int CUploadWorkDayTimeAdjustment::AddWorkDayTimeAdjustment() { return _AddRow(); }
void CUploadWorkDayTimeAdjustment::_InitWorkDayTimeAdjustment() { _InitRow(); }

}  // namespace ZUKR_TimeClockApi
