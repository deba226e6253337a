#include "framework/platform/profile_file.h"

#include "framework/platform/file_primitives.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace zukr::platform {
namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Bytes above 0x7F compare as they are: the file's code page is not ours to fold.
bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string_view OrEmpty(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// One line of the file, as offsets into its text, so that a write can copy every
// byte it does not mean to change.
struct Line {
  enum Kind { kBlank, kComment, kHeader, kKey, kOther };
  size_t begin = 0;
  size_t end = 0;   // end of the content, before the line end
  size_t next = 0;  // start of the next line
  Kind kind = kBlank;
  std::string_view name;  // header or key name, trimmed
  size_t valueBegin = 0;  // keys: first non-blank byte after the "="
};

// The lines of one section; the header is kNone for the nameless section in front of
// the first header.
struct Section {
  std::string_view name;
  size_t header = kNone;
  size_t firstLine = 0;
  size_t endLine = 0;  // one past the section's last line
};

class Profile {
 public:
  explicit Profile(std::string_view text) : text_(text) {
    SplitLines();
    GroupSections();
  }

  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Section>& sections() const { return sections_; }

  // The first section of the name; the nameless section always exists.
  const Section* FindSection(std::string_view name) const {
    for (const Section& s : sections_) {
      if (NamesEqual(s.name, name)) return &s;
    }
    return nullptr;
  }

  // Index of the first key line of the name in the section, or kNone.
  size_t FindKey(const Section& section, std::string_view key) const {
    for (size_t i = section.firstLine; i < section.endLine; ++i) {
      if (lines_[i].kind == Line::kKey && NamesEqual(lines_[i].name, key)) return i;
    }
    return kNone;
  }

  std::string_view RawValue(const Line& line) const {
    return text_.substr(line.valueBegin, line.end - line.valueBegin);
  }

  // The line end that lines added to this file take: its first one, else CR LF.
  std::string_view LineEnd() const {
    for (const Line& l : lines_) {
      if (l.next > l.end) return text_.substr(l.end, l.next - l.end);
    }
    return "\r\n";
  }

 private:
  void SplitLines() {
    size_t pos = 0;
    while (pos < text_.size()) {
      Line line;
      line.begin = pos;
      size_t end = pos;
      while (end < text_.size() && !IsLineBreak(text_[end])) ++end;
      line.end = end;
      if (end < text_.size()) {
        line.next = end + 1;
        if (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') line.next = end + 2;
      } else {
        line.next = end;
      }
      Classify(line);
      lines_.push_back(line);
      pos = line.next;
    }
  }

  void Classify(Line& line) const {
    std::string_view content = text_.substr(line.begin, line.end - line.begin);
    size_t first = 0;
    while (first < content.size() && IsBlank(content[first])) ++first;
    if (first == content.size()) {
      line.kind = Line::kBlank;
      return;
    }
    if (content[first] == ';') {
      line.kind = Line::kComment;
      return;
    }
    if (content[first] == '[') {
      size_t close = content.rfind(']');
      if (close != std::string_view::npos && close > first) {
        line.kind = Line::kHeader;
        line.name = Trim(content.substr(first + 1, close - first - 1));
        return;
      }
    }
    size_t eq = content.find('=');
    if (eq == std::string_view::npos) {
      line.kind = Line::kOther;
      return;
    }
    line.kind = Line::kKey;
    line.name = Trim(content.substr(0, eq));
    size_t value = eq + 1;
    while (value < content.size() && IsBlank(content[value])) ++value;
    line.valueBegin = line.begin + value;
  }

  void GroupSections() {
    sections_.push_back(Section{});
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].kind != Line::kHeader) continue;
      sections_.back().endLine = i;
      Section s;
      s.name = lines_[i].name;
      s.header = i;
      s.firstLine = i + 1;
      sections_.push_back(s);
    }
    sections_.back().endLine = lines_.size();
  }

  std::string_view text_;
  std::vector<Line> lines_;
  std::vector<Section> sections_;
};

// A value as the caller sees it: trimmed, then one pair of matching quotes removed.
std::string_view CookedValue(std::string_view raw) {
  std::string_view v = Trim(raw);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

// False when the file cannot be read; *missing tells a file that is not there apart
// from one that is there but cannot be read.
bool ReadProfileFile(const std::string& path, std::string& out, bool* missing) {
  const FileReadResult read = ReadWholeFile(path, out);
  if (missing) *missing = read == FileReadResult::kMissing;
  return read == FileReadResult::kOk;
}

// The cooked value of [section] key, or false when the file, section or key is missing.
bool LookUp(std::string_view section, std::string_view key, const std::string& path, std::string& value) {
  std::string text;
  if (!ReadProfileFile(path, text, nullptr)) return false;
  Profile profile(text);
  const Section* s = profile.FindSection(Trim(section));
  if (!s) return false;
  size_t line = profile.FindKey(*s, Trim(key));
  if (line == kNone) return false;
  value.assign(CookedValue(profile.RawValue(profile.lines()[line])));
  return true;
}

std::string ValueOrDefault(std::string_view section, std::string_view key, std::string_view defaultValue,
                           const std::string& path) {
  std::string value;
  if (LookUp(section, key, path, value)) return value;
  return std::string(defaultValue);
}

int ParseProfileInt(std::string_view v) {
  size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = (v[i++] == '-');
  // Unsigned arithmetic: a value past the range wraps instead of being undefined.
  uint32_t n = 0;
  if (i + 1 < v.size() && v[i] == '0' && (v[i + 1] == 'x' || v[i + 1] == 'X')) {
    for (i += 2; i < v.size(); ++i) {
      char c = v[i];
      uint32_t digit;
      if (c >= '0' && c <= '9') {
        digit = static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<uint32_t>(c - 'A' + 10);
      } else {
        break;
      }
      n = n * 16u + digit;
    }
  } else {
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) n = n * 10u + static_cast<uint32_t>(v[i] - '0');
  }
  if (negative) n = 0u - n;
  int result;
  std::memcpy(&result, &n, sizeof result);
  return result;
}

