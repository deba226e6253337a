// Sending one document to one recipient's mailbox: the files (read and Base64-encoded when
// added), the document's texts and, for an invoice, the payment object. The body is one
// table of keys: where each sits, its JSON type, its source and when it is sent.
#include <cpprest/asyncrt_utils.h>

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ZUKR_Kivra.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/platform/user_files.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/kivra/kivra_base.h"

namespace ZUKR_Kivra {

using zukr::kivra::Access;
namespace {

// Setters store texts and flags by member index in one command, and AddFile puts finished
// attachments beside them. _PreCall runs the command's Check before the base class prepares the
// client, and _Call then posts the body. That body comes from walking kSendContentBody, which
// sorts the values into document, invoice and payment objects that are nested at the end. The
// paymentSet flag links these steps: it decides both whether payment texts are required and
// whether a payment object is sent. A new text therefore needs an enum member, a setter and a
// table row.
struct SendText {
  enum : int {
    Ssn,
    Email,
    Subject,
    Generated_at,
    Type,
    Retention_time,
    Tenant_info,
    Payment_Currency,
    Payment_Due_date,
    Payment_Total_owed,
    Payment_Type,
    Payment_Method,
    Payment_Account,
    Payment_Reference,
    Payment_Min_amount,
    Invoice_reference,
    Count
  };
};
// Numbered separately from SendText: Retain is 0 here, as Ssn is 0 there. Both are plain ints, so
// the compiler does not notice one passed in place of the other.
struct SendFlag {
  enum : int { Retain, Payment_Payable, Payment_Variable_amount, Count };
};

// The payment texts that must all be there once any payment value was given, for an invoice.
constexpr int kRequiredPaymentTexts[] = {SendText::Payment_Currency,   SendText::Payment_Due_date,
                                         SendText::Payment_Total_owed, SendText::Payment_Type,
                                         SendText::Payment_Method,     SendText::Payment_Account};

// The values serve as indexes into the three objects of GetJsonBody: Document 0, Invoice 1,
// Payment 2. A further place needs a larger array there.
enum class Place { Document, Invoice, Payment };
// Also decides where a value is read from: Text uses texts, Bool uses flags, while Int and Files
// have one fixed source each.
enum class JsonType { Text, Bool, Int, Files };
enum class When {
  Always,
  NotEmpty,     // the text is not empty
  SsnEmpty,     // the e-mail address stands in for a missing identity number
  Retained,     // Retain is set and the text is not empty
  NonNegative,  // the number is 0 or more
};

// The meaning of source depends on type: 0 is the Ssn text in a Text row but the Retain flag in a
// Bool row.
struct BodyKey {
  const char* key;
  Place place;
  JsonType type;
  int source;  // SendText or SendFlag member; unused for the number and the files
  When when;
};

// The key "type" occurs twice without a clash because the rows go to different objects. Amounts
// such as total_owed are sent as JSON text, not numbers. When both ssn and email are set, only ssn
// is sent.
constexpr BodyKey kSendContentBody[] = {
    {"ssn", Place::Document, JsonType::Text, SendText::Ssn, When::NotEmpty},
    {"email", Place::Document, JsonType::Text, SendText::Email, When::SsnEmpty},
    {"subject", Place::Document, JsonType::Text, SendText::Subject, When::NotEmpty},
    {"generated_at", Place::Document, JsonType::Text, SendText::Generated_at, When::NotEmpty},
    {"type", Place::Document, JsonType::Text, SendText::Type, When::NotEmpty},
    {"retain", Place::Document, JsonType::Bool, SendFlag::Retain, When::Always},
    {"retention_time", Place::Document, JsonType::Text, SendText::Retention_time, When::Retained},
    {"tenant_info", Place::Document, JsonType::Text, SendText::Tenant_info, When::NotEmpty},
    {"nr_attachments", Place::Document, JsonType::Int, 0, When::NonNegative},
    {"files", Place::Document, JsonType::Files, 0, When::Always},
    {"invoice_reference", Place::Invoice, JsonType::Text, SendText::Invoice_reference, When::NotEmpty},
    {"payable", Place::Payment, JsonType::Bool, SendFlag::Payment_Payable, When::Always},
    {"currency", Place::Payment, JsonType::Text, SendText::Payment_Currency, When::Always},
    {"due_date", Place::Payment, JsonType::Text, SendText::Payment_Due_date, When::Always},
    {"total_owed", Place::Payment, JsonType::Text, SendText::Payment_Total_owed, When::Always},
    {"type", Place::Payment, JsonType::Text, SendText::Payment_Type, When::Always},
    {"method", Place::Payment, JsonType::Text, SendText::Payment_Method, When::Always},
    {"account", Place::Payment, JsonType::Text, SendText::Payment_Account, When::Always},
    {"reference", Place::Payment, JsonType::Text, SendText::Payment_Reference, When::NotEmpty},
    {"variable_amount", Place::Payment, JsonType::Bool, SendFlag::Payment_Variable_amount, When::Always},
    {"min_amount", Place::Payment, JsonType::Text, SendText::Payment_Min_amount, When::NotEmpty},
};

// Files are read into memory whole; this only keeps the size arithmetic clear of overflow.
constexpr std::size_t kMaxFileBytes = std::numeric_limits<std::size_t>::max() / 4;

}  // namespace

// One attachment as it is sent: the name given to the recipient, the bytes in Base64.
struct KivraFile {
  utility::string_t name;
  utility::string_t data;
  utility::string_t contentType;
};

// The attachments in the order added.
class CFiles {
 public:
  virtual ~CFiles() = default;
  std::vector<KivraFile> entries;
};

// Holds everything about one document. GetJsonBody does not validate, so Check has to have passed
// before the body is built.
class CUserSendContentCmd : public JsonCommand {
 public:
  // Replaces the earlier value; setting an empty text withdraws a key whose row says NotEmpty.
  void SetText(int member, const wchar_t* value) { texts[static_cast<std::size_t>(member)] = zukr::WcharToWide(value); }
  void SetFlag(int member, bool value) { flags[static_cast<std::size_t>(member)] = value; }
  const utility::string_t& Text(int member) const { return texts[static_cast<std::size_t>(member)]; }
  bool Flag(int member) const { return flags[static_cast<std::size_t>(member)]; }
  // An exact comparison, so "Invoice" with a capital letter is not treated as an invoice.
  bool IsInvoice() const { return Text(SendText::Type) == U("invoice"); }

