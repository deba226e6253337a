// CQLBatchUpload: the members every migration upload shares, over the batch engine.
#include "services/accounting/quillomigration/batch_upload.h"

#include "ZUKR_QuilloMigration.h"
#include "framework/http/http_response.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/json/json_readers.h"
#include "services/accounting/quillomigration/migration_base.h"

// ---- CQLBatchUpload ----------------------------------------------------------

namespace ZUKR_QuilloMigration {

using zukr::BatchRecord;
using zukr::BatchRecords;

CQLBatchUpload::CQLBatchUpload(const zukr::quillomigration::UploadKind& kind) : kind_(&kind) {}

CQLBatchUpload::CQLBatchUpload(const CQLBatchUpload& other)
    : CQLBase(other),
      batch(other.batch ? other.batch->Clone() : nullptr),
      currentRecord(other.currentRecord ? other.currentRecord->Clone() : nullptr),
      fileUploaded(other.fileUploaded),
      kind_(other.kind_) {}

CQLBatchUpload& CQLBatchUpload::operator=(const CQLBatchUpload& other) {
  if (this != &other) {
    CQLBase::operator=(other);
    batch = other.batch ? other.batch->Clone() : nullptr;
    currentRecord = other.currentRecord ? other.currentRecord->Clone() : nullptr;
    fileUploaded = other.fileUploaded;
    kind_ = other.kind_;
  }
  return *this;
}

CQLBatchUpload::~CQLBatchUpload() = default;

unsigned int CQLBatchUpload::GetCount() { return batch ? static_cast<unsigned int>(batch->Count()) : 0u; }

const char* CQLBatchUpload::GetFileUploaded() { return fileUploaded ? _TmpText(*fileUploaded) : nullptr; }

void CQLBatchUpload::_InitRecord() {
  if (!currentRecord) currentRecord = kind_->layout.newRecord();
}

bool CQLBatchUpload::_SetText(int field, const char* text) {
  _InitRecord();
  return currentRecord->SetText(field, text);
}

bool CQLBatchUpload::_SetBool(int field, bool value) {
  _InitRecord();
  return currentRecord->SetNumber(field, value ? 1 : 0);
}

bool CQLBatchUpload::_SetInt(int field, int value) {
  _InitRecord();
  return currentRecord->SetNumber(field, value);
}

int CQLBatchUpload::_AddRecord() {
  if (!batch) batch = kind_->layout.newRecords();
  if (!currentRecord) return -1;
  return batch->ValidateAndAdd(currentRecord);
}

void CQLBatchUpload::_ResetRecord() {
  if (currentRecord) currentRecord->Clear();
}

void CQLBatchUpload::_Reserve(unsigned int count) {
  // Beyond what a batch can hold the request is refused, the same on every word size.
  if (count > zukr::quillomigration::kMaxBatchRecords) return;
  if (!batch) batch = kind_->layout.newRecords();
  batch->Reserve(count);
}

int CQLBatchUpload::_PreCall() {
  if (!batch || batch->Count() == 0) return 956;
  return CQLBase::_PreCall();
}

int CQLBatchUpload::_Call() {
  using namespace zukr::quillomigration;
  const char* logName = kind_->logName;
  std::unique_ptr<JsonCommand> command = kind_->newCommand(*batch);
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command->GetPath();
  zukr::AnswerCourse course(logName, serviceUrl.baseUrl.get(), path);
  int result =
      zukr::RunPostJson(course.Context(), course.Response(), *client, *command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  return Access::FinishAnswer(*this, course, httpStatus, reasonPhrase, " [extract_json]",
                              [this](const web::json::value& body) {
                                fileUploaded = ZUKROwned<std::string>(zukr::ReadJsonString(body, U("fileUploaded")));
                              });
}

}  // namespace ZUKR_QuilloMigration
