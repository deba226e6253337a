// ZUKRPaginated and CGetPaginatedCmd: what every paged list of the namespace shares.
#include "services/accounting/quilloapi/paged_list.h"

#include "services/accounting/quilloapi/api_access.h"

#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

// Describes the "Meta" object of a page. Rows follow the order of the PageMeta enum, which the
// assertion below enforces, because the GetMeta_ methods look values up by that position.
constexpr zukr::RecordField kPageMetaFields[] = {
    {"CurrentPage", zukr::FieldKind::Int, PageMeta::CurrentPage},
    {"PageSize", zukr::FieldKind::Int, PageMeta::PageSize},
    {"TotalNumberOfPages", zukr::FieldKind::Int, PageMeta::TotalNumberOfPages},
    {"TotalNumberOfResults", zukr::FieldKind::Int, PageMeta::TotalNumberOfResults},
    {"ServerTimeUtc", zukr::FieldKind::Text, PageMeta::ServerTimeUtc},
};
static_assert(zukr::InMemberOrder(kPageMetaFields), "PageMeta");

// Counts the parts written so far: the first gets "?", later ones "&". The same counter has to go
// through the whole path, or a second "?" would appear in it.
utility::string_t Separator(int& count) { return count++ == 0 ? U("?") : U("&"); }

}  // namespace

const zukr::RecordTable kPageMeta = kPageMetaFields;

// Takes the body as modifiable because the rows are taken out of it, so "Data" should not be read
// from it again afterwards. Without a "Data" field the page still exists, with its meta record and
// no rows.
PagedResult ReadPage(web::json::value& body, const zukr::RecordTable& rows) {
  PagedResult page;
  page.meta = zukr::ReadRecord(zukr::JsonFieldOrNull(body, U("Meta")), kPageMeta);
  // The field is a part of the modifiable body, found through the const lookup.
  if (const web::json::value* data = zukr::FindJsonField(body, U("Data")))
    page.rows = zukr::TakeRecords(const_cast<web::json::value&>(*data), rows);
  return page;
}

// ---- CGetPaginatedCmd ----------------------------------------------------

utility::string_t CGetPaginatedCmd::BuildPageQuery(int& count) const {
  utility::string_t query;
  // Zero and negative values count as not set and leave the choice to the service. Page 2 with
  // size 50 gives "?$page=2&$pagesize=50" and leaves count at 2.
  if (page > 0) query += Separator(count) + U("$page=") + utility::conversions::to_string_t(std::to_string(page));
  if (pageSize > 0)
    query += Separator(count) + U("$pagesize=") + utility::conversions::to_string_t(std::to_string(pageSize));
  // A filter needs all three parts; if one is empty, the filter and its ordering are both left
  // out.
  if (!filterField.empty() && !filterOperator.empty() && !filterValue.empty()) {
    // The "+" between the parts stands for the blanks of the expression; the value is
    // encoded so that it stays one value (a time's "+01:00" arrives as that offset).
    query += Separator(count) + U("$filter=") + filterField + U("+") + filterOperator + U("+") +
             zukr::EncodeQueryValue(filterValue);
    // A plain "&" is right here without asking Separator, since the filter just before it has
    // already written the "?" or followed it.
    if (orderByFilterField) query += U("&$orderby=") + filterField;
  }
  return query;
}

// The count starts at 0, so path_ must not bring a query of its own. Names of parameters are
// written as they are and only values are encoded. With page 1 and one parameter a=b, the path
// ends in "?$page=1&a=b".
utility::string_t CGetPaginatedCmd::GetPath() const {
  int count = 0;
  utility::string_t path = path_ + BuildPageQuery(count);
  for (const auto& parameter : parameters_)
    path += Separator(count) + parameter.first + U("=") + zukr::EncodeQueryValue(parameter.second);
  return path;
}

// There is one filter per command: a second call replaces the first instead of adding a condition.
void CGetPaginatedCmd::SetFilter(utility::string_t field, utility::string_t op, utility::string_t value, bool orderBy) {
  filterField = std::move(field);
  filterOperator = std::move(op);
  filterValue = std::move(value);
  orderByFilterField = orderBy;
}

