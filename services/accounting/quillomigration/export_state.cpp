// Discarding the migration and reporting the export as complete.
#include "ZUKR_QuilloMigration.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "services/accounting/quillomigration/migration_base.h"

namespace zukr {
namespace quillomigration {

class CDiscardCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("quillo/migrations/Discard"); }
};

class CCompleteExportCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("quillo/migrations/CompleteExport"); }
};

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

CDiscard::CDiscard() = default;
CDiscard::CDiscard(const CDiscard& other) = default;
CDiscard& CDiscard::operator=(const CDiscard& other) = default;
CDiscard::~CDiscard() = default;

int CDiscard::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CDiscard::_Call()";
  CDiscardCmd command;
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::AnswerCourse course(kLogName, serviceUrl.baseUrl.get(), path);
  course.Response().RouteBody(zukr::DiscardBodyOfSuccess());  // only an error answer is read
  int result =
      zukr::RunDeleteJson(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  return Access::FinishAnswer(*this, course, httpStatus, reasonPhrase, " [extract_error]", nullptr);
}

CCompleteExport::CCompleteExport() = default;
CCompleteExport::CCompleteExport(const CCompleteExport& other) = default;
CCompleteExport& CCompleteExport::operator=(const CCompleteExport& other) = default;
CCompleteExport::~CCompleteExport() = default;

int CCompleteExport::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CCompleteExport::_Call()";
  CCompleteExportCmd command;
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::AnswerCourse course(kLogName, serviceUrl.baseUrl.get(), path);
  course.Response().RouteBody(zukr::DiscardBodyOfSuccess());  // only an error answer is read
  int result =
      zukr::RunPutJsonNoBody(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  return Access::FinishAnswer(*this, course, httpStatus, reasonPhrase, " [extract_error]", nullptr);
}

}  // namespace ZUKR_QuilloMigration
