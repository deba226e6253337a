#include "framework/http/customer_id_query.h"

#include "framework/http/url_encoding.h"
#include "framework/text/text_conversion.h"

namespace zukr {

utility::string_t CustomerIdQuery(const utility::string_t& customerId) {
  return U("customerId=") + EncodeQueryValue(customerId);
}

utility::string_t CustomerIdQuery(const ZUKRText& customerId) { return CustomerIdQuery(ToWideString(customerId)); }

}  // namespace zukr
