#include "framework/json/ordered_json.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/http/http_response.h"
#include "framework/json/json_readers.h"

namespace zukr {
namespace {

// The SDK's parser refuses deeper nesting with "Nesting too deep"; the same bound keeps
// this recursive reader's stack small whatever the answer holds.
constexpr int kMaxDepth = 128;

[[noreturn]] void Fail(const char* what) { throw web::json::json_exception(what); }

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  web::json::value Document() {
    web::json::value value = Value(0);
    SkipBlanks();
    if (pos_ != text_.size()) Fail("text after the JSON value");
    return value;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }

  char Peek() {
    SkipBlanks();
    if (pos_ >= text_.size()) Fail("unexpected end of JSON text");
    return text_[pos_];
  }

  void Expect(char c) {
    if (Peek() != c) Fail("unexpected character in JSON text");
    ++pos_;
  }

  void Word(const char* word) {
    for (const char* p = word; *p; ++p, ++pos_)
      if (pos_ >= text_.size() || text_[pos_] != *p) Fail("unknown JSON literal");
  }

  web::json::value Value(int depth) {
    switch (Peek()) {
      case '{':
        return Object(depth + 1);
      case '[':
        return Array(depth + 1);
      case '"':
        return web::json::value::string(String());
      case 't':
        Word("true");
        return web::json::value::boolean(true);
      case 'f':
        Word("false");
        return web::json::value::boolean(false);
      case 'n':
        Word("null");
        return web::json::value::null();
      default:
        return Number();
    }
  }

  web::json::value Object(int depth) {
    if (depth > kMaxDepth) Fail("Nesting too deep");
    Expect('{');
    std::vector<std::pair<utility::string_t, web::json::value>> members;
    if (Peek() == '}') {
      ++pos_;
      return web::json::value::object(std::move(members), true);
    }
    for (;;) {
      if (Peek() != '"') Fail("object member without a name");
      utility::string_t name = String();
      Expect(':');
      members.emplace_back(std::move(name), Value(depth));
      const char next = Peek();
      ++pos_;
      if (next == '}') break;
      if (next != ',') Fail("unexpected character in JSON object");
    }
    return web::json::value::object(std::move(members), true);
  }

  web::json::value Array(int depth) {
    if (depth > kMaxDepth) Fail("Nesting too deep");
    Expect('[');
    std::vector<web::json::value> elements;
    if (Peek() == ']') {
      ++pos_;
      return web::json::value::array(std::move(elements));
    }
    for (;;) {
      elements.push_back(Value(depth));
      const char next = Peek();
      ++pos_;
      if (next == ']') break;
      if (next != ',') Fail("unexpected character in JSON array");
    }
    return web::json::value::array(std::move(elements));
  }

  // The number token is handed to the SDK, so that integers and fractions keep its rules.
  web::json::value Number() {
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')
        ++pos_;
      else
        break;
    }
    if (pos_ == start) Fail("unexpected character in JSON text");
    web::json::value number = web::json::value::parse(text_.substr(start, pos_ - start));
    if (!number.is_number()) Fail("malformed JSON number");
    return number;
  }

  unsigned Hex4() {
    if (text_.size() - pos_ < 4) Fail("short \\u escape");
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[pos_++];
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        value |= static_cast<unsigned>(c - 'A' + 10);
      else
        Fail("bad \\u escape");
    }
    return value;
  }

  static void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::string String() {
    Expect('"');
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) Fail("unterminated JSON string");
      const char c = text_[pos_++];
      if (c == '"') return out;
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in JSON string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated JSON string");
      const char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp = Hex4();
          // A high surrogate followed by its low half is one character; a lone half is kept
          // as its own code, as the SDK's parser does.
          if (cp >= 0xD800 && cp <= 0xDBFF && text_.size() - pos_ >= 6 && text_[pos_] == '\\' &&
              text_[pos_ + 1] == 'u') {
            const std::size_t mark = pos_;
            pos_ += 2;
            const std::uint32_t low = Hex4();
            if (low >= 0xDC00 && low <= 0xDFFF)
              cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            else
              pos_ = mark;
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          Fail("bad escape in JSON string");
      }
    }
  }

  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

web::json::value ParseJsonInTextOrder(const std::string& utf8Text) { return Reader(utf8Text).Document(); }

web::json::value ExtractJsonInTextOrder(const HttpResponse& response) {
  const utility::string_t contentType = response.ContentType();
  const utility::string_t mainType = contentType.substr(0, contentType.find(U(';')));
  if (!contentType.empty() && !mainType.empty() && !IsJsonContentType(contentType))
    throw web::json::json_exception("Incorrect Content-Type: must be JSON to extract_json.");
  // The services answer in UTF-8, the JSON default; the bytes are read as they came.
  const std::string text = response.ExtractBytes();
  if (mainType.empty() || text.empty()) return web::json::value::null();
  return ParseJsonInTextOrder(text);
}

}  // namespace zukr
