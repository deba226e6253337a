// Following a delivery: its status with the figures of each invoice, its receipts written to
// a file, and the status changes of the company's sold invoices since a point in time.
#include <exception>

#include "framework/http/url_encoding.h"
#include "framework/json/entry_count.h"
#include "framework/platform/file_primitives.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/factoring/factoring_base.h"

namespace ZUKR_Factoring {

// Each of the three host-facing classes pairs a command, which holds the request's values and
// builds its path, with what its _Call gets back. Setters write into the command; _Call hands it
// to Access::Call with a handler for the answer. Two handlers read the JSON body through a
// constexpr field table into records, and the receipts handler writes the body's bytes to a file.
// The getters then read those records by member index, so they show the last answer and not the
// values set for the next request. Enum, field table and getter have to agree on each member's
// position and kind.
class CFactoringDeliveryStatusCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override {
    return U("Invoice/FactoringDeliveryStatus/") + zukr::EncodePathSegment(DeliveryId);
  }
  utility::string_t DeliveryId;
};

class CGetReceiptsCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("Invoice/GetReceipts/") + zukr::EncodePathSegment(DeliveryId); }
  // Sets both forms together. Assigning FileName directly would send the bytes to one path while
  // the host is still told another.
  void SetFileName(utility::string_t path) {
    FileName = std::move(path);
    fileNameText = zukr::WideToWchar(FileName);
  }

  utility::string_t DeliveryId;
  // Empty means that no path has been chosen; CGetReceipts::_Call then picks a temporary one.
  utility::string_t FileName;
  std::wstring fileNameText;  // FileName as the host reads it
};

class CInvoiceStatusUpdatesCmd : public JsonGetCommand {
 public:
  // There is no default constructor, so CInvoiceStatusUpdates starts without a command and makes
  // one in LastTime() or, failing that, in _Call().
  explicit CInvoiceStatusUpdatesCmd(utility::string_t lastTime) : LastTime(std::move(lastTime)) {}
  utility::string_t GetPath() const override {
    return U("Invoice/InvoiceStatusUpdates/") + zukr::EncodePathSegment(LastTime);
  }
  utility::string_t LastTime;
};

}  // namespace ZUKR_Factoring

