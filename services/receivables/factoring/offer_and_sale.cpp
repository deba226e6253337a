// The offer on a delivery (its ZIP file and a description of each invoice) and the sale of
// the delivery's invoices; both answer with the delivery's first status and a polling hint.
#include <sys/stat.h>

#include <cstdint>

#include "framework/http/request_runners.h"
#include "framework/http/url_encoding.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"
#include "services/receivables/factoring/factoring_base.h"

namespace ZUKR_Factoring {

// The delivery id is one path segment: a "/" or ".." in it reaches no other resource.
class CRequestFactoringOfferCmd : public JsonGetCommand {
 public:
  struct Row {
    utility::string_t invoiceId;
    int attachmentCount;
    utility::string_t ediFormat;
  };

  bool HasJsonBody() const override { return true; }
  utility::string_t GetPath() const override {
    return U("Invoice/RequestFactoringOffer/") + zukr::EncodePathSegment(DeliveryId);
  }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    if (!DeliveryId.empty()) body[U("DeliveryId")] = web::json::value::string(DeliveryId);
    if (!FileName.empty()) {
      body[U("FileName")] = web::json::value::string(FileName);
      body[U("FileSize")] = web::json::value::number(FileSize);
    }
    if (BulkOfferTypeSelect == NoRecourseWhenPossible)
      body[U("BulkOfferTypeSelect")] = web::json::value::string(U("NO_RECOURSE_WHEN_POSSIBLE"));
    else if (BulkOfferTypeSelect == AlwaysRecourse)
      body[U("BulkOfferTypeSelect")] = web::json::value::string(U("ALWAYS_RECOURSE"));
    web::json::value rows = web::json::value::array(InvoData.size());
    for (std::size_t i = 0; i < InvoData.size(); ++i) {
      web::json::value row = web::json::value::object();
      row[U("InvoiceId")] = web::json::value::string(InvoData[i].invoiceId);
      row[U("AttachmentCount")] = web::json::value::number(InvoData[i].attachmentCount);
      row[U("EdiFormat")] = web::json::value::string(InvoData[i].ediFormat);
      rows[i] = row;
    }
    body[U("InvoData")] = rows;
    return body;
  }

  utility::string_t DeliveryId;
  int BulkOfferTypeSelect = 0;
  std::vector<Row> InvoData;
  utility::string_t FileName;
  std::int64_t FileSize = 0;
};

// The body is an array of the rows, not an object.
class CSellInvoicesCmd : public JsonGetCommand {
 public:
  struct Row {
    utility::string_t invoiceId;
    double agreedPrice;
  };

  bool HasJsonBody() const override { return true; }
  utility::string_t GetPath() const override {
    return U("Invoice/SellInvoices/") + zukr::EncodePathSegment(DeliveryId);
  }
  web::json::value GetJsonBody() const override {
    web::json::value rows = web::json::value::array(Rows.size());
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      web::json::value row = web::json::value::object();
      row[U("InvoiceId")] = web::json::value::string(Rows[i].invoiceId);
      row[U("AgreedPrice")] = web::json::value::number(Rows[i].agreedPrice);
      rows[i] = row;
    }
    return rows;
  }

  utility::string_t DeliveryId;
  std::vector<Row> Rows;
};

}  // namespace ZUKR_Factoring

namespace zukr {
namespace factoring {
namespace {

struct OfferResult {
  enum : int { InitialStatus, PollingHintMS };
};
constexpr RecordField kOfferResult[] = {
    {"initialStatus", FieldKind::Text, OfferResult::InitialStatus},
    {"pollingHintMS", FieldKind::Int, OfferResult::PollingHintMS},
};
static_assert(InMemberOrder(kOfferResult), "FactoringOfferResult");

Access::Reader OfferReader(ZUKROwned<Record>& result) {
  return [&result](const AnswerCourse& course, int) {
    return course.ParseSuccess(
        [&result](const web::json::value& body) { result = ZUKROwned<Record>(ReadRecord(body, kOfferResult)); });
  };
}

}  // namespace
}  // namespace factoring
}  // namespace zukr

