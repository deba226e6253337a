// The external id of each of the service's work schedules, sent up as pairs.
#include "framework/json/batch_engine.h"
#include "services/payroll/timeclockapi/timeclock_base.h"

namespace zukr {
namespace timeclockapi {

namespace {

enum ExternalIdField { kId, kExternalId };
constexpr FieldSpec kExternalIdFields[] = {
    {"Id", FieldKind::Text, 0, 0, SentWhen::NonEmpty, 0},
    {"ExternalId", FieldKind::Text, 1, 0, SentWhen::NonEmpty, 0},
};

static_assert(InMemberOrder(kExternalIdFields) && FieldsFit(kExternalIdFields), "kExternalIdFields");

// Both ids are at least this many bytes of the stored 8-bit text; no upper limit.
constexpr CheckSpec kExternalIdChecks[] = {
    MissingOrShorterThan(kId, 32, 30),
    MissingOrShorterThan(kExternalId, 32, 31),
};
static_assert(ChecksFit(kExternalIdFields, kExternalIdChecks), "kExternalIdChecks");

}  // namespace

extern const RecordLayout kExternalIdLayout;

class CUploadWorkschedulesExternalId final : public BatchRecord {
 public:
  CUploadWorkschedulesExternalId() : BatchRecord(kExternalIdLayout) {}
};
class CUploadWorkSchedulesExternalIds final : public BatchRecords {
 public:
  CUploadWorkSchedulesExternalIds() : BatchRecords(kExternalIdLayout) {}
};

const RecordLayout kExternalIdLayout =
    MakeLayout(kExternalIdFields, kExternalIdChecks, NewRecord<CUploadWorkschedulesExternalId>,
               NewRecords<CUploadWorkSchedulesExternalIds>);

// The PUT goes to the path that the schedule upload posts to.
class CUploadWorkSchedulesExternalIdsCommand final : public BatchUploadCmd {
 public:
  explicit CUploadWorkSchedulesExternalIdsCommand(const BatchRecords& rows)
      : BatchUploadCmd(rows, U("workschedulespayroll")) {}
};

}  // namespace timeclockapi
}  // namespace zukr

namespace ZUKR_TimeClockApi {

using namespace zukr::timeclockapi;

CUpdateWorkSchedulesExternalIdList::CUpdateWorkSchedulesExternalIdList() = default;

CUpdateWorkSchedulesExternalIdList::CUpdateWorkSchedulesExternalIdList(const CUpdateWorkSchedulesExternalIdList& other)
    : CTCBase(other),
      rows(other.rows ? other.rows->Clone() : nullptr),
      currentRow(other.currentRow ? other.currentRow->Clone() : nullptr) {}

CUpdateWorkSchedulesExternalIdList& CUpdateWorkSchedulesExternalIdList::operator=(
    const CUpdateWorkSchedulesExternalIdList& other) {
  if (this != &other) {
    CTCBase::operator=(other);
    rows = other.rows ? other.rows->Clone() : nullptr;
    currentRow = other.currentRow ? other.currentRow->Clone() : nullptr;
  }
  return *this;
}

CUpdateWorkSchedulesExternalIdList::~CUpdateWorkSchedulesExternalIdList() = default;

void CUpdateWorkSchedulesExternalIdList::_InitWorkScheduleExternalId() {
  if (!currentRow) currentRow = kExternalIdLayout.newRecord();
}

bool CUpdateWorkSchedulesExternalIdList::SetId(const char* id) {
  _InitWorkScheduleExternalId();
  return currentRow->SetText(kId, id);
}

bool CUpdateWorkSchedulesExternalIdList::SetExternalId(const char* id) {
  _InitWorkScheduleExternalId();
  return currentRow->SetText(kExternalId, id);
}

int CUpdateWorkSchedulesExternalIdList::Add() {
  if (!rows) rows = kExternalIdLayout.newRecords();
  if (!currentRow) return -1;
  // A refused row stays current with its values, to be corrected and added again.
  return rows->ValidateAndAdd(currentRow);
}

int CUpdateWorkSchedulesExternalIdList::_PreCall() {
  // Once Add was called the list goes out, even empty.
  if (!rows) return 956;
  return CTCBase::_PreCall();
}

int CUpdateWorkSchedulesExternalIdList::_Call() {
  CUploadWorkSchedulesExternalIdsCommand command(*rows);
  return Access::Exchange(*this, "ZUKR_TimeClockApi::CUpdateWorkSchedulesExternalId::_Call()", kPutJson, command,
                          nullptr, nullptr, ParseErrorBody, SuccessBody::NotRead);
}

}  // namespace ZUKR_TimeClockApi