namespace zukr {
namespace factoring {
namespace {

constexpr std::size_t kMaxTemporaryFolder = 260;

// An unscoped enum inside a struct gives plain int indexes for the record readers, while the
// struct's name keeps members such as Status and InvoiceId apart from those of the other records.
struct DeliveryInvoice {
  enum : int { InvoiceId, AttachmentCount, AgreedPrice, Fee, FeeVAT, EdiFormat, ReasonPhrase, Status };
};
// Ties each JSON key to a kind and a member index. The kind has to suit the reader used by the
// getter: attachmentCount is Int and read with RecordInt, fee is Double and read with
// RecordDouble. A new field needs an enum member and a row at the same position.
constexpr RecordField kDeliveryInvoiceFields[] = {
    {"invoiceId", FieldKind::Text, DeliveryInvoice::InvoiceId},
    {"attachmentCount", FieldKind::Int, DeliveryInvoice::AttachmentCount},
    {"agreedPrice", FieldKind::Double, DeliveryInvoice::AgreedPrice},
    {"fee", FieldKind::Double, DeliveryInvoice::Fee},
    {"feeVAT", FieldKind::Double, DeliveryInvoice::FeeVAT},
    {"ediFormat", FieldKind::Text, DeliveryInvoice::EdiFormat},
    {"reasonPhrase", FieldKind::Text, DeliveryInvoice::ReasonPhrase},
    {"status", FieldKind::Text, DeliveryInvoice::Status},
};
static_assert(InMemberOrder(kDeliveryInvoiceFields), "FactoringDeliveryInvoice");
// A named table object, because the invoData row below stores its address to describe the elements
// of a nested list.
constexpr RecordTable kDeliveryInvoice = kDeliveryInvoiceFields;

struct DeliveryStatus {
  enum : int { DeliveryId, Status, ValidTo, Receipt, Invoices, Message };
};
// The invoices arrive under the key invoData. That row has the kind Records and points at
// kDeliveryInvoice, so each element becomes a record of its own inside this one.
constexpr RecordField kDeliveryStatus[] = {
    {"deliveryId", FieldKind::Text, DeliveryStatus::DeliveryId},
    {"status", FieldKind::Text, DeliveryStatus::Status},
    {"validTo", FieldKind::Text, DeliveryStatus::ValidTo},
    {"receipt", FieldKind::Bool, DeliveryStatus::Receipt},
    {"invoData", FieldKind::Records, DeliveryStatus::Invoices, nullptr, &kDeliveryInvoice},
    {"message", FieldKind::Text, DeliveryStatus::Message},
};
static_assert(InMemberOrder(kDeliveryStatus), "FactoringDeliveryStatusResult");

struct StatusUpdate {
  enum : int { DeliveryId, InvoiceId, Status, Timestamp, PaymentRef };
};
// Describes one element of a list that is itself the whole answer, so no outer record surrounds
// these rows.
constexpr RecordField kStatusUpdate[] = {
    {"deliveryId", FieldKind::Text, StatusUpdate::DeliveryId}, {"invoiceId", FieldKind::Text, StatusUpdate::InvoiceId},
    {"status", FieldKind::Text, StatusUpdate::Status},         {"timestamp", FieldKind::Text, StatusUpdate::Timestamp},
    {"paymentRef", FieldKind::Text, StatusUpdate::PaymentRef},
};
static_assert(InMemberOrder(kStatusUpdate), "FactoringInvoiceStatusUpdate");

// Row i of a list; null for a negative index and past the end.
const Record* Row(const std::vector<Record>* rows, int i) {
  // The sign is tested before the cast because -1 would become 4294967295 as a 32-bit unsigned
  // index.
  return i < 0 ? nullptr : EntryAt(rows, static_cast<unsigned int>(i));
}
int RowCount(const std::vector<Record>* rows) { return static_cast<int>(zukr::EntryCount(rows)); }

}  // namespace
}  // namespace factoring
}  // namespace zukr

