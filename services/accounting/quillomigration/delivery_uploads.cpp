// Delivery terms and delivery methods: one record kind, two uploads.
#include "ZUKR_QuilloMigration.h"
#include "services/accounting/quillomigration/batch_upload.h"

namespace zukr {
namespace quillomigration {
namespace {

enum DeliveryField { kCode, kName };

constexpr FieldSpec kDeliveryFields[] = {
    {"Code", FieldKind::Text, kCode, 0, SentWhen::Always, 0},
    {"Name", FieldKind::Text, kName, 100, SentWhen::NonEmpty, 0},
};
static_assert(InMemberOrder(kDeliveryFields), "kDeliveryFields");

constexpr CheckSpec kDeliveryChecks[] = {
    Missing(kCode, 50),
    LongerThan(kCode, 20, 51),
};
static_assert(ChecksFit(kDeliveryFields, kDeliveryChecks), "kDeliveryChecks");

}  // namespace

extern const RecordLayout kDeliveryLayout;

class CDeliveryBase final : public BatchRecord {
 public:
  CDeliveryBase() : BatchRecord(kDeliveryLayout) {}
};

class CDeliveryBases final : public BatchRecords {
 public:
  CDeliveryBases() : BatchRecords(kDeliveryLayout) {}
};

class CUploadDeliveryTermsCmd final : public BatchUploadCmd {
 public:
  explicit CUploadDeliveryTermsCmd(const BatchRecords& batch)
      : BatchUploadCmd(batch, U("quillo/migrations/DeliveryTerms")) {}
};

class CUploadDeliveryMethodsCmd final : public BatchUploadCmd {
 public:
  explicit CUploadDeliveryMethodsCmd(const BatchRecords& batch)
      : BatchUploadCmd(batch, U("quillo/migrations/DeliveryMethods")) {}
};

const RecordLayout kDeliveryLayout =
    MakeLayout(kDeliveryFields, kDeliveryChecks, NewRecord<CDeliveryBase>, NewRecords<CDeliveryBases>);

const UploadKind kDeliveryTermUpload = {kDeliveryLayout, "ZUKR_QuilloMigration::CUploadDeliveryTerms::_Call()",
                                        NewCommand<CUploadDeliveryTermsCmd>};
const UploadKind kDeliveryMethodUpload = {kDeliveryLayout, "ZUKR_QuilloMigration::CUploadDeliveryMethods::_Call()",
                                          NewCommand<CUploadDeliveryMethodsCmd>};

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

CQLDeliveryUpload::CQLDeliveryUpload(const UploadKind& kind) : CQLBatchUpload(kind) {}
CQLDeliveryUpload::CQLDeliveryUpload(const CQLDeliveryUpload& other) = default;
CQLDeliveryUpload& CQLDeliveryUpload::operator=(const CQLDeliveryUpload& other) = default;
CQLDeliveryUpload::~CQLDeliveryUpload() = default;

bool CQLDeliveryUpload::SetCode(const char* code) { return _SetText(kCode, code); }
bool CQLDeliveryUpload::SetName(const char* name) { return _SetText(kName, name); }

CUploadDeliveryTerms::CUploadDeliveryTerms() : CQLDeliveryUpload(kDeliveryTermUpload) {}
CUploadDeliveryTerms::CUploadDeliveryTerms(const CUploadDeliveryTerms& other) = default;
CUploadDeliveryTerms& CUploadDeliveryTerms::operator=(const CUploadDeliveryTerms& other) = default;
CUploadDeliveryTerms::~CUploadDeliveryTerms() = default;

int CUploadDeliveryTerms::AddDeliveryTerm() { return _AddRecord(); }
void CUploadDeliveryTerms::ResetDeliveryTerm() { _ResetRecord(); }
void CUploadDeliveryTerms::_InitDeliveryTerm() { _InitRecord(); }

CUploadDeliveryMethods::CUploadDeliveryMethods() : CQLDeliveryUpload(kDeliveryMethodUpload) {}
CUploadDeliveryMethods::CUploadDeliveryMethods(const CUploadDeliveryMethods& other) = default;
CUploadDeliveryMethods& CUploadDeliveryMethods::operator=(const CUploadDeliveryMethods& other) = default;
CUploadDeliveryMethods::~CUploadDeliveryMethods() = default;

int CUploadDeliveryMethods::AddDeliveryMethod() { return _AddRecord(); }
void CUploadDeliveryMethods::ResetDeliveryMethod() { _ResetRecord(); }
void CUploadDeliveryMethods::_InitDeliveryMethod() { _InitRecord(); }

}  // namespace ZUKR_QuilloMigration
