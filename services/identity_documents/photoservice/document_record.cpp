// One scanned document as a search returned it, and the handle through which a host reads it.
#include <cwctype>
#include <string>
#include <utility>

#include "ZUKR_PhotoService.h"
#include "framework/text/text_conversion.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace ZUKR_PhotoService {
namespace {

using zukr::FieldKind;

// Each row ties a JSON key to its kind and its member number. The kind must fit the getter:
// dueAmount is a Double, so DueAmount() goes through _Double. A new field needs a row here and an
// enumerator at the same place in DocumentField.
constexpr zukr::RecordField kDocument[] = {
    {"id", FieldKind::Text, DocumentField::Id},
    {"employeeEmail", FieldKind::Text, DocumentField::EmployeeEmail},
    {"date", FieldKind::Text, DocumentField::Date},
    {"comment", FieldKind::Text, DocumentField::Comment},
    {"documentType", FieldKind::Text, DocumentField::DocumentType},
    {"contentType", FieldKind::Text, DocumentField::ContentType},
    {"changedDate", FieldKind::Text, DocumentField::ChangedDate},
    {"isPaid", FieldKind::Bool, DocumentField::IsPaid},
    {"paymentDate", FieldKind::Text, DocumentField::PaymentDate},
    {"usingQRString", FieldKind::Text, DocumentField::UsingQRString},
    {"vendorName", FieldKind::Text, DocumentField::VendorName},
    {"organisationNumber", FieldKind::Text, DocumentField::OrganisationNumber},
    {"referenceNumber", FieldKind::Text, DocumentField::ReferenceNumber},
    {"dueAmount", FieldKind::Double, DocumentField::DueAmount},
    {"totalVatAmount", FieldKind::Double, DocumentField::TotalVatAmount},
    {"currency", FieldKind::Text, DocumentField::Currency},
    {"invoiceDate", FieldKind::Text, DocumentField::InvoiceDate},
    {"dueDate", FieldKind::Text, DocumentField::DueDate},
    {"originalFilename", FieldKind::Text, DocumentField::OriginalFilename},
    {"trustedSource", FieldKind::Bool, DocumentField::TrustedSource},
    {"cargoFee", FieldKind::Double, DocumentField::CargoFee},
    {"ocr", FieldKind::Text, DocumentField::Ocr},
    {"invoiceNumber", FieldKind::Text, DocumentField::InvoiceNumber},
    {"paymentMethod", FieldKind::Text, DocumentField::PaymentMethod},
    {"employeeId", FieldKind::Text, DocumentField::EmployeeId},
    {"userId", FieldKind::Text, DocumentField::UserId},
    {"isLocked", FieldKind::Bool, DocumentField::IsLocked},
    {"fileUrl", FieldKind::Text, DocumentField::FileUrl},
};
// The CDocumentImpl constructor uses a member number as the row index, so a row out of place would
// give a field the kind of another.
static_assert(zukr::InMemberOrder(kDocument), "CDocumentImpl");
// The same loop runs up to Count, so a missing last row would make it read past the end of the
// table.
static_assert(sizeof(kDocument) / sizeof(kDocument[0]) == DocumentField::Count, "CDocumentImpl fields");

// Compares whole words, letter by letter, with case folded by towlower under the current C locale.
// "INVOICE" equals "Invoice"; an empty text equals no word but an empty one.
bool EqualsNoCase(const std::wstring& text, const wchar_t* word) {
  std::size_t i = 0;
  for (; i < text.size() && word[i]; ++i)
    if (std::towlower(static_cast<std::wint_t>(text[i])) != std::towlower(static_cast<std::wint_t>(word[i])))
      return false;
  // The loop stops at the shorter end, so both must have ended: "Invoices" against "Invoice" stops
  // at i = 7 with one letter left and is unequal.
  return i == text.size() && !word[i];
}

}  // namespace

// The extern declaration in photo_records.h gives this constant external linkage; a const at
// namespace scope would otherwise be local to this file.
const zukr::RecordTable kDocumentTable(kDocument);

// record is declared before texts and so is filled first. texts gets one slot for every member,
// also for bools and doubles, so that a member number indexes it directly.
CDocumentImpl::CDocumentImpl(const web::json::value& object)
    : record(zukr::ReadRecord(object, kDocumentTable)), texts(DocumentField::Count) {
  for (int member = 0; member < DocumentField::Count; ++member) {
    if (kDocument[member].kind != FieldKind::Text) continue;
    // A reference, not a copy, so that the swap below empties the string inside the record.
    // std::get throws if a Text row did not yield a string.
    std::string& text = std::get<std::string>(record.fields[static_cast<std::size_t>(member)]);
    texts[static_cast<std::size_t>(member)] = zukr::WideToWchar(text);
    // Swapping with a temporary gives the memory back, which clear() need not do. From here on the
    // record's own strings are empty, and texts is the one place to read them.
    std::string().swap(text);  // one copy of each text is enough
  }
}