namespace ZUKR_Factoring {

using namespace zukr::factoring;

// ---- CFactoringDeliveryStatus -------------------------------------------------------

CFactoringDeliveryStatus::CFactoringDeliveryStatus() : command(CFactoringDeliveryStatusCmd()) {}
// The special members are defaulted here, below the command classes, because copying or destroying
// an owned command needs its complete type.
CFactoringDeliveryStatus::CFactoringDeliveryStatus(const CFactoringDeliveryStatus& other) = default;
CFactoringDeliveryStatus& CFactoringDeliveryStatus::operator=(const CFactoringDeliveryStatus& other) = default;
CFactoringDeliveryStatus::~CFactoringDeliveryStatus() = default;

// Sets the id for the request only. The getter of the same name reads the id in the answer, so it
// does not echo this value before a call.
void CFactoringDeliveryStatus::DeliveryId(const wchar_t* id) { command->DeliveryId = zukr::WcharToWide(id); }

// Inside this class DeliveryStatus is also the name of a method. Name lookup before :: ignores
// functions, so the short form here and the full name in the getters below reach the same struct.
const wchar_t* CFactoringDeliveryStatus::DeliveryId() {
  return Access::Text(*this, zukr::RecordText(result.get(), DeliveryStatus::DeliveryId));
}
const wchar_t* CFactoringDeliveryStatus::DeliveryStatus() {
  return Access::Text(*this, zukr::RecordText(result.get(), zukr::factoring::DeliveryStatus::Status));
}
const wchar_t* CFactoringDeliveryStatus::ValidTo() {
  return Access::Text(*this, zukr::RecordText(result.get(), zukr::factoring::DeliveryStatus::ValidTo));
}
bool CFactoringDeliveryStatus::Receipt() {
  return zukr::RecordBool(result.get(), zukr::factoring::DeliveryStatus::Receipt);
}
const wchar_t* CFactoringDeliveryStatus::Message() {
  return Access::Text(*this, zukr::RecordText(result.get(), zukr::factoring::DeliveryStatus::Message));
}
int CFactoringDeliveryStatus::Invoice_Count() {
  return RowCount(zukr::RecordList(result.get(), zukr::factoring::DeliveryStatus::Invoices));
}

namespace {
// Finds invoice i of the last answer. With three invoices, 0 to 2 give a record, while -1 and 3
// give null, which the getters below pass on to the record readers unchecked.
const zukr::Record* Invoice(const zukr::Record* result, int i) {
  return Row(zukr::RecordList(result, zukr::factoring::DeliveryStatus::Invoices), i);
}
}  // namespace

const wchar_t* CFactoringDeliveryStatus::Invoice_Id(int i) {
  return Access::Text(*this, zukr::RecordText(Invoice(result.get(), i), DeliveryInvoice::InvoiceId));
}
int CFactoringDeliveryStatus::Invoice_AttachmentCount(int i) {
  return zukr::RecordInt(Invoice(result.get(), i), DeliveryInvoice::AttachmentCount);
}
double CFactoringDeliveryStatus::Invoice_AgreedPrice(int i) {
  return zukr::RecordDouble(Invoice(result.get(), i), DeliveryInvoice::AgreedPrice);
}
double CFactoringDeliveryStatus::Invoice_Fee(int i) {
  return zukr::RecordDouble(Invoice(result.get(), i), DeliveryInvoice::Fee);
}
double CFactoringDeliveryStatus::Invoice_FeeVAT(int i) {
  return zukr::RecordDouble(Invoice(result.get(), i), DeliveryInvoice::FeeVAT);
}
const wchar_t* CFactoringDeliveryStatus::Invoice_EdiFormat(int i) {
  return Access::Text(*this, zukr::RecordText(Invoice(result.get(), i), DeliveryInvoice::EdiFormat));
}
const wchar_t* CFactoringDeliveryStatus::Invoice_ReasonPhrase(int i) {
  return Access::Text(*this, zukr::RecordText(Invoice(result.get(), i), DeliveryInvoice::ReasonPhrase));
}
const wchar_t* CFactoringDeliveryStatus::Invoice_Status(int i) {
  return Access::Text(*this, zukr::RecordText(Invoice(result.get(), i), DeliveryInvoice::Status));
}

int CFactoringDeliveryStatus::_Call() {
  // Dropped before the request, so that after a failed call the getters cannot show the figures of
  // an earlier delivery.
  result.reset();
  return Access::Call(*this, "CFactoringDeliveryStatus", *command,
                      Access::ByCall(*command, RestMethod::Post, "Call(Post)"), {200},
                      [this](const zukr::AnswerCourse& course, int) {
                        // result is assigned only inside this callback; when the callback does not
                        // run, it stays null from the reset above.
                        return course.ParseSuccess([this](const web::json::value& body) {
                          result = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kDeliveryStatus));
                        });
                      });
}

// ---- CGetReceipts ---------------------------------------------------------------------

CGetReceipts::CGetReceipts() : command(CGetReceiptsCmd()) {}
CGetReceipts::CGetReceipts(const CGetReceipts& other) = default;
CGetReceipts& CGetReceipts::operator=(const CGetReceipts& other) = default;
CGetReceipts::~CGetReceipts() = default;

void CGetReceipts::DeliveryId(const wchar_t* id) { command->DeliveryId = zukr::WcharToWide(id); }
void CGetReceipts::FileName(const wchar_t* path) { command->SetFileName(zukr::WcharToWide(path)); }
// The pointer leads into the command's own text, so it holds only until the name is set again,
// which _Call() also does when it picks a temporary file.
const wchar_t* CGetReceipts::FileName() const {
  return command->fileNameText.empty() ? nullptr : command->fileNameText.c_str();
}

