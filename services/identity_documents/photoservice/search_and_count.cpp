// The search endpoint, read page by page (ZUKRSearchDocument) or for the number of matches
// only (ZUKRCountDocuments). Page and page size travel in the body.
#include <climits>
#include <string>
#include <vector>

#include "ZUKR_PhotoService.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/json_readers.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace ZUKR_PhotoService {

using zukr::photoservice::Access;

class CSearchDocumentCmd : public JsonCommand {
 public:
  CSearchDocumentCmd(int size, std::vector<utility::string_t> names) : pageSize(size), fields(std::move(names)) {}

  // The body is written as text: the filter can nest deeper than the SDK's JSON writer and
  // reader go. Members in this order, as a value kept in insertion order writes them.
  std::string GetSerialisedJsonBody() const override {
    std::string body = "{\"pageNumber\":" + web::json::value::number(pageNumber).serialize();
    body += ",\"pageSize\":" + web::json::value::number(pageSize).serialize();
    body += ",\"filter\":" + Access::JsonText(filter);
    // A fixed order, so that consecutive pages do not overlap while the data stays as it is.
    web::json::value sort = web::json::value::array(2);
    const char* const properties[] = {"changedDate", "id"};
    for (std::size_t i = 0; i < 2; ++i) {
      web::json::value key = web::json::value::object(true);
      key[U("property")] = web::json::value::string(properties[i]);
      key[U("direction")] = web::json::value::string(U("ASC"));
      sort[i] = key;
    }
    body += ",\"sort\":" + sort.serialize();
    web::json::value names = web::json::value::array(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) names[i] = web::json::value::string(fields[i]);
    body += ",\"fields\":" + names.serialize() + "}";
    return body;
  }
  // The same body as a value, for a filter that nests no deeper than the SDK's reader takes.
  web::json::value GetJsonBody() const override { return web::json::value::parse(GetSerialisedJsonBody()); }
  utility::string_t GetPath() const override { return U("document/search"); }

  int pageNumber = 0;
  int pageSize;
  CPSDocumentFilter filter;
  std::vector<utility::string_t> fields;
};

namespace {

// The page of a search answer; a "Documents" that is missing or no array makes it unreadable.
SearchPageResult ReadPage(const web::json::value& body) {
  const web::json::value* documents = zukr::FindJsonField(body, U("Documents"));
  if (!documents || !documents->is_array()) throw web::json::json_exception("no \"Documents\" array");
  SearchPageResult page;
  page.totalCount = zukr::ReadJsonInt(body, U("TotalCount"), 0);
  const web::json::array& elements = documents->as_array();
  page.documents.reserve(elements.size());
  for (const web::json::value& element : elements) page.documents.emplace_back(element);
  return page;
}

}  // namespace

// ---- ZUKRSearchDocument ----------------------------------------------------

ZUKRSearchDocument::ZUKRSearchDocument(const wchar_t* company, const wchar_t* name, const wchar_t* version)
    : ZUKRPhotoServiceBase(company, name, version), command(CSearchDocumentCmd(100, {})) {}
ZUKRSearchDocument::ZUKRSearchDocument(const ZUKRSearchDocument& other) = default;
ZUKRSearchDocument& ZUKRSearchDocument::operator=(const ZUKRSearchDocument& other) = default;
ZUKRSearchDocument::~ZUKRSearchDocument() = default;

void ZUKRSearchDocument::SetFilter(const CPSDocumentFilter& filter) { command->filter = filter; }
void ZUKRSearchDocument::SetPageSize(int size) { command->pageSize = size; }
int ZUKRSearchDocument::TotalCount() const { return pageResult ? pageResult->totalCount : 0; }
int ZUKRSearchDocument::CountOnPage() const { return pageResult ? static_cast<int>(pageResult->documents.size()) : 0; }
int ZUKRSearchDocument::FetchedCount() const { return fetchedCount; }

int ZUKRSearchDocument::PageCount() const {
  const int total = TotalCount();
  const int size = command->pageSize;
  if (total < 1 || size < 1) return 0;
  return total / size + (total % size != 0 ? 1 : 0);  // rounded up without overflow near INT_MAX
}

unsigned int ZUKRSearchDocument::GetPageDocuments(CDocument* documents, unsigned int count) const {
  if (!pageResult || !documents) return 0;
  const std::size_t onPage = pageResult->documents.size();
  const unsigned int n = count < onPage ? count : static_cast<unsigned int>(onPage);
  for (unsigned int i = 0; i < n; ++i) documents[i] = CDocument(new CDocumentImpl(pageResult->documents[i]));
  return n;
}

bool ZUKRSearchDocument::NextPage() {
  if (command->pageNumber >= PageCount() - 1) return false;
  ++command->pageNumber;
  return true;
}

int ZUKRSearchDocument::_Call() {
  pageResult.reset();
  return Access::Exchange(*this, "ZUKRSearchDocument", *command, RestMethod::Post,
                          [this](const web::json::value& body) {
                            pageResult = ZUKROwned<SearchPageResult>(ReadPage(body));
                            // Only the number of documents received is asked for: no copies of them are kept.
                            const std::size_t received = pageResult->documents.size();
                            const std::size_t room = static_cast<std::size_t>(INT_MAX - fetchedCount);
                            fetchedCount = received < room ? fetchedCount + static_cast<int>(received) : INT_MAX;
                          });
}

// ---- ZUKRCountDocuments ----------------------------------------------------

ZUKRCountDocuments::ZUKRCountDocuments(const wchar_t* company, const wchar_t* name, const wchar_t* version)
    : ZUKRPhotoServiceBase(company, name, version), command(CSearchDocumentCmd(1, {U("id")})) {}
ZUKRCountDocuments::ZUKRCountDocuments(const ZUKRCountDocuments& other) = default;
ZUKRCountDocuments& ZUKRCountDocuments::operator=(const ZUKRCountDocuments& other) = default;
ZUKRCountDocuments::~ZUKRCountDocuments() = default;

void ZUKRCountDocuments::SetFilter(const CPSDocumentFilter& filter) { command->filter = filter; }
int ZUKRCountDocuments::TotalCount() const { return totalCount; }

int ZUKRCountDocuments::_Call() {
  totalCount = -1;
  return Access::Exchange(*this, "ZUKRCountDocuments", *command, RestMethod::Post,
                          [this](const web::json::value& body) {
                            const web::json::value* total = zukr::FindJsonField(body, U("TotalCount"));
                            if (total && total->is_number()) totalCount = zukr::JsonNumberAsInt(*total);
                          });
}

}  // namespace ZUKR_PhotoService
