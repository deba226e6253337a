#include "framework/platform/user_store.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "framework/platform/user_files.h"

namespace zukr::platform {
namespace {

// File layout, all numbers unsigned 32-bit little-endian:
//   "ZUVS" | version | entry count | entries
//   entry: name length | name bytes | data length | data bytes
// The file ends exactly after the last entry.
constexpr char kMagic[4] = {'Z', 'U', 'V', 'S'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kEntryOverheadBytes = 8;
// The registry's own limit on value names.
constexpr std::size_t kMaxNameBytes = 16383;
// Far above any use of the store; keeps a damaged or foreign file from making
// us allocate without bound.
constexpr std::size_t kMaxStoreBytes = 64u << 20;

struct Entry {
  std::string name;
  std::string data;
};
using Entries = std::vector<Entry>;

unsigned char FoldCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  // Windows-1252: à..þ over À..Þ, except ÷ (0xF7), whose place above × holds no letter.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A:
      return 0x8A;  // š Š
    case 0x9C:
      return 0x8C;  // œ Œ
    case 0x9E:
      return 0x8E;  // ž Ž
    case 0xFF:
      return 0x9F;  // ÿ Ÿ
    default:
      return c;
  }
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The name as SameName sees it, so that equal names have equal keys.
std::string FoldedName(const std::string& name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
  return folded;
}

Entries::iterator FindEntry(Entries& entries, const std::string& name) {
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (SameName(it->name, name)) return it;
  }
  return entries.end();
}

// Reads a length-prefixed field at pos, which moves past it.
bool TakeField(const std::string& in, std::size_t& pos, std::size_t maxLength, std::string& field) {
  if (in.size() - pos < 4) return false;
  std::size_t length = ReadU32(in, pos);
  pos += 4;
  if (length > maxLength || length > in.size() - pos) return false;
  field.assign(in, pos, length);
  pos += length;
  return true;
}

bool ParseStore(const std::string& in, Entries& entries) {
  entries.clear();
  if (in.size() < kHeaderBytes || in.compare(0, 4, kMagic, 4) != 0 || ReadU32(in, 4) != kFormatVersion) return false;
  std::size_t count = ReadU32(in, 8);
  std::size_t pos = kHeaderBytes;
  if (count > (in.size() - pos) / kEntryOverheadBytes) return false;
  entries.reserve(count);
  // A search of the entries so far for each new one would take hours on a
  // damaged file of millions of small entries.
  std::unordered_set<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    Entry entry;
    if (!TakeField(in, pos, kMaxNameBytes, entry.name) || !TakeField(in, pos, in.size(), entry.data)) return false;
    // Two spellings of one name cannot both be the value; which one a writer
    // meant is unknown, so the file counts as damaged.
    if (!names.insert(FoldedName(entry.name)).second) return false;
    entries.push_back(std::move(entry));
  }
  return pos == in.size();
}

std::string SerializeStore(const Entries& entries) {
  std::string out(kMagic, 4);
  AppendU32(out, kFormatVersion);
  AppendU32(out, static_cast<std::uint32_t>(entries.size()));
  for (const Entry& entry : entries) {
    AppendU32(out, static_cast<std::uint32_t>(entry.name.size()));
    out += entry.name;
    AppendU32(out, static_cast<std::uint32_t>(entry.data.size()));
    out += entry.data;
  }
  return out;
}

std::string StorePath(const std::string& folder) { return folder + "/" + kUserStoreFileName; }

enum class LoadResult { kOk, kMissing, kDamaged };

LoadResult LoadStore(const std::string& folder, Entries& entries) {
  entries.clear();
  std::string bytes;
  switch (ReadWholeFile(StorePath(folder), kMaxStoreBytes, bytes)) {
    case FileReadResult::kMissing:
      return LoadResult::kMissing;
    case FileReadResult::kFailed:
      return LoadResult::kDamaged;
    case FileReadResult::kOk:
      break;
  }
  return ParseStore(bytes, entries) ? LoadResult::kOk : LoadResult::kDamaged;
}

bool CommitStore(const std::string& folder, const Entries& entries) {
  std::string bytes = SerializeStore(entries);
  if (bytes.size() > kMaxStoreBytes) return false;
  return ReplaceFileWith(StorePath(folder), bytes, 0600);
}

enum class Change { kWrite, kNone, kRefuse };

// Read, change and write back under the lock. A missing store counts as an
// empty one and is written even when the change itself alters nothing; a
// damaged one is left alone.
template <typename ChangeFn>
bool ChangeStore(const std::string& folder, ChangeFn change) {
  // The lock file, unlike the store, is never replaced.
  FileLock lock;
  if (!lock.Acquire(folder + "/" + kUserStoreLockFileName, 0600)) return false;
  Entries entries;
  LoadResult loaded = LoadStore(folder, entries);
  if (loaded == LoadResult::kDamaged) return false;
  Change what = change(entries);
  if (what == Change::kRefuse) return false;
  if (what == Change::kNone && loaded == LoadResult::kOk) return true;
  return CommitStore(folder, entries);
}

}  // namespace

std::optional<UserStore> UserStore::OpenForWrite() {
  std::string folder = UserConfigFolder();
  if (!EnsureFolderChain(folder)) return std::nullopt;
  if (!ChangeStore(folder, [](Entries&) { return Change::kNone; })) return std::nullopt;
  return UserStore(std::move(folder));
}

std::optional<UserStore> UserStore::OpenExisting() {
  std::string folder = UserConfigFolder();
  if (folder.empty()) return std::nullopt;
  struct stat st;
  // Anything in the store's place counts as the store; reads then tell
  // whether it can be used.
  if (::stat(StorePath(folder).c_str(), &st) != 0 && errno == ENOENT) return std::nullopt;
  return UserStore(std::move(folder));
}

bool UserStore::SetValue(const std::string& name, const std::string& data) const {
  if (name.size() > kMaxNameBytes || data.size() > kMaxStoreBytes) return false;
  return ChangeStore(folder_, [&](Entries& entries) {
    auto it = FindEntry(entries, name);
    if (it != entries.end()) {
      it->data = data;
    } else {
      entries.push_back(Entry{name, data});
    }
    return Change::kWrite;
  });
}

bool UserStore::DeleteValue(const std::string& name) const {
  return ChangeStore(folder_, [&](Entries& entries) {
    auto it = FindEntry(entries, name);
    if (it == entries.end()) return Change::kRefuse;
    entries.erase(it);
    return Change::kWrite;
  });
}

QueryStatus UserStore::QueryValue(const std::string& name, std::string& data, std::size_t maxBytes) const {
  data.clear();
  Entries entries;
  switch (LoadStore(folder_, entries)) {
    case LoadResult::kMissing:
      return QueryStatus::kMissing;
    case LoadResult::kDamaged:
      return QueryStatus::kDamaged;
    case LoadResult::kOk:
      break;
  }
  auto it = FindEntry(entries, name);
  if (it == entries.end()) return QueryStatus::kMissing;
  if (it->data.size() > maxBytes) return QueryStatus::kTooLarge;
  data = std::move(it->data);
  return QueryStatus::kOk;
}

}  // namespace zukr::platform
