// A JSON document of the host's own, read field by field at its top level.
#pragma once

#include "ZUKRBase.h"
#include "ZUKRComm_export.h"

namespace web {
namespace json {
class value;
}  // namespace json
}  // namespace web

class ZUKRCOMM_EXPORT CJsonValue {
 public:
  // Parses text in the ANSI code page; a null text reads as empty. Never throws.
  CJsonValue(const char* text);
  CJsonValue(const CJsonValue& other);
  CJsonValue& operator=(const CJsonValue& other);
  virtual ~CJsonValue();

  bool IsValid() const;
  // Whether the document is an object with this top-level key.
  bool HasField(const char* name) const;
  // 0 number, 1 boolean, 2 string, 3 object, 4 array, 5 null; -1 when there is no such field.
  int Type(const char* name) const;
  // The field's text when it is a string, else empty text; valid until the next GetField
  // or the object's destruction.
  const char* GetField(const char* name);
  int GetFieldInt(const char* name) const;
  bool GetFieldBool(const char* name) const;
  double GetFieldDouble(const char* name) const;

 private:
  web::json::value* value;  // owned; null when the text failed to parse
  ZUKRText tmpStr;
  bool valid;
};