  // The checks before anything is sent, in their order.
  int Check() const {
    // Either address is enough; 994 comes only when both are missing.
    if (Text(SendText::Ssn).empty() && Text(SendText::Email).empty()) return 994;
    if (Text(SendText::Subject).empty() || Text(SendText::Type).empty()) return 994;
    // A retention time is demanded only together with Retain. One given without it passes this
    // check and is simply not sent.
    if (Flag(SendFlag::Retain) && Text(SendText::Retention_time).empty()) return 993;
    if (files.entries.empty()) return 992;
    // Applies to invoices alone. If just Payment_Payable(false) was called on an invoice,
    // paymentSet is true and the empty currency gives 991; for another document type the same call
    // has no effect on the outcome.
    if (IsInvoice() && paymentSet) {
      for (int member : kRequiredPaymentTexts)
        if (Text(member).empty()) return 991;
    }
    return 0;
  }

  web::json::value GetJsonBody() const override {
    // All three objects are filled first and nested afterwards, so the table's rows need not
    // follow the nesting.
    web::json::value objects[3] = {web::json::value::object(), web::json::value::object(), web::json::value::object()};
    for (const BodyKey& key : kSendContentBody) {
      if (!IsSent(key)) continue;
      web::json::value& target = objects[static_cast<int>(key.place)];
      switch (key.type) {
        case JsonType::Text:
          target[key.key] = web::json::value::string(Text(key.source));
          break;
        case JsonType::Bool:
          target[key.key] = web::json::value::boolean(Flag(key.source));
          break;
        case JsonType::Int:
          target[key.key] = web::json::value::number(nrAttachments);
          break;
        case JsonType::Files:
          target[key.key] = FilesJson();
          break;
      }
    }
    web::json::value& document = objects[static_cast<int>(Place::Document)];
    web::json::value& invoice = objects[static_cast<int>(Place::Invoice)];
    // Has to come before the next line: assigning a JSON value copies it, so a payment added to
    // invoice later would not reach the document.
    if (paymentSet) invoice[U("payment")] = objects[static_cast<int>(Place::Payment)];
    // An invoice with the reference "A1" and no payment gets {"invoice_reference":"A1"}. One with
    // neither is sent without this key, and for any other type both objects are dropped even if
    // filled.
    if (IsInvoice() && (paymentSet || !Text(SendText::Invoice_reference).empty())) document[U("invoice")] = invoice;
    return document;
  }
  utility::string_t GetPath() const override { return U("SendContent/User"); }

