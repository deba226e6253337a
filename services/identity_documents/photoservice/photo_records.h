// What the scanned-document operations share inside the library: the filter's JSON form,
// the document record with its field table, a search page, and the one course of every _Call.
#pragma once

#include <cpprest/json.h>

#include <functional>
#include <string>
#include <vector>

#include "ZUKR_PhotoService.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"

namespace ZUKR_PhotoService {

// The members of a document, in the order of its field table.
struct DocumentField {
  enum : int {
    Id,
    EmployeeEmail,
    Date,
    Comment,
    DocumentType,
    ContentType,
    ChangedDate,
    IsPaid,
    PaymentDate,
    UsingQRString,
    VendorName,
    OrganisationNumber,
    ReferenceNumber,
    DueAmount,
    TotalVatAmount,
    Currency,
    InvoiceDate,
    DueDate,
    OriginalFilename,
    TrustedSource,
    CargoFee,
    Ocr,
    InvoiceNumber,
    PaymentMethod,
    EmployeeId,
    UserId,
    IsLocked,
    FileUrl,  // kept, no getter: the link comes from ZUKRGetDocumentURL
    Count
  };
};

extern const zukr::RecordTable kDocumentTable;

// One document of a search answer. Texts are held as the host's wide text, so that the
// getters can point into the record; bools and doubles stay in the record.
struct CDocumentImpl {
  explicit CDocumentImpl(const web::json::value& object);

  zukr::Record record;
  std::vector<std::wstring> texts;  // by member; empty for the members that are no text
};

struct SearchPageResult {
  int totalCount = 0;
  std::vector<CDocumentImpl> documents;
};

}  // namespace ZUKR_PhotoService

namespace zukr {
namespace photoservice {

struct Access {
  using AnswerReader = std::function<void(const web::json::value& body)>;

  // Sends the command with the runner of method (Post: RunPostJson, Put: RunPutJson, Get and
  // Delete: RunCall), logs, and on exactly 200 hands the body to read (none: nothing read;
  // an unreadable body or a throw gives 898). Any other status: the error map's code.
  static int Exchange(ZUKR_PhotoService::ZUKRPhotoServiceBase& operation, const char* className, JsonCommand& command,
                      RestMethod method, const AnswerReader& read);

  // The serialised value of a search body's "filter" ("null" for an empty filter), written
  // without recursion, so that a filter of any length can be sent.
  static std::string JsonText(const ZUKR_PhotoService::CPSDocumentFilter& filter);
};

}  // namespace photoservice
}  // namespace zukr
