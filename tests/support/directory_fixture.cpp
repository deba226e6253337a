#include "support/directory_fixture.h"

#include <cpprest/json.h>

#include "ZUKRComm.h"
#include "framework/platform/profile_file.h"

namespace zukr::test {

DirectoryFixture::DirectoryFixture()
    : config("XDG_CONFIG_HOME", dir.path()),
      proxies{{"http_proxy", nullptr}, {"HTTP_PROXY", nullptr}, {"https_proxy", nullptr}, {"HTTPS_PROXY", nullptr}} {}

void DirectoryFixture::SetUp() {
  ZUKRMiscFunc::DisableCommunication(false);
  ZUKRMiscFunc::SetIniPath(dir.path().c_str());
  ZUKRMiscFunc::SetLoggPath(dir.path().c_str());
  // The process keeps what it loaded; empty texts make the next operation read the INI file.
  ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
  ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
  SetIniValue("ServiceDirectory", "BaseUrl", directory.Url());
  SetIniValue("ServiceDirectory", "CountryCode", "SE");
}

void DirectoryFixture::TearDown() {
  ZUKRMiscFunc::DisableCommunication(false);
  ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
  ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
}

std::string DirectoryFixture::IniPath() const { return dir.file("ZUKRComm.ini"); }

std::string DirectoryFixture::IniValue(const char* section, const char* key) const {
  return platform::ProfileGetString(section, key, "", IniPath(), 1 << 20);
}

void DirectoryFixture::SetIniValue(const char* section, const char* key, const std::string& value) const {
  ASSERT_TRUE(platform::ProfileWriteString(section, key, value.c_str(), IniPath().c_str()));
}

std::string DirectoryFixture::LogText() const { return ReadFileBytes(dir.file("ZUKRComm.log")); }

Response DirectoryFixture::Entry(const std::string& id, const std::string& uri) {
  web::json::value body = web::json::value::object();
  body[U("Id")] = web::json::value::string(id);
  body[U("Uri")] = web::json::value::string(uri);
  return Response::Json(200, body.serialize());
}

}  // namespace zukr::test