  // Sized by the enum's Count, which therefore has to remain the last member.
  std::array<utility::string_t, SendText::Count> texts;
  // The braces set every flag to false, which matters because the Bool rows are sent even when no
  // setter was called.
  std::array<bool, SendFlag::Count> flags{};
  int nrAttachments = -1;  // not sent while negative
  CFiles files;
  bool paymentSet = false;  // any Payment_ setter was called; never cleared

 private:
  bool IsSent(const BodyKey& key) const {
    switch (key.when) {
      case When::Always:
        return true;
      case When::NotEmpty:
        return !Text(key.source).empty();
      case When::SsnEmpty:
        // The e-mail text itself is not tested, since Check has already refused a document with
        // both addresses empty.
        return Text(SendText::Ssn).empty();
      case When::Retained:
        return Flag(SendFlag::Retain) && !Text(key.source).empty();
      case When::NonNegative:
        return nrAttachments >= 0;
    }
    // Reached only for a value without a case above; a new condition left out of the switch would
    // silently keep its keys from being sent.
    return false;
  }

  // Builds the list in the order the files were added, with data already in Base64.
  web::json::value FilesJson() const {
    web::json::value array = web::json::value::array(files.entries.size());
    for (std::size_t i = 0; i < files.entries.size(); ++i) {
      const KivraFile& file = files.entries[i];
      web::json::value entry = web::json::value::object();
      entry[U("name")] = web::json::value::string(file.name);
      entry[U("data")] = web::json::value::string(file.data);
      entry[U("content_type")] = web::json::value::string(file.contentType);
      // Moved because the entry carries the whole encoded file, which a copy would duplicate in
      // memory.
      array[i] = std::move(entry);
    }
    return array;
  }
};

CUserSendContent::CUserSendContent() : command(CUserSendContentCmd()) {}
CUserSendContent::CUserSendContent(const CUserSendContent& other) = default;
CUserSendContent& CUserSendContent::operator=(const CUserSendContent& other) = default;
CUserSendContent::~CUserSendContent() = default;

void CUserSendContent::Ssn(const wchar_t* value) { command->SetText(SendText::Ssn, value); }
void CUserSendContent::Email(const wchar_t* value) { command->SetText(SendText::Email, value); }
void CUserSendContent::Subject(const wchar_t* value) { command->SetText(SendText::Subject, value); }
void CUserSendContent::Generated_at(const wchar_t* value) { command->SetText(SendText::Generated_at, value); }
void CUserSendContent::Type(const wchar_t* value) { command->SetText(SendText::Type, value); }
// Setting false leaves a stored retention time in place but unsent; setting true again brings it
// back.
void CUserSendContent::Retain(bool value) { command->SetFlag(SendFlag::Retain, value); }
void CUserSendContent::Retention_time(const wchar_t* value) { command->SetText(SendText::Retention_time, value); }
void CUserSendContent::Tenant_info(const wchar_t* value) { command->SetText(SendText::Tenant_info, value); }
// A negative number withdraws the key. The value is not compared with the number of files added.
void CUserSendContent::Nr_attachments(int value) { command->nrAttachments = value; }
// The call itself marks the payment as given, whatever the value: false counts as much as true.
void CUserSendContent::Payment_Payable(bool value) {
  command->SetFlag(SendFlag::Payment_Payable, value);
  command->paymentSet = true;
}
void CUserSendContent::Payment_Currency(const wchar_t* value) {
  command->SetText(SendText::Payment_Currency, value);
  command->paymentSet = true;
}
void CUserSendContent::Payment_Due_date(const wchar_t* value) {
  command->SetText(SendText::Payment_Due_date, value);
  command->paymentSet = true;
}
void CUserSendContent::Payment_Total_owed(const wchar_t* value) {
  command->SetText(SendText::Payment_Total_owed, value);
  command->paymentSet = true;
}
void CUserSendContent::Payment_Type(const wchar_t* value) {
  command->SetText(SendText::Payment_Type, value);
  command->paymentSet = true;
}
void CUserSendContent::Payment_Method(const wchar_t* value) {
  command->SetText(SendText::Payment_Method, value);
  command->paymentSet = true;
}
void CUserSendContent::Payment_Account(const wchar_t* value) {
  command->SetText(SendText::Payment_Account, value);
  command->paymentSet = true;
}
// The reference is optional, yet setting it alone makes an invoice need all the required payment
// texts.
void CUserSendContent::Payment_Reference(const wchar_t* value) {
  command->SetText(SendText::Payment_Reference, value);
  command->paymentSet = true;
}
void CUserSendContent::Payment_Variable_amount(bool value) {
  command->SetFlag(SendFlag::Payment_Variable_amount, value);
  command->paymentSet = true;
}
// Sent whenever it is not empty, independently of Payment_Variable_amount.
void CUserSendContent::Payment_Min_amount(const wchar_t* value) {
  command->SetText(SendText::Payment_Min_amount, value);
  command->paymentSet = true;
}
// Leaves paymentSet alone, so an invoice can carry a reference without any payment object.
void CUserSendContent::Invoice_reference(const wchar_t* value) { command->SetText(SendText::Invoice_reference, value); }

// Reads the file at once, so later changes to it on disk are not sent. The entry joins the list
// only after all the checks, so a refused file leaves the attachments as they were.
FileError CUserSendContent::AddFile(const wchar_t* path, const wchar_t* name, const wchar_t* contentType) {
  try {
    const std::string filePath = zukr::WcharToWide(path);  // the path's UTF-8 form
    if (filePath.empty()) return NoFilePath;
    std::string bytes;
    if (zukr::platform::ReadWholeFile(filePath, kMaxFileBytes, bytes) != zukr::platform::FileReadResult::kOk)
      return FileNotRead;
    // Base64 turns every 3 bytes into 4 characters, so a file of 3,000,000 bytes becomes 4,000,000
    // characters. The raw bytes, their vector copy and the encoded text exist together for a
    // moment.
    KivraFile file{zukr::WcharToWide(name),
                   utility::conversions::to_base64(std::vector<unsigned char>(bytes.begin(), bytes.end())),
                   zukr::WcharToWide(contentType)};
    // Tested after the reading, so a file that cannot be read gives FileNotRead even when its name
    // is empty too.
    if (file.name.empty()) return NoFileName;
    if (file.data.empty()) return FileNotRead;  // an empty file
    if (file.contentType.empty()) return NoContentType;
    command->files.entries.push_back(std::move(file));
    return NoError;
  } catch (...) {
    // A file too large for memory included: the host gets a result, never an exception.
    return FileNotRead;
  }
}

int CUserSendContent::_PreCall() {
  // The document is checked first, so an incomplete one ends with its own code before credentials
  // are looked at or a client is made.
  const int code = command->Check();
  return code != 0 ? code : ZUKRKivraBase::_PreCall();
}
// Passes neither a result nor a table, so Exchange discards the body of a 2xx answer and returns
// 0; any other status still fills the error record.
int CUserSendContent::_Call() { return Access::Exchange(*this, "CUserSendContent", *command, RestMethod::Post); }

}  // namespace ZUKR_Kivra