// The id wins: with both given, the filter is "Id eq <id>" and the time is ignored. With the time
// alone, entries at or after it are asked for, ordered by that same field. With neither, the
// filter stays as it was.
void CGetPaginatedCmd::FilterByIdOrTime(const ZUKRText& id, const utility::string_t& timeField, const ZUKRText& time) {
  if (FilterByEquality(U("Id"), id)) return;
  if (time && !time->empty()) SetFilter(timeField, U("ge"), zukr::ToWideString(time), true);
}

// Parameters are sent in the order added, and a repeated name is sent twice, not replaced.
void CGetPaginatedCmd::AddParameter(utility::string_t name, utility::string_t value) {
  parameters_.emplace_back(std::move(name), std::move(value));
}

// Tells whether a filter was set, so that a caller can try another criterion when the value is
// missing.
bool CGetPaginatedCmd::FilterByEquality(const utility::string_t& field, const ZUKRText& value) {
  if (!value || value->empty()) return false;
  SetFilter(field, U("eq"), zukr::ToWideString(value), false);
  return true;
}

// Sends the time as a parameter of its own, not as a filter, so it can stand beside an equality
// filter. The order is added only together with the time.
void CGetPaginatedCmd::AddModifiedSince(const ZUKRText& time, const utility::string_t& orderField) {
  if (!time || time->empty()) return;
  AddParameter(U("modifiedSinceUtc"), zukr::ToWideString(time));
  AddParameter(U("$orderby"), orderField);
}

// ---- ZUKRPaginated -------------------------------------------------------

ZUKRPaginated::ZUKRPaginated() = default;

// A copy's page description points into the copy's own page.
ZUKRPaginated::ZUKRPaginated(const ZUKRPaginated& other)
    : ZUKRFjApiBase(other), page(other.page), pageSize(other.pageSize), result(other.result) {
  // Copying the pointer itself would leave this object reading the other's page, which may be gone
  // first. A source whose meta is null, as after its _PreCall, gives a copy without meta even if
  // it still has rows.
  meta = other.meta && result ? &result->meta : nullptr;
}

// The base part is copied; only the page changes hands. Taking meta over unchanged relies on the
// page keeping its address when result is moved. The source's pointer is cleared because the page
// is no longer its own.
ZUKRPaginated::ZUKRPaginated(ZUKRPaginated&& other)
    : ZUKRFjApiBase(other),
      meta(other.meta),
      page(other.page),
      pageSize(other.pageSize),
      result(std::move(other.result)) {
  other.meta = nullptr;
}

ZUKRPaginated& ZUKRPaginated::operator=(const ZUKRPaginated& other) {
  if (this != &other) {
    ZUKRFjApiBase::operator=(other);
    page = other.page;
    pageSize = other.pageSize;
    result = other.result;
    meta = other.meta && result ? &result->meta : nullptr;
  }
  return *this;
}

ZUKRPaginated& ZUKRPaginated::operator=(ZUKRPaginated&& other) {
  // Without this test, a move onto itself would end by clearing its own meta.
  if (this != &other) {
    ZUKRFjApiBase::operator=(other);
    page = other.page;
    pageSize = other.pageSize;
    result = std::move(other.result);
    meta = other.meta;
    other.meta = nullptr;
  }
  return *this;
}

ZUKRPaginated::~ZUKRPaginated() = default;

// Values are stored unchecked; zero or less simply keeps the page out of the query, and the same
// goes for the page size.
bool ZUKRPaginated::SetPage(int value) {
  page = value;
  return true;
}

bool ZUKRPaginated::SetPageSize(int value) {
  pageSize = value;
  return true;
}

// The meta getters go through the pointer, which is null from _PreCall until an answer has been
// stored.
int ZUKRPaginated::GetMeta_CurrentPage() { return zukr::RecordInt(meta, PageMeta::CurrentPage); }
int ZUKRPaginated::GetMeta_PageSize() { return zukr::RecordInt(meta, PageMeta::PageSize); }
int ZUKRPaginated::GetMeta_TotalNumberOfPages() { return zukr::RecordInt(meta, PageMeta::TotalNumberOfPages); }
int ZUKRPaginated::GetMeta_TotalNumberOfResults() { return zukr::RecordInt(meta, PageMeta::TotalNumberOfResults); }
const char* ZUKRPaginated::GetMeta_ServerTimeUtc() { return Access::RecordText(*this, meta, PageMeta::ServerTimeUtc); }

