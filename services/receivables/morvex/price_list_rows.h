// The price-list row that the debt-collection and the e-invoicing services both answer
// with ("PriceList" elements): one record table and one set of row readers for both.
#pragma once

#include <vector>

#include "ZUKRBase.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"

namespace zukr {
namespace receivables {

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

inline unsigned int PriceCount(const PriceRows& rows) { return EntryCount(rows.get()); }
inline const Record* PriceRow(const PriceRows& rows, unsigned int i) { return EntryAt(rows.get(), i); }

}  // namespace receivables
}  // namespace zukr
