// The label that articles and customers carry ("ArticleLabels", "CustomerLabels").
#pragma once

#include "framework/json/record_table.h"

namespace ZUKR_QuilloApi {

struct LabelItem {
  enum : int { Id, Name, Description };
};
extern const zukr::RecordTable kLabel;

}  // namespace ZUKR_QuilloApi
