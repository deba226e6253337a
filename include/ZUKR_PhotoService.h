// Client of the scanned-document service (paths under "/api/integration/v1/"): the company's
// documents counted and searched page by page with a filter, a download link for a
// document's file, its lock flag and its deletion.
//
// Text is wide (const wchar_t*) at this boundary, except SetAuthorizationType and
// SetAuthorization. Only the status 200 is success; every other status goes through the
// service's error map.
#pragma once

#include <string>

#include "ZUKRBase.h"
#include "ZUKRServiceUrl.h"

namespace zukr {
namespace photoservice {
struct Access;
}  // namespace photoservice
}  // namespace zukr

namespace ZUKR_PhotoService {

struct FilterNode;
struct CDocumentImpl;
struct SearchPageResult;
class CSearchDocumentCmd;
class CGetDocumentCmd;
class CPutDocumentCmd;
class CDeleteDocumentCmd;

enum class DocumentType : int { Other = 0, Invoice = 1, Receipt = 2, Document = 3 };
enum class PaymentMethod : int { Other = 0, CreditCard = 1, Cash = 2 };

// Which documents a search or a count returns: single conditions (property equals value)
// and their combinations with AND and OR. A plain value: a copy or a combination shares the
// conditions it is made of, which never change once made, so it costs the same at any length.
// Assigning and destroying a filter never allocate and never throw.
class ZUKRCOMM_EXPORT CPSDocumentFilter {
 public:
  enum class FilterType : int { Boolean = 1, String = 2, Guid = 3 };

  CPSDocumentFilter();
  CPSDocumentFilter(const CPSDocumentFilter& other);
  // One condition; a Boolean value is "false" when it reads so in any letter case, else "true".
  // Any other filter type gives an empty filter.
  CPSDocumentFilter(const wchar_t* property, const wchar_t* value, FilterType type);
  // The condition documentType = "Invoice", "Receipt", "Document" ("" for any other value).
  explicit CPSDocumentFilter(DocumentType type);
  CPSDocumentFilter& operator=(const CPSDocumentFilter& other) noexcept;
  ~CPSDocumentFilter();

  // This filter (left) combined with other (right); both stay unchanged. An empty side gives
  // the other side.
  CPSDocumentFilter And(const CPSDocumentFilter& other) const;
  CPSDocumentFilter Or(const CPSDocumentFilter& other) const;

 private:
  friend struct zukr::photoservice::Access;
  CPSDocumentFilter(const CPSDocumentFilter& left, const CPSDocumentFilter& right, bool conjunction);

  ZUKROwned<FilterNode> node;
};

// One document of a search page. The handle owns its record: texts point into it and stay
// valid while the handle keeps it. A handle without a record reads "", false, 0.0 and Other.
class ZUKRCOMM_EXPORT CDocument {
 public:
  CDocument();
  explicit CDocument(CDocumentImpl* record);  // takes ownership
  CDocument(const CDocument& other);
  CDocument(CDocument&& other) noexcept;
  CDocument& operator=(const CDocument& other);
  CDocument& operator=(CDocument&& other) noexcept;  // the two handles exchange their records
  ~CDocument();

  const wchar_t* Id() const;
  const wchar_t* EmployeeEmail() const;
  const wchar_t* Date() const;
  const wchar_t* Comment() const;
  ZUKR_PhotoService::DocumentType DocumentType() const;
  const wchar_t* ContentType() const;
  const wchar_t* ChangedDate() const;
  bool IsPaid() const;
  const wchar_t* PaymentDate() const;
  const wchar_t* UsingQRString() const;
  const wchar_t* VendorName() const;
  const wchar_t* OrganisationNumber() const;
  const wchar_t* ReferenceNumber() const;
  double DueAmount() const;
  double TotalVatAmount() const;
  const wchar_t* Currency() const;
  const wchar_t* InvoiceDate() const;
  const wchar_t* DueDate() const;
  const wchar_t* OriginalFilename() const;
  bool TrustedSource() const;
  double CargoFee() const;
  const wchar_t* Ocr() const;
  const wchar_t* InvoiceNumber() const;
  ZUKR_PhotoService::PaymentMethod PaymentMethod() const;
  const wchar_t* EmployeeId() const;
  const wchar_t* UserId() const;
  bool IsLocked() const;

 private:
  const wchar_t* _Text(int member) const;
  bool _Bool(int member) const;
  double _Double(int member) const;

  CDocumentImpl* record;
};

// Base of every operation: company id and program data (from the constructor), the
// authorization, base URL, client, and the one course that every _Call follows.
class ZUKRCOMM_EXPORT ZUKRPhotoServiceBase : public ZUKRestBase {
 public:
  ZUKRPhotoServiceBase(const wchar_t* companyId, const wchar_t* programName, const wchar_t* programVersion);
  ZUKRPhotoServiceBase(const ZUKRPhotoServiceBase& other);
  ZUKRPhotoServiceBase& operator=(const ZUKRPhotoServiceBase& other);
  ~ZUKRPhotoServiceBase() override;

  bool SetAuthorizationType(const char* type);
  bool SetAuthorization(const char* credentials);