namespace ZUKR_Factoring {

using zukr::factoring::Access;
using zukr::factoring::OfferResult;

// ---- CRequestFactoringOffer --------------------------------------------------------

CRequestFactoringOffer::CRequestFactoringOffer() : command(CRequestFactoringOfferCmd()) {}
CRequestFactoringOffer::CRequestFactoringOffer(const CRequestFactoringOffer& other) = default;
CRequestFactoringOffer& CRequestFactoringOffer::operator=(const CRequestFactoringOffer& other) = default;
CRequestFactoringOffer::~CRequestFactoringOffer() = default;

void CRequestFactoringOffer::DeliveryId(const wchar_t* id) { command->DeliveryId = zukr::WcharToWide(id); }
void CRequestFactoringOffer::BulkOfferTypeSelect(FactoringBulkOfferType type) {
  command->BulkOfferTypeSelect = static_cast<int>(type);
}
void CRequestFactoringOffer::AddInvoice(const wchar_t* invoiceId, int attachmentCount, const wchar_t* ediFormat) {
  command->InvoData.push_back({zukr::WcharToWide(invoiceId), attachmentCount, zukr::WcharToWide(ediFormat)});
}

bool CRequestFactoringOffer::FileName(const wchar_t* path) {
  filePath.reset();
  const std::string wide = zukr::WcharToWide(path);
  struct stat st;
  if (wide.empty() || ::stat(wide.c_str(), &st) != 0) return false;
  command->FileName = zukr::FileNameOfPath(wide);
  command->FileSize = static_cast<std::int64_t>(st.st_size);
  filePath = ZUKROwned<std::string>(wide);
  return true;
}

wchar_t CRequestFactoringOffer::GetInitialStatus() const {
  return Access::FirstCharacter(zukr::RecordText(result.get(), OfferResult::InitialStatus));
}
int CRequestFactoringOffer::GetPollingHintMS() const {
  return zukr::RecordInt(result.get(), OfferResult::PollingHintMS);
}

int CRequestFactoringOffer::_Call() {
  result.reset();
  // Without a stored path the file list stays empty: the upload refuses it before sending.
  std::vector<ZUKRFileWithType> files;
  if (filePath) files.emplace_back(U("application/x-zip-compressed"), *filePath);
  CRequestFactoringOfferCmd& cmd = *command;
  auto run = [&cmd, &files](zukr::AnswerCourse& course, ZUKRestClient& restClient, const ZUKRString* baseUrl) {
    return zukr::RunPostFilesWithJson(course.Context(), course.Response(), restClient, cmd, files, course.LoggedPath(),
                                      baseUrl);
  };
  return Access::Call(*this, "CRequestFactoringOffer", cmd, run, {200}, zukr::factoring::OfferReader(result));
}

// ---- CSellInvoices -----------------------------------------------------------------

CSellInvoices::CSellInvoices() : command(CSellInvoicesCmd()) {}
CSellInvoices::CSellInvoices(const CSellInvoices& other) = default;
CSellInvoices& CSellInvoices::operator=(const CSellInvoices& other) = default;
CSellInvoices::~CSellInvoices() = default;

void CSellInvoices::DeliveryId(const wchar_t* id) { command->DeliveryId = zukr::WcharToWide(id); }
void CSellInvoices::AddInvoice(const wchar_t* invoiceId, double agreedPrice) {
  command->Rows.push_back({zukr::WcharToWide(invoiceId), agreedPrice});
}

wchar_t CSellInvoices::GetStatus() const {
  return Access::FirstCharacter(zukr::RecordText(result.get(), OfferResult::InitialStatus));
}
int CSellInvoices::GetPollingHintMS() const { return zukr::RecordInt(result.get(), OfferResult::PollingHintMS); }

int CSellInvoices::_Call() {
  result.reset();
  return Access::Call(*this, "CSellInvoices", *command, Access::ByCall(*command, RestMethod::Post, "Call(Post)"), {200},
                      zukr::factoring::OfferReader(result));
}

}  // namespace ZUKR_Factoring
