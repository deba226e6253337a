// The field-message lookup of the services whose add members and validations return field
// codes: a table of Swedish texts per service, handed out in a 1024-byte buffer that belongs
// to the calling thread and to the one function asking (Caller), apart from GetErrorText's.
#pragma once

#include <cstddef>
#include <cstring>

namespace zukr {

struct FieldText {
  int code;
  const char* text;  // Windows-1252 bytes
};

constexpr unsigned short kFieldTextLanguage = 1053;  // only Swedish texts exist
constexpr std::size_t kFieldTextBufferSize = 1024;

// The text copied into Caller's buffer of this thread, cut to 1023 bytes.
template <class Caller>
const char* CopyToFieldTextBuffer(const char* text) {
  thread_local char buffer[kFieldTextBufferSize];
  std::strncpy(buffer, text, kFieldTextBufferSize - 1);
  buffer[kFieldTextBufferSize - 1] = '\0';
  return buffer;
}

// The first row of the code wins; another language or an unknown code gives the fixed texts.
template <class Caller, std::size_t N>
const char* LookupFieldText(const FieldText (&table)[N], int code, unsigned short language) {
  if (language != kFieldTextLanguage) return CopyToFieldTextBuffer<Caller>("Not supported language");
  for (const FieldText& row : table)
    if (row.code == code) return CopyToFieldTextBuffer<Caller>(row.text);
  return CopyToFieldTextBuffer<Caller>("\xD6k\xE4nd felkod");
}

}  // namespace zukr
