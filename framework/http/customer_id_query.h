// The customer-id query parameter that services put after a path's "?": "customerId=" and
// the id as one query value, so that "&", "=" or "#" in the id cannot add to the query.
#pragma once

#include <cpprest/details/basic_types.h>

#include "ZUKRBase.h"

namespace zukr {

// The id in wide text.
utility::string_t CustomerIdQuery(const utility::string_t& customerId);
// The host's text (an unset id is empty).
utility::string_t CustomerIdQuery(const ZUKRText& customerId);

}  // namespace zukr
