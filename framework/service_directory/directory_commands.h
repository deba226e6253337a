// The two requests of the service directory and the reading of its entries.
#pragma once

#include <cpprest/json.h>

#include <string>
#include <utility>
#include <vector>

#include "ZUKR_ServiceDirectory.h"
#include "framework/http/json_command.h"

namespace zukr {

// GET services/<country>/<service id>
class CGetServiceCmd : public JsonGetCommand {
 public:
  CGetServiceCmd(utility::string_t country, utility::string_t serviceId)
      : country_(std::move(country)), serviceId_(std::move(serviceId)) {}
  utility::string_t GetPath() const override;

 private:
  utility::string_t country_;
  utility::string_t serviceId_;
};

// GET services/<country>, or services/<country>/ids?ids=<a>&ids=<b>... when ids are given
class CGetServicesCmd : public JsonGetCommand {
 public:
  CGetServicesCmd(utility::string_t country, std::vector<utility::string_t> serviceIds)
      : country_(std::move(country)), serviceIds_(std::move(serviceIds)) {}
  utility::string_t GetPath() const override;

 private:
  utility::string_t country_;
  std::vector<utility::string_t> serviceIds_;
};

// "Id" and "Uri" of one answer value; a missing key or a value that is no text reads as empty.
ZUKR_ServiceDirectory::ServiceEntry ReadServiceEntry(const web::json::value& value);

}  // namespace zukr
