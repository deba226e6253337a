// The unit row of CGetUnits: its members and field table, which the benchmark reads a units
// page with too.
#pragma once

#include "framework/json/record_table.h"

namespace ZUKR_QuilloApi {

// A unit is a code-name item with an abbreviation after it.
struct UnitItem {
  enum : int { Name, Code, Id, Abbreviation };
};
inline constexpr zukr::RecordField kUnitItem[] = {
    {"Name", zukr::FieldKind::Text, UnitItem::Name},
    {"Code", zukr::FieldKind::Text, UnitItem::Code},
    {"Id", zukr::FieldKind::Text, UnitItem::Id},
    {"Abbreviation", zukr::FieldKind::Text, UnitItem::Abbreviation},
};
static_assert(zukr::InMemberOrder(kUnitItem), "UnitItem");

}  // namespace ZUKR_QuilloApi
