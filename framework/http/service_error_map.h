// The error map of the services that name a failure by a text in their error body:
// (HTTP status, the failure's name) to the library's code. Built once per service from
// its rows and only read afterwards; a service keeps its map as a function-local static.
#pragma once

#include <cpprest/details/basic_types.h>

#include <cstddef>
#include <cstdint>
#include <map>

#include "framework/text/error_codes.h"

namespace zukr {

struct ServiceErrorKey {
  std::uint16_t statusCode;
  utility::string_t errorType;  // "" marks a status's fallback row

  bool operator<(const ServiceErrorKey& other) const {
    return statusCode != other.statusCode ? statusCode < other.statusCode : errorType < other.errorType;
  }
};

// One row of a service's list: {errorType, statusCode, code}.
struct ServiceErrorRow {
  const char* errorType;
  std::uint16_t statusCode;
  int code;
};

class ServiceErrorMap {
 public:
  template <std::size_t N>
  explicit ServiceErrorMap(const ServiceErrorRow (&rows)[N]) {
    for (const ServiceErrorRow& row : rows) map_.emplace(ServiceErrorKey{row.statusCode, row.errorType}, row.code);
  }

  // The row of exactly (errorType, status); else the status's fallback row; else 900.
  // Names compare code unit by code unit, so letter case matters.
  int Lookup(const utility::string_t& errorType, int status) const {
    const std::uint16_t code = static_cast<std::uint16_t>(status);
    auto hit = map_.find(ServiceErrorKey{code, errorType});
    if (hit != map_.end()) return hit->second;
    hit = map_.find(ServiceErrorKey{code, utility::string_t()});
    return hit != map_.end() ? hit->second : kServiceInternalError;
  }

 private:
  std::map<ServiceErrorKey, int> map_;
};

}  // namespace zukr
