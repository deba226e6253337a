#include "framework/service_directory/directory_commands.h"

#include "framework/http/url_encoding.h"
#include "framework/json/json_readers.h"

namespace zukr {

// The country and the ids are host values: encoded, they stay one path segment and
// one query value each.
utility::string_t CGetServiceCmd::GetPath() const {
  return U("services/") + EncodePathSegment(country_) + U("/") + EncodePathSegment(serviceId_);
}

utility::string_t CGetServicesCmd::GetPath() const {
  utility::string_t path = U("services/") + EncodePathSegment(country_);
  if (serviceIds_.empty()) return path;
  path += U("/ids?");
  for (size_t i = 0; i < serviceIds_.size(); ++i) {
    if (i > 0) path += U("&");
    path += U("ids=") + EncodeQueryValue(serviceIds_[i]);
  }
  return path;
}

ZUKR_ServiceDirectory::ServiceEntry ReadServiceEntry(const web::json::value& value) {
  return {ReadJsonString(value, U("Id")), ReadJsonString(value, U("Uri"))};
}

}  // namespace zukr
