// A test fixture for one service: the directory fixture (the test's own surroundings and a
// loopback service directory for the country "SE") and a loopback server named by the
// service's INI section's BaseUrl, with the checks the service tests share.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <initializer_list>
#include <string>

#include "support/directory_fixture.h"
#include "support/loopback_server.h"
#include "support/service_env.h"

namespace zukr::test {

// A wide getter's answer as text to compare; "(null)" for a null pointer.
inline std::wstring Wide(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(L"(null)"); }

inline web::json::value Parse(const std::string& body) { return web::json::value::parse(body); }

// Public, so that helpers outside a test body may reach the servers of the test they are given.
class ServiceFixture : public DirectoryFixture {
 public:
  using DirectoryFixture::directory;
  using DirectoryFixture::env;

  // section: the INI section whose BaseUrl names `server`; serviceId: the id under which the
  // directory answers with the service's address.
  explicit ServiceFixture(const char* section, const char* serviceId = "") : section_(section), serviceId_(serviceId) {}

  void SetUp() override {
    DirectoryFixture::SetUp();
    env.SetBaseUrl(section_, server.Url());
  }

  std::string IniBaseUrl() const { return env.IniValue(section_, "BaseUrl"); }
  void ClearBaseUrl() { env.SetBaseUrl(section_, ""); }

  // The directory's answer naming a new address of the service.
  Response DirectoryEntry(const std::string& uri) const { return Entry(serviceId_, uri); }
  static Response DirectoryEntry(const std::string& id, const std::string& uri) { return Entry(id, uri); }

  // The request the last Call() sent to the service.
  RecordedRequest LastRequest() const {
    EXPECT_GE(server.RequestCount(), 1u);
    return server.LastRequest();
  }
  web::json::value LastBody() const { return BodyOf(LastRequest()); }
  static web::json::value BodyOf(const RecordedRequest& request) { return Parse(request.body); }

  bool LogHas(const std::string& text) const { return env.Log().find(text) != std::string::npos; }
  // None of the texts (secrets, in each form they could take) is in the log.
  void ExpectNotLogged(std::initializer_list<std::string> texts) const {
    const std::string log = env.Log();
    for (const std::string& text : texts) EXPECT_EQ(log.find(text), std::string::npos) << text;
  }

  LoopbackServer server;  // the service

 private:
  const char* section_;
  const char* serviceId_;
};

}  // namespace zukr::test
