// A command object describes one request: its path below the client's path prefix and its body.
#pragma once

#include <cpprest/json.h>

#include <string>

class JsonCommand {
 public:
  virtual ~JsonCommand() = default;
  virtual web::json::value GetJsonBody() const = 0;
  // Ready JSON text that PostJson and PutJson send in place of GetJsonBody when it is not empty.
  virtual utility::string_t GetJsonText() const { return {}; }
  // GetJsonBody already serialised, for a body nested deeper than a JSON value can be handed
  // to the SDK (whose writer recurses): PostJson and PutJson send it, when not empty, exactly
  // as they send GetJsonBody.
  virtual std::string GetSerialisedJsonBody() const { return {}; }
  // Path relative to the client's pathPrefix, with "?" and the query already encoded.
  virtual utility::string_t GetPath() const = 0;
  virtual bool HasJsonBody() const { return true; }
  virtual bool HasRawBody() const { return false; }
  virtual std::string GetRawBody() const { return {}; }
  virtual std::string GetRawContentType() const { return "text/plain; charset=utf-8"; }
};

// Base of the commands without a body.
class JsonGetCommand : public JsonCommand {
 public:
  web::json::value GetJsonBody() const override { return web::json::value::null(); }
  bool HasJsonBody() const override { return false; }
};
