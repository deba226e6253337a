// A request command whose every slot is a field, and which records the slots
// the builders read, in order. Include GoogleTest before this header: the REST
// SDK's U() macro clashes with its templates.
#pragma once

#include <cpprest/json.h>

#include <string>
#include <vector>

#include "framework/http/json_command.h"

namespace zukr::test {

class ScriptedCommand : public JsonCommand {
 public:
  utility::string_t path = U("x");
  utility::string_t jsonText;
  web::json::value jsonBody = web::json::value::null();
  bool hasJsonBody = true;
  bool hasRawBody = false;
  std::string rawBody;
  std::string rawContentType = "text/plain; charset=utf-8";

  // Slot names in the order they were called.
  mutable std::vector<std::string> reads;

  web::json::value GetJsonBody() const override {
    reads.push_back("GetJsonBody");
    return jsonBody;
  }
  utility::string_t GetJsonText() const override {
    reads.push_back("GetJsonText");
    return jsonText;
  }
  utility::string_t GetPath() const override {
    reads.push_back("GetPath");
    return path;
  }
  bool HasJsonBody() const override {
    reads.push_back("HasJsonBody");
    return hasJsonBody;
  }
  bool HasRawBody() const override {
    reads.push_back("HasRawBody");
    return hasRawBody;
  }
  std::string GetRawBody() const override {
    reads.push_back("GetRawBody");
    return rawBody;
  }
  std::string GetRawContentType() const override {
    reads.push_back("GetRawContentType");
    return rawContentType;
  }
};

}  // namespace zukr::test
