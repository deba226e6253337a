// The price list that the debt-collection and the e-invoicing services both offer: the
// request (a market and a language in a JSON body) and the rows of the answer ("PriceList"
// elements), one record table and one set of row readers for both.
#pragma once

#include <cpprest/json.h>

#include <utility>
#include <vector>

#include "ZUKRBase.h"
#include "framework/http/json_command.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"
#include "framework/text/empty_text.h"

namespace zukr {
namespace receivables {

// The request's inputs: 994 without a market, 993 without a language, else 0.
inline int CheckPriceListInputs(const ZUKRText& market, const ZUKRText& language) {
  if (IsEmptyText(market)) return 994;
  if (IsEmptyText(language)) return 993;
  return 0;
}

// The request below the service's path prefix; market and language in wide text.
class PriceListCmd : public JsonCommand {
 public:
  PriceListCmd(const char* path, utility::string_t market, utility::string_t language)
      : path_(path), market_(std::move(market)), language_(std::move(language)) {}
  utility::string_t GetPath() const override { return path_; }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("Market")] = web::json::value::string(market_);
    body[U("Language")] = web::json::value::string(language_);
    return body;
  }

 private:
  const char* path_;
  utility::string_t market_;
  utility::string_t language_;
};

struct PriceItem {
  enum : int { Order, Id, Description, UnitPrice };
};
constexpr RecordField kPriceItemFields[] = {
    {"Order", FieldKind::Int, PriceItem::Order},
    {"Id", FieldKind::Text, PriceItem::Id},
    {"Description", FieldKind::Text, PriceItem::Description},
    {"UnitPrice", FieldKind::Double, PriceItem::UnitPrice},
};
static_assert(InMemberOrder(kPriceItemFields), "PriceItem");

using PriceRows = ZUKROwned<std::vector<Record>>;

// The rows under "PriceList" of an answer; strict: lists read strictly (record_table.h).
inline PriceRows ReadPriceRows(const web::json::value& body, bool strict) {
  static const RecordTable kRows = kPriceItemFields;
  const web::json::value& list = JsonFieldOrNull(body, U("PriceList"));
  return PriceRows(strict ? ReadRecordsStrict(list, kRows) : ReadRecords(list, kRows));
}

inline unsigned int PriceCount(const PriceRows& rows) { return EntryCount(rows.get()); }
inline const Record* PriceRow(const PriceRows& rows, unsigned int i) { return EntryAt(rows.get(), i); }

}  // namespace receivables
}  // namespace zukr
