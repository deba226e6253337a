// What the payroll gateway's operations share inside the library.
#pragma once

#include <cpprest/json.h>

#include <string>

#include "ZUKR_OnPremGWApi.h"
#include "framework/http/customer_id_query.h"
#include "framework/json/record_table.h"

namespace zukr {
namespace gateway {

// The gateway's error answer.
struct CGwErrorInfo {
  enum : int { Message, message, felmeddelande, felkod, meddelandeTillAnvandare, Kod };
};

// The error record of a failed answer, with the code rule: a "message" of one digit, ':'
// and a text, while "felkod" is 0, gives that digit as "felkod" and the text after the colon.
Record ParseGwErrorInfo(const web::json::value& body);

// A number sent as a JSON number or as a text (see tax_deductions.cpp).
int ReadIntOrString(const web::json::value& object, const utility::string_t& key, int defaultValue);

// The customer-id query every path ends with.
using zukr::CustomerIdQuery;

}  // namespace gateway
}  // namespace zukr
