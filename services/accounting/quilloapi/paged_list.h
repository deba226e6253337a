// The engine of the paged register reads: the envelope {"Meta": {...}, "Data": [...]},
// and the command base that builds the paging, filter and own query parameters.
//
// A list is written as:
//   struct UnitItem { enum : int { Name, ... }; };            its row record: members
//   constexpr zukr::RecordField kUnitItem[] = {...};          and their JSON keys and kinds
//   class CGetUnitsCmd : public CGetPaginatedCmd {...};       its path (and filter / parameters)
//   int CGetUnits::_Call() { CGetUnitsCmd command; return Access::CallPaged(*this, "CGetUnits", command, kUnitItem); }
//   const char* CGetUnits::GetName(unsigned int i) { return Access::Text(*this, i, UnitItem::Name); }
#pragma once

#include <cpprest/json.h>

#include <string>
#include <utility>
#include <vector>

#include "ZUKR_QuilloApi.h"
#include "framework/http/json_command.h"
#include "framework/json/record_table.h"

namespace ZUKR_QuilloApi {

// The page description, from the answer's "Meta" object.
struct PageMeta {
  enum : int { CurrentPage, PageSize, TotalNumberOfPages, TotalNumberOfResults, ServerTimeUtc };
};
extern const zukr::RecordTable kPageMeta;

struct PagedResult {
  zukr::Record meta;               // PageMeta
  std::vector<zukr::Record> rows;  // one per element of "Data" when it is an array
};

// Reads one page; throws nothing for a missing or mistyped part. The rows' texts are
// taken out of the body (left empty there), which the caller drops afterwards.
PagedResult ReadPage(web::json::value& body, const zukr::RecordTable& rows);

class CGetPaginatedCmd : public JsonGetCommand {
 public:
  explicit CGetPaginatedCmd(utility::string_t path) : path_(std::move(path)) {}

  // The list's path, its paging and filter query, then its own parameters.
  utility::string_t GetPath() const override;

  // "$page", "$pagesize" and "$filter" (with "$orderby") as far as they are set. count is
  // the number of parameters the path already holds; it is raised for each one appended.
  utility::string_t BuildPageQuery(int& count) const;

  // A lower bound on a time orders by its field; an equality on an id does not.
  void SetFilter(utility::string_t field, utility::string_t op, utility::string_t value, bool orderBy);
  // The rule of the lists that have both: a non-empty id filters "Id eq id" and wins;
  // else a non-empty time filters "<timeField> ge time", ordered by it. 8-bit host texts.
  void FilterByIdOrTime(const ZUKRText& id, const utility::string_t& timeField, const ZUKRText& time);
  // A parameter of the list's own after the paging and the filter; the value is percent-encoded.
  void AddParameter(utility::string_t name, utility::string_t value);
  // "<field> eq <value>" for a non-empty 8-bit host text; false, and nothing set, otherwise.
  bool FilterByEquality(const utility::string_t& field, const ZUKRText& value);
  // The lists that select by time through a parameter instead of the filter: a non-empty
  // time gives "modifiedSinceUtc=<time>&$orderby=<orderField>".
  void AddModifiedSince(const ZUKRText& time, const utility::string_t& orderField);

  int page = 0;
  int pageSize = 0;
  utility::string_t filterField;
  utility::string_t filterOperator;
  utility::string_t filterValue;  // percent-encoded when the query is built
  bool orderByFilterField = false;

 private:
  utility::string_t path_;
  std::vector<std::pair<utility::string_t, utility::string_t>> parameters_;
};

}  // namespace ZUKR_QuilloApi
