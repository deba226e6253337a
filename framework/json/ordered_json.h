// JSON text read into values whose objects keep their members in the order of the text.
//
// The REST SDK sorts the members of every object it parses by key unless a process-wide
// switch says otherwise; answers whose member order carries meaning (which error entry
// comes first, which of two id members is met first) are read here instead, without
// touching that switch, which other threads' parses read at the same time.
#pragma once

#include <cpprest/json.h>

#include <string>

namespace zukr {

class HttpResponse;

// Throws web::json::json_exception for text that is not one JSON value, and for
// arrays and objects nested deeper than the SDK's own parser accepts.
web::json::value ParseJsonInTextOrder(const std::string& utf8Text);

// The answer's body (UTF-8) read as JSON in text order, by the SDK's content-type rules:
// no content type or an empty body gives a JSON null; a content type that is no JSON
// media type throws.
web::json::value ExtractJsonInTextOrder(const HttpResponse& response);

}  // namespace zukr