int CGetReceipts::_Call() {
  if (command->FileName.empty()) {
    // Kept in the command: the next Call() writes the same file again.
    // The system's temporary folder, as long as it fits in MAX_PATH as on Windows.
    const std::string temporary = zukr::platform::NewSystemTempFile("zuk", kMaxTemporaryFolder);
    // Ends before the request: without a place to write them, the receipts are not fetched.
    if (temporary.empty()) return 900;
    // From here FileName() gives the host the chosen path, even if the request below fails.
    command->SetFileName(temporary);
  }
  return Access::Call(
      *this, "CGetReceipts", *command, Access::ByCall(*command, RestMethod::Get, "Call(Get)"), {200},
      [this](const zukr::AnswerCourse& course, int) {
        // The earlier file stays whole unless the new one is complete.
        try {
          // Binds without a conversion because utility::string_t is std::string in the C++ REST
          // SDK outside Windows.
          const std::string& path = command->FileName;
          // The body is taken as raw bytes and not parsed as JSON, since it goes into the file
          // unchanged.
          const std::string bytes = course.Response().ExtractBytes();
          if (path.empty()) return 900;
          // 0 is returned only once the replacement has succeeded, so a failed write gives 900
          // even though the service answered well.
          return zukr::platform::ReplaceFileWith(path, bytes, zukr::platform::ReplacementMode(path, 077)) ? 0 : 900;
        } catch (const std::exception& error) {
          // A std::exception from reading the body or writing the file becomes a logged 900 here
          // and does not travel out through Access::Call.
          course.LogFailure(" [extract_string]", error);
          return 900;
        }
      });
}

// ---- CInvoiceStatusUpdates --------------------------------------------------------------

CInvoiceStatusUpdates::CInvoiceStatusUpdates() = default;
CInvoiceStatusUpdates::CInvoiceStatusUpdates(const CInvoiceStatusUpdates& other) = default;
CInvoiceStatusUpdates& CInvoiceStatusUpdates::operator=(const CInvoiceStatusUpdates& other) = default;
CInvoiceStatusUpdates::~CInvoiceStatusUpdates() = default;

// Makes a whole new command each time, since the time is a constructor argument.
void CInvoiceStatusUpdates::LastTime(const wchar_t* time) {
  command = ZUKROwned<CInvoiceStatusUpdatesCmd>(CInvoiceStatusUpdatesCmd(zukr::WcharToWide(time)));
}

int CInvoiceStatusUpdates::Invoice_Count() const { return RowCount(result.get()); }
// The rows come straight from result, which here is the list itself and not a record holding one.
const wchar_t* CInvoiceStatusUpdates::Invoice_DeliveryId(int i) {
  return Access::Text(*this, zukr::RecordText(Row(result.get(), i), StatusUpdate::DeliveryId));
}
const wchar_t* CInvoiceStatusUpdates::Invoice_Id(int i) {
  return Access::Text(*this, zukr::RecordText(Row(result.get(), i), StatusUpdate::InvoiceId));
}
const wchar_t* CInvoiceStatusUpdates::Invoice_Status(int i) {
  return Access::Text(*this, zukr::RecordText(Row(result.get(), i), StatusUpdate::Status));
}
// The field's kind is Text, so the host gets the time as text and not as a parsed date.
const wchar_t* CInvoiceStatusUpdates::Invoice_TimeStamp(int i) {
  return Access::Text(*this, zukr::RecordText(Row(result.get(), i), StatusUpdate::Timestamp));
}
const wchar_t* CInvoiceStatusUpdates::Invoice_PaymentRef(int i) {
  return Access::Text(*this, zukr::RecordText(Row(result.get(), i), StatusUpdate::PaymentRef));
}

int CInvoiceStatusUpdates::_Call() {
  // Rows from an earlier point in time must not remain when this call fails.
  result.reset();
  // Before any LastTime the request is the one an empty time gives.
  if (!command) command = ZUKROwned<CInvoiceStatusUpdatesCmd>(CInvoiceStatusUpdatesCmd(utility::string_t()));
  // The command is dereferenced here, so the fallback above has to come first. A command made
  // there is kept for later calls until LastTime() replaces it.
  return Access::Call(*this, "CInvoiceStatusUpdates", *command, Access::ByCall(*command, RestMethod::Get, "Call(Get)"),
                      {200}, [this](const zukr::AnswerCourse& course, int) {
                        return course.ParseSuccess([this](const web::json::value& body) {
                          // ReadRecords and not ReadRecord: the body is a list, and kStatusUpdate
                          // describes one of its elements.
                          result = ZUKROwned<std::vector<zukr::Record>>(zukr::ReadRecords(body, kStatusUpdate));
                        });
                      });
}

}  // namespace ZUKR_Factoring
