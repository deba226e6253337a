// What the operations of the company-expense namespace share inside the library.
#pragma once

namespace zukr {
namespace ceapi {

constexpr const char* kIniSection = "CompanyExpense";
constexpr const char* kServiceId = "Endpoint.CompanyExpense.API";

}  // namespace ceapi
}  // namespace zukr
