/*
 * Fills the [ServiceDirectory] keys through the same writer that tests use for later changes, and
 * builds directory answers as serialized JSON.
 */
#include "support/directory_fixture.h"

#include <cpprest/json.h>

#include "framework/platform/profile_file.h"

namespace zukr::test {

void DirectoryFixture::SetUp() {
  SetIniValue("ServiceDirectory", "BaseUrl", directory.Url());
  SetIniValue("ServiceDirectory", "CountryCode", "SE");
}

void DirectoryFixture::SetIniValue(const char* section, const char* key, const std::string& value) {
  // A failed write is a fatal failure, but ASSERT_TRUE returns only from this helper, so the
  // calling function runs on.
  ASSERT_TRUE(platform::ProfileWriteString(section, key, value.c_str(), IniPath().c_str()));
}

Response DirectoryFixture::Entry(const std::string& id, const std::string& uri) {
  web::json::value body = web::json::value::object();
  body[U("Id")] = web::json::value::string(id);
  body[U("Uri")] = web::json::value::string(uri);
  return Response::Json(200, body.serialize());
}

}  // namespace zukr::test
