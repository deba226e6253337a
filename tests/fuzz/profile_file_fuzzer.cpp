// The INI module on a fuzzed file in a folder of its own: reads of every kind, then
// a write, which must read back as written and leave other keys as they were.
//
// Input: section, key, value, probe section, probe key (each ended by a zero byte),
// then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "framework/platform/profile_file.h"
#include "fuzz/fuzz_support.h"
#include "support/temp_dir.h"

using namespace zukr;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// What a read gives for a value that was written: the writer drops leading blanks,
// the reader trailing ones and one pair of matching quotes.
std::string ReadBackForm(std::string_view value) {
  std::string_view v = Trim(value);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return std::string(v);
}

constexpr const char* kMissing = "\x01missing\x01";

std::string Read(const std::string& section, const std::string& key, const std::string& path) {
  return platform::ProfileGetString(section, key, kMissing, path, 1u << 20);
}

void CheckBufferReads(const std::string& section, const std::string& key, const std::string& path) {
  const std::string full = Read(section, key, path);
  for (unsigned long size : {1ul, 2ul, 7ul, static_cast<unsigned long>(full.size() + 1)}) {
    std::vector<char> buffer(size + 1, '#');
    const unsigned long n =
        platform::ProfileGetString(section.c_str(), key.c_str(), kMissing, buffer.data(), size, path.c_str());
    ZUKR_FUZZ_CHECK(n < size && buffer[n] == '\0' && buffer[size] == '#');
    ZUKR_FUZZ_CHECK(std::string(buffer.data(), n) == full.substr(0, size - 1));
    ZUKR_FUZZ_CHECK(platform::ProfileGetString(section, key, kMissing, path, size) == full.substr(0, size - 1));
  }
  (void)platform::ProfileGetInt(section.c_str(), key.c_str(), -7, path.c_str());
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool Writable(const std::string& section, const std::string& key, const std::string& value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  if (key.find('=') != std::string::npos) return false;
  const std::string_view k = Trim(key);
  return k.empty() || (k.front() != ';' && k.front() != '[');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::TempDir folder;
  const std::string path = folder.file("fuzz.ini");

  std::vector<std::string> pieces = fuzz::SplitInput(data, size, 6);
  if (pieces.size() < 6) return 0;
  const std::string& section = pieces[0];
  const std::string& key = pieces[1];
  const std::string& value = pieces[2];
  const std::string& probeSection = pieces[3];
  const std::string& probeKey = pieces[4];
  const std::string& file = pieces[5];

  test::WriteFileBytes(path, file);
  CheckBufferReads(section, key, path);
  CheckBufferReads(probeSection, probeKey, path);
  const std::string probeBefore = Read(probeSection, probeKey, path);

  const bool written = platform::ProfileWriteString(section.c_str(), key.c_str(), value.c_str(), path.c_str());
  ZUKR_FUZZ_CHECK(written == Writable(section, key, value));
  if (!written) {
    ZUKR_FUZZ_CHECK(test::ReadFileBytes(path) == file);
    return 0;
  }
  ZUKR_FUZZ_CHECK(Read(section, key, path) == ReadBackForm(value));
  if (!SameName(section, probeSection) || !SameName(key, probeKey)) {
    ZUKR_FUZZ_CHECK(Read(probeSection, probeKey, path) == probeBefore);
  }
  // Writing what is there already changes no byte.
  const std::string after = test::ReadFileBytes(path);
  ZUKR_FUZZ_CHECK(platform::ProfileWriteString(section.c_str(), key.c_str(), value.c_str(), path.c_str()));
  ZUKR_FUZZ_CHECK(test::ReadFileBytes(path) == after);
  return 0;
}
