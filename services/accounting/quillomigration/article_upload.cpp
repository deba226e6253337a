// The article register as a batch upload.
#include "ZUKR_QuilloMigration.h"
#include "services/accounting/quillomigration/batch_upload.h"

namespace zukr {
namespace quillomigration {
namespace {

enum ArticleField {
  kIsActive,
  kNumber,
  kName,
  kNameEnglish,
  kNetPrice,
  kGrossPrice,
  kUnitCode,
  kUnitName,
  kArticleAccountCode,
  kArticleAccountName,
  kIsQuilloAccountCode,
  kStockBalance,
  kRotRutType,
};

constexpr FieldSpec kArticleFields[] = {
    {"IsActive", FieldKind::Bool, kIsActive, 0, SentWhen::Always, 0},
    {"Number", FieldKind::Text, kNumber, 0, SentWhen::Always, 0},
    {"Name", FieldKind::Text, kName, 50, SentWhen::Always, 0},
    {"NameEnglish", FieldKind::Text, kNameEnglish, 50, SentWhen::NonEmpty, 0},
    {"NetPrice", FieldKind::Text, kNetPrice, 0, SentWhen::NonEmpty, 0},
    {"GrossPrice", FieldKind::Text, kGrossPrice, 0, SentWhen::NonEmpty, 0},
    {"UnitCode", FieldKind::Text, kUnitCode, 0, SentWhen::NonEmpty, 0},
    {"UnitName", FieldKind::Text, kUnitName, 100, SentWhen::NonEmpty, 0},
    {"ArticleAccountCode", FieldKind::Text, kArticleAccountCode, 0, SentWhen::Always, 0},
    {"ArticleAccountName", FieldKind::Text, kArticleAccountName, 100, SentWhen::NonEmpty, 0},
    {"IsQuilloAccountCode", FieldKind::Bool, kIsQuilloAccountCode, 0, SentWhen::Always, 0},
    {"StockBalance", FieldKind::Text, kStockBalance, 0, SentWhen::NonEmpty, 0},
    {"RotRutType", FieldKind::Int, kRotRutType, 0, SentWhen::Always, 0},
};
static_assert(InMemberOrder(kArticleFields), "kArticleFields");

// The unit code is held to 10 bytes although the text of code 6 names 3 characters.
constexpr CheckSpec kArticleChecks[] = {
    Missing(kNumber, 1),
    Missing(kName, 2),
    Missing(kArticleAccountCode, 4),
    LongerThan(kNumber, 40, 5),
    LongerThan(kUnitCode, 10, 6),
    LongerThan(kArticleAccountCode, 10, 7),
    Amount(kNetPrice, 2, 0.0, 10000000.0, 8),
    Amount(kGrossPrice, 2, 0.0, 10000000.0, 9),
    Amount(kStockBalance, 4, -10000000.0, 10000000.0, 10),
};
static_assert(ChecksFit(kArticleFields, kArticleChecks), "kArticleChecks");

}  // namespace

extern const RecordLayout kArticleLayout;

class CArticle final : public BatchRecord {
 public:
  CArticle() : BatchRecord(kArticleLayout) {}
};

class CArticles final : public BatchRecords {
 public:
  CArticles() : BatchRecords(kArticleLayout) {}
};

class CUploadArticlesCmd final : public BatchUploadCmd {
 public:
  explicit CUploadArticlesCmd(const BatchRecords& batch) : BatchUploadCmd(batch, U("quillo/migrations/articles")) {}
};

const RecordLayout kArticleLayout =
    MakeLayout(kArticleFields, kArticleChecks, NewRecord<CArticle>, NewRecords<CArticles>);

const UploadKind kArticleUpload = {kArticleLayout, "ZUKR_QuilloMigration::CUploadArticles::_Call()",
                                   NewCommand<CUploadArticlesCmd>};

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

CUploadArticles::CUploadArticles() : CQLBatchUpload(kArticleUpload) {}
CUploadArticles::CUploadArticles(const CUploadArticles& other) = default;
CUploadArticles& CUploadArticles::operator=(const CUploadArticles& other) = default;
CUploadArticles::~CUploadArticles() = default;

bool CUploadArticles::SetIsActive(bool active) { return _SetBool(kIsActive, active); }
bool CUploadArticles::SetNumber(const char* number) { return _SetText(kNumber, number); }
bool CUploadArticles::SetName(const char* name) { return _SetText(kName, name); }
bool CUploadArticles::SetNameEnglish(const char* name) { return _SetText(kNameEnglish, name); }
bool CUploadArticles::SetNetPrice(const char* price) { return _SetText(kNetPrice, price); }
bool CUploadArticles::SetGrossPrice(const char* price) { return _SetText(kGrossPrice, price); }
bool CUploadArticles::SetUnitCode(const char* code) { return _SetText(kUnitCode, code); }
bool CUploadArticles::SetUnitName(const char* name) { return _SetText(kUnitName, name); }
bool CUploadArticles::SetArticleAccountCode(const char* code) { return _SetText(kArticleAccountCode, code); }
bool CUploadArticles::SetArticleAccountName(const char* name) { return _SetText(kArticleAccountName, name); }
bool CUploadArticles::SetIsQuilloAccountCode(bool isQuilloCode) { return _SetBool(kIsQuilloAccountCode, isQuilloCode); }
bool CUploadArticles::SetStockBalance(const char* balance) { return _SetText(kStockBalance, balance); }
bool CUploadArticles::SetRotRutType(int type) { return _SetInt(kRotRutType, type); }

int CUploadArticles::AddArticle() { return _AddRecord(); }
void CUploadArticles::ResetArticle() { _ResetRecord(); }
void CUploadArticles::Reserve(unsigned int count) { _Reserve(count); }
void CUploadArticles::_InitArticle() { _InitRecord(); }

}  // namespace ZUKR_QuilloMigration
