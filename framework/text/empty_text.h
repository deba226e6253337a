// The emptiness test that the operations' input checks share: a member the host never set
// and one set to the empty text are both missing input.
#pragma once

#include "ZUKRBase.h"

namespace zukr {

inline bool IsEmptyText(const ZUKRText& text) { return !text || text->empty(); }

}  // namespace zukr