// A document without a record is valid: its text getters give an empty text, its bools false, its
// numbers 0.0 and its two enums Other.
CDocument::CDocument() : record(nullptr) {}
// Takes ownership: the record must come from new and belong to no other handle, since the
// destructor deletes it.
CDocument::CDocument(CDocumentImpl* owned) : record(owned) {}
// Copies the whole record, so each handle deletes its own, and texts got from one handle do not
// depend on the life of the other.
CDocument::CDocument(const CDocument& other) : record(other.record ? new CDocumentImpl(*other.record) : nullptr) {}
// The record itself stays where it is, so text pointers a host already got stay good, now for as
// long as the new handle keeps the record.
CDocument::CDocument(CDocument&& other) noexcept : record(other.record) { other.record = nullptr; }
CDocument& CDocument::operator=(const CDocument& other) {
  if (this != &other) {
    // The copy is made before the old record is deleted: if it throws, this document is unchanged.
    CDocumentImpl* copy = other.record ? new CDocumentImpl(*other.record) : nullptr;
    delete record;
    record = copy;
  }
  return *this;
}
// The former record passes to other and lives until that is destroyed or assigned. Moving a
// document onto itself changes nothing.
CDocument& CDocument::operator=(CDocument&& other) noexcept {
  std::swap(record, other.record);
  return *this;
}
CDocument::~CDocument() { delete record; }

// Never null. The pointer leads into the record and ends with it, so it must not outlive the
// document or an assignment to it. member is not range-checked, and a bool or double member gives
// an empty text.
const wchar_t* CDocument::_Text(int member) const {
  return record ? record->texts[static_cast<std::size_t>(member)].c_str() : L"";
}
// False also stands for a document without a record, just as 0.0 does in _Double.
bool CDocument::_Bool(int member) const { return record && zukr::RecordBool(&record->record, member); }
double CDocument::_Double(int member) const { return record ? zukr::RecordDouble(&record->record, member) : 0.0; }

const wchar_t* CDocument::Id() const { return _Text(DocumentField::Id); }
const wchar_t* CDocument::EmployeeEmail() const { return _Text(DocumentField::EmployeeEmail); }
const wchar_t* CDocument::Date() const { return _Text(DocumentField::Date); }
const wchar_t* CDocument::Comment() const { return _Text(DocumentField::Comment); }
const wchar_t* CDocument::ContentType() const { return _Text(DocumentField::ContentType); }
const wchar_t* CDocument::ChangedDate() const { return _Text(DocumentField::ChangedDate); }
bool CDocument::IsPaid() const { return _Bool(DocumentField::IsPaid); }
const wchar_t* CDocument::PaymentDate() const { return _Text(DocumentField::PaymentDate); }
const wchar_t* CDocument::UsingQRString() const { return _Text(DocumentField::UsingQRString); }
const wchar_t* CDocument::VendorName() const { return _Text(DocumentField::VendorName); }
const wchar_t* CDocument::OrganisationNumber() const { return _Text(DocumentField::OrganisationNumber); }
const wchar_t* CDocument::ReferenceNumber() const { return _Text(DocumentField::ReferenceNumber); }
double CDocument::DueAmount() const { return _Double(DocumentField::DueAmount); }
double CDocument::TotalVatAmount() const { return _Double(DocumentField::TotalVatAmount); }
const wchar_t* CDocument::Currency() const { return _Text(DocumentField::Currency); }
const wchar_t* CDocument::InvoiceDate() const { return _Text(DocumentField::InvoiceDate); }
const wchar_t* CDocument::DueDate() const { return _Text(DocumentField::DueDate); }
const wchar_t* CDocument::OriginalFilename() const { return _Text(DocumentField::OriginalFilename); }
bool CDocument::TrustedSource() const { return _Bool(DocumentField::TrustedSource); }
double CDocument::CargoFee() const { return _Double(DocumentField::CargoFee); }
const wchar_t* CDocument::Ocr() const { return _Text(DocumentField::Ocr); }
const wchar_t* CDocument::InvoiceNumber() const { return _Text(DocumentField::InvoiceNumber); }
const wchar_t* CDocument::EmployeeId() const { return _Text(DocumentField::EmployeeId); }
const wchar_t* CDocument::UserId() const { return _Text(DocumentField::UserId); }
bool CDocument::IsLocked() const { return _Bool(DocumentField::IsLocked); }

// Maps the service's word to the enum without regard to case. A missing or unknown word both give
// Other, so the host cannot tell them apart.
ZUKR_PhotoService::DocumentType CDocument::DocumentType() const {
  const std::wstring text = _Text(DocumentField::DocumentType);
  // The enum is written with its namespace because inside this class the bare name DocumentType
  // finds the getter.
  if (EqualsNoCase(text, L"Invoice")) return ZUKR_PhotoService::DocumentType::Invoice;
  if (EqualsNoCase(text, L"Receipt")) return ZUKR_PhotoService::DocumentType::Receipt;
  if (EqualsNoCase(text, L"Document")) return ZUKR_PhotoService::DocumentType::Document;
  return ZUKR_PhotoService::DocumentType::Other;
}

ZUKR_PhotoService::PaymentMethod CDocument::PaymentMethod() const {
  const std::wstring text = _Text(DocumentField::PaymentMethod);
  // The word has to match without a space: "creditcard" is accepted, while "Credit Card" differs
  // at index 6 and ends as Other.
  if (EqualsNoCase(text, L"CreditCard")) return ZUKR_PhotoService::PaymentMethod::CreditCard;
  if (EqualsNoCase(text, L"Cash")) return ZUKR_PhotoService::PaymentMethod::Cash;
  return ZUKR_PhotoService::PaymentMethod::Other;
}

}  // namespace ZUKR_PhotoService
