// JSON texts as a host hands them to CJsonValue and as services answer them: the
// exported document class and the framework's field readers on every field.
//
// Input: the JSON text (read both as ANSI text from a host and as a service's UTF-8);
// after a zero byte, one more field name to ask for.
#include <cpprest/json.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "CJsonValue.h"
#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"
#include "fuzz/fuzz_support.h"

using namespace zukr;

namespace {

// The readers on one object, for one key; no reader throws, whatever the field holds.
void ReadField(const web::json::value& object, const utility::string_t& key) {
  const web::json::value* field = FindJsonField(object, key);
  ZUKR_FUZZ_CHECK(field == nullptr || object.is_object());
  const web::json::value copy = ReadJsonValue(object, key);
  ZUKR_FUZZ_CHECK(field != nullptr || copy.is_null());
  const utility::string_t text = ReadJsonString(object, key);
  ZUKR_FUZZ_CHECK(text.empty() || (field && field->is_string()));
  const int number = ReadJsonInt(object, key, 12345);
  ZUKR_FUZZ_CHECK(field != nullptr || number == 12345);
  (void)ReadJsonDouble(object, key);
}

// Every value in the tree; the parser's depth limit keeps the recursion short.
void Walk(const web::json::value& value) {
  (void)JsonNumberAsInt(value);
  // Services hand strings of an answer to the host in the ANSI code page.
  if (value.is_string()) (void)WideToAnsi(value.as_string());
  if (value.is_object()) {
    for (const auto& member : value.as_object()) {
      ReadField(value, member.first);
      Walk(member.second);
    }
  } else if (value.is_array()) {
    for (const auto& element : value.as_array()) Walk(element);
  }
}

// The SDK's parser, which reports most faults through the error code but throws for a
// \u escape that pairs surrogates wrongly.
bool Parse(const std::string& text, web::json::value& out) {
  std::error_code error;
  try {
    out = web::json::value::parse(text, error);
  } catch (const std::exception&) {
    return false;
  }
  return !error;
}

void CheckDocument(const std::string& text, const std::string& extraName) {
  CJsonValue document(text.c_str());
  std::vector<std::string> names = {extraName, "", "id", "name"};
  web::json::value parsed;
  const bool parsedOk = Parse(AnsiToWide(text), parsed);
  ZUKR_FUZZ_CHECK(document.IsValid() == parsedOk);
  if (parsedOk && parsed.is_object()) {
    for (const auto& member : parsed.as_object()) names.push_back(WideToAnsi(member.first));
  }

  CJsonValue copy(document);
  CJsonValue assigned("{}");
  assigned = document;
  for (CJsonValue* doc : {&document, &copy, &assigned}) {
    ZUKR_FUZZ_CHECK(doc->IsValid() == document.IsValid());
    for (const std::string& name : names) {
      const bool has = doc->HasField(name.c_str());
      const int type = doc->Type(name.c_str());
      ZUKR_FUZZ_CHECK(has == (type != -1));
      ZUKR_FUZZ_CHECK(type >= -1 && type <= 5);
      const char* field = doc->GetField(name.c_str());
      ZUKR_FUZZ_CHECK(field != nullptr && (type == 2 || *field == '\0'));
      (void)doc->GetFieldInt(name.c_str());
      (void)doc->GetFieldBool(name.c_str());
      (void)doc->GetFieldDouble(name.c_str());
    }
  }
  ZUKR_FUZZ_CHECK(!document.HasField(nullptr) || document.Type(nullptr) != -1);

  if (parsedOk) {
    Walk(parsed);
    ReadField(parsed, AnsiToWide(extraName));
  }
  // A service's answer arrives as UTF-8 of its own, not converted from the code page.
  web::json::value answer;
  if (Parse(text, answer)) {
    Walk(answer);
    ReadField(answer, extraName);
  }
  (void)IsJsonContentType(AnsiToWide(extraName));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> pieces = fuzz::SplitInput(data, size, 2);
  CheckDocument(pieces[0], pieces.size() > 1 ? pieces[1].substr(0, pieces[1].find('\0')) : std::string("id"));
  return 0;
}