  int _PreCall() override;
  int _ReInitBaseUri(int error) override;
  int _ReInitBaseUrl(int error);
  int _PreCreateClient();
  void _InitBaseUrl();

 protected:
  bool _UsesToken() override;

  // Wide texts are kept as the library's wide text (UTF-8).
  std::string companyId;
  std::string programName;
  std::string programVersion;
  ZUKROwned<std::string> authorizationType;
  ZUKROwned<std::string> authorization;
  ZUKRServiceUrl service;  // baseUrl and lookupError of "PhotoService" / "BaseUrl.Scanner"

 private:
  // The namespace's call course (services/identity_documents/photoservice/photo_records.h).
  friend struct zukr::photoservice::Access;
};

// The documents that match a filter, one page at a time (pages numbered from 0, 100
// documents a page unless set). The page of the last call that reached the service is kept;
// a failed one leaves none.
class ZUKRCOMM_EXPORT ZUKRSearchDocument : public ZUKRPhotoServiceBase {
 public:
  ZUKRSearchDocument(const wchar_t* companyId, const wchar_t* programName, const wchar_t* programVersion);
  ZUKRSearchDocument(const ZUKRSearchDocument& other);
  ZUKRSearchDocument& operator=(const ZUKRSearchDocument& other);
  ~ZUKRSearchDocument() override;

  void SetFilter(const CPSDocumentFilter& filter);
  void SetPageSize(int size);
  int TotalCount() const;
  int CountOnPage() const;
  // Documents received by all successful calls of this object.
  int FetchedCount() const;
  int PageCount() const;
  // Copies of the first min(count, CountOnPage()) documents into documents[0...]; the rest
  // of the array is left as it was. Returns how many were copied.
  unsigned int GetPageDocuments(CDocument* documents, unsigned int count) const;
  // Moves to the next page when there is one (nothing is sent until the next Call()).
  bool NextPage();

 protected:
  int _Call() override;

  ZUKROwned<CSearchDocumentCmd> command;
  ZUKROwned<SearchPageResult> pageResult;
  int fetchedCount = 0;
};

// The number of documents that match a filter; -1 before an answer gave one.
class ZUKRCOMM_EXPORT ZUKRCountDocuments : public ZUKRPhotoServiceBase {
 public:
  ZUKRCountDocuments(const wchar_t* companyId, const wchar_t* programName, const wchar_t* programVersion);
  ZUKRCountDocuments(const ZUKRCountDocuments& other);
  ZUKRCountDocuments& operator=(const ZUKRCountDocuments& other);
  ~ZUKRCountDocuments() override;

  void SetFilter(const CPSDocumentFilter& filter);
  int TotalCount() const;

 protected:
  int _Call() override;

  ZUKROwned<CSearchDocumentCmd> command;
  int totalCount = -1;
};

// A link to a document's file and its content type; null while the last answer gave none.
class ZUKRCOMM_EXPORT ZUKRGetDocumentURL : public ZUKRPhotoServiceBase {
 public:
  ZUKRGetDocumentURL(const wchar_t* companyId, const wchar_t* programName, const wchar_t* programVersion);
  ZUKRGetDocumentURL(const ZUKRGetDocumentURL& other);
  ZUKRGetDocumentURL& operator=(const ZUKRGetDocumentURL& other);
  ~ZUKRGetDocumentURL() override;

  void SetDocumentId(const wchar_t* id);
  const wchar_t* GetDocumentURL() const;
  const wchar_t* GetContentType() const;

 protected:
  int _Call() override;

  ZUKROwned<CGetDocumentCmd> command;
  ZUKROwned<std::wstring> documentUrl;
  ZUKROwned<std::wstring> documentContentType;
};

// Changes a document's lock flag. Every SetIsLocked adds an entry that stays.
class ZUKRCOMM_EXPORT ZUKRPutDocument : public ZUKRPhotoServiceBase {
 public:
  ZUKRPutDocument(const wchar_t* companyId, const wchar_t* programName, const wchar_t* programVersion,
                  const wchar_t* documentId);
  ZUKRPutDocument(const ZUKRPutDocument& other);
  ZUKRPutDocument& operator=(const ZUKRPutDocument& other);
  ~ZUKRPutDocument() override;

  void SetIsLocked(bool locked);

  // An empty document id is refused (666) after the base's checks: nothing is sent.
  int _PreCall() override;

 protected:
  int _Call() override;

  ZUKROwned<CPutDocumentCmd> command;
};

// Deletes a document. An empty document id is refused (666) after the base's checks.
class ZUKRCOMM_EXPORT ZUKRDeleteDocument : public ZUKRPhotoServiceBase {
 public:
  ZUKRDeleteDocument(const wchar_t* companyId, const wchar_t* programName, const wchar_t* programVersion,
                     const wchar_t* documentId);
  ZUKRDeleteDocument(const ZUKRDeleteDocument& other);
  ZUKRDeleteDocument& operator=(const ZUKRDeleteDocument& other);
  ~ZUKRDeleteDocument() override;

  int _PreCall() override;

 protected:
  int _Call() override;

  ZUKROwned<CDeleteDocumentCmd> command;
};

}  // namespace ZUKR_PhotoService