// Counts the rows of the page that was fetched, not the results on all pages, which
// GetMeta_TotalNumberOfResults gives.
unsigned int ZUKRPaginated::GetNumberOfItems() { return result ? static_cast<unsigned int>(result->rows.size()) : 0u; }

// Only the page description is cleared here. The rows of the last call remain until CallPaged's
// reset callback drops them.
int ZUKRPaginated::_PreCall() {
  meta = nullptr;
  return ZUKRFjApiBase::_PreCall();
}

}  // namespace ZUKR_QuilloApi

namespace zukr::quilloapi {

// Page and size come from the operation and overwrite those in the command, while the filter and
// parameters set by the caller stay.
int Access::CallPaged(ZUKRPaginated& op, const char* className, CGetPaginatedCmd& command, const RecordTable& rows) {
  command.page = op.page;
  command.pageSize = op.pageSize;
  return Exchange(
      op, className, command, RestMethod::Get,
      [&op] {
        // The pointer is cleared before the page it points into is released, so it never dangles.
        op.meta = nullptr;
        op.result.reset();
      },
      [&](web::json::value& body) {
        op.result = ZUKROwned<ZUKR_QuilloApi::PagedResult>(ZUKR_QuilloApi::ReadPage(body, rows));
        // Has to follow the assignment: meta must point into the page that the operation now owns,
        // not into the temporary one.
        op.meta = &op.result->meta;
      });
}

// Gives null when there is no page, and the row and entry accessors below pass that null on to the
// record readers instead of testing for it themselves.
const Record* Access::Row(const ZUKRPaginated& op, unsigned int row) {
  return op.result ? EntryAt(&op.result->rows, row) : nullptr;
}

// Two steps down: the row first, then the list held in its member number "list", then the entry in
// that list.
const Record* Access::Entry(const ZUKRPaginated& op, unsigned int row, int list, unsigned int entry) {
  return EntryAt(RecordList(Row(op, row), list), entry);
}

const char* Access::Text(ZUKRPaginated& op, unsigned int row, int member) {
  return RecordText(op, Row(op, row), member);
}
int Access::Int(ZUKRPaginated& op, unsigned int row, int member) { return RecordInt(Row(op, row), member); }
double Access::Double(ZUKRPaginated& op, unsigned int row, int member) { return RecordDouble(Row(op, row), member); }
bool Access::Bool(ZUKRPaginated& op, unsigned int row, int member) { return RecordBool(Row(op, row), member); }

// A list member holds either records or plain texts, so both are tried. Neither being there, as
// with a missing row, counts as 0 entries.
unsigned int Access::Count(ZUKRPaginated& op, unsigned int row, int list) {
  if (const auto* records = RecordList(Row(op, row), list)) return static_cast<unsigned int>(records->size());
  if (const auto* texts = RecordTexts(Row(op, row), list)) return static_cast<unsigned int>(texts->size());
  return 0;
}

// The overloads with list and entry read a member of a nested record; those without them read the
// row itself.
const char* Access::Text(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member) {
  return RecordText(op, Entry(op, row, list, entry), member);
}
int Access::Int(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member) {
  return RecordInt(Entry(op, row, list, entry), member);
}
double Access::Double(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member) {
  return RecordDouble(Entry(op, row, list, entry), member);
}
bool Access::Bool(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry, int member) {
  return RecordBool(Entry(op, row, list, entry), member);
}

// For lists of plain texts, where an entry has no members to choose from. A missing entry gives a
// null pointer, so callers can tell it from an empty text.
const char* Access::ListText(ZUKRPaginated& op, unsigned int row, int list, unsigned int entry) {
  const std::string* text = EntryAt(RecordTexts(Row(op, row), list), entry);
  return text ? op._TmpText(*text) : nullptr;
}

}  // namespace zukr::quilloapi