// --- writing -------------------------------------------------------------------------

bool HasLineBreak(std::string_view s) {
  return s.find('\r') != std::string_view::npos || s.find('\n') != std::string_view::npos;
}

// Names and values that, once written, would read back as other lines or not at all.
bool WritableEntry(std::string_view section, std::string_view key, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (key.find('=') != std::string_view::npos) return false;
  std::string_view k = Trim(key);
  return k.empty() || (k.front() != ';' && k.front() != '[');
}

// The whole new text of the file with [section] key = value; section and key trimmed,
// value without its leading blanks.
std::string ComposeWrite(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
  Profile profile(text);
  std::string_view eol = profile.LineEnd();
  const std::vector<Line>& lines = profile.lines();
  std::string entry;
  entry.append(key).append("=").append(value);

  std::string out;
  out.reserve(text.size() + section.size() + entry.size() + 8);
  const Section* s = profile.FindSection(section);
  if (!s) {
    out.append(text);
    if (!out.empty() && !IsLineBreak(out.back())) out.append(eol);
    out.append("[").append(section).append("]").append(eol).append(entry).append(eol);
    return out;
  }

  size_t keyLine = profile.FindKey(*s, key);
  if (keyLine != kNone) {
    // The name, the "=" and the blanks before the old value keep the file's spelling.
    const Line& l = lines[keyLine];
    out.append(text.substr(0, l.valueBegin)).append(value).append(text.substr(l.end));
    return out;
  }

  size_t anchor = s->header;
  for (size_t i = s->firstLine; i < s->endLine; ++i) {
    if (lines[i].kind != Line::kBlank) anchor = i;
  }
  if (anchor == kNone) {  // a nameless section with nothing in it: the file's first line
    out.append(entry).append(eol).append(text);
    return out;
  }
  const Line& a = lines[anchor];
  if (a.next > a.end) {
    out.append(text.substr(0, a.next)).append(entry).append(eol).append(text.substr(a.next));
  } else {  // the file's last line, without a line end of its own
    out.append(text).append(eol).append(entry).append(eol);
  }
  return out;
}

bool WriteEntry(std::string_view section, std::string_view key, std::string_view value, const std::string& path) {
  if (!WritableEntry(section, key, value)) return false;
  section = Trim(section);
  key = Trim(key);
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);

  // Checked before the lock so that no lock file is left next to something that is no INI file.
  struct stat target;
  if (path.empty() || (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))) return false;

  // The lock sits on a companion file, because the rename gives the INI file a new inode
  // with each write; it is held from before the read until after the rename.
  FileLock lock;
  if (!lock.Acquire(path + ".lock", 0666)) return false;
  std::string text;
  bool missing = false;
  struct stat old;
  bool exists = ReadProfileFile(path, text, &missing);
  if (!exists && !missing) return false;
  if (exists && ::stat(path.c_str(), &old) != 0) return false;
  std::string updated = ComposeWrite(text, section, key, value);
  if (exists && updated == text) return true;
  const mode_t mode = exists ? (old.st_mode & 07777) : (0666 & ~ProcessUmask(022));
  return ReplaceFileWith(path, updated, mode, exists ? &old : nullptr, true);
}

}  // namespace

unsigned long ProfileGetString(const char* section, const char* key, const char* defaultValue, char* buffer,
                               unsigned long size, const char* path) {
  if (!buffer || size == 0) return 0;
  try {
    std::string value =
        ValueOrDefault(OrEmpty(section), OrEmpty(key), OrEmpty(defaultValue), std::string(OrEmpty(path)));
    unsigned long n = value.size() < size - 1 ? static_cast<unsigned long>(value.size()) : size - 1;
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return n;
  } catch (...) {
    buffer[0] = '\0';
    return 0;
  }
}

std::string ProfileGetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                             const std::string& path, unsigned long bufferSize) {
  if (bufferSize == 0) return std::string();
  try {
    std::string value = ValueOrDefault(section, key, defaultValue, path);
    if (value.size() > bufferSize - 1) value.resize(bufferSize - 1);
    return value;
  } catch (...) {
    return std::string();
  }
}

int ProfileGetInt(const char* section, const char* key, int defaultValue, const char* path) {
  try {
    std::string value;
    if (!LookUp(OrEmpty(section), OrEmpty(key), std::string(OrEmpty(path)), value) || value.empty()) {
      return defaultValue;
    }
    return ParseProfileInt(value);
  } catch (...) {
    return defaultValue;
  }
}

bool ProfileWriteString(const char* section, const char* key, const char* value, const char* path) {
  try {
    return WriteEntry(OrEmpty(section), OrEmpty(key), OrEmpty(value), std::string(OrEmpty(path)));
  } catch (...) {
    return false;
  }
}

}  // namespace zukr::platform
