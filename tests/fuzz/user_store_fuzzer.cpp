// The user store's reader on a fuzzed store file: queries never crash and agree
// with each other, a damaged file is never replaced, and a readable one keeps its
// values through a change of another.
//
// Input: a value name, a zero byte, then the store file's bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/platform/user_files.h"
#include "framework/platform/user_store.h"
#include "fuzz/fuzz_support.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

using namespace zukr;
using platform::QueryStatus;
using platform::UserStore;

namespace {

struct StoreFolder {
  test::TempDir home;
  test::ScopedEnv xdg{"XDG_CONFIG_HOME", home.path()};
  std::string folder = platform::UserConfigFolder();
  std::string file = folder + "/" + platform::kUserStoreFileName;
  StoreFolder() { ZUKR_FUZZ_CHECK(platform::EnsureFolderChain(folder)); }
};

// Registry value names fold the Windows-1252 letters to their capitals.
std::string Capitals(std::string name) {
  for (char& c : name) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) c = static_cast<char>(b - 0x20);
  }
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const StoreFolder store;
  const std::vector<std::string> pieces = fuzz::SplitInput(data, size, 2);
  if (pieces.size() < 2) return 0;
  // Well inside the limit on names, so that the name with one byte more can be stored.
  const std::string name = pieces[0].substr(0, 1024);
  const std::string& file = pieces[1];
  test::WriteFileBytes(store.file, file);

  const std::optional<UserStore> opened = UserStore::OpenExisting();
  ZUKR_FUZZ_CHECK(opened.has_value());
  std::string value = "stale";
  const QueryStatus status = opened->QueryValue(name, value);
  ZUKR_FUZZ_CHECK(status == QueryStatus::kOk || value.empty());
  ZUKR_FUZZ_CHECK(status != QueryStatus::kTooLarge || value.empty());

  std::string unlimited;
  const QueryStatus unlimitedStatus = opened->QueryValue(name, unlimited, SIZE_MAX);
  ZUKR_FUZZ_CHECK(unlimitedStatus != QueryStatus::kTooLarge);
  if (status == QueryStatus::kOk) ZUKR_FUZZ_CHECK(unlimitedStatus == QueryStatus::kOk && unlimited == value);
  if (status == QueryStatus::kTooLarge) {
    ZUKR_FUZZ_CHECK(unlimitedStatus == QueryStatus::kOk && unlimited.size() > platform::kDefaultQueryLimit);
  }
  std::string folded;
  const QueryStatus foldedStatus = opened->QueryValue(Capitals(name), folded, SIZE_MAX);
  ZUKR_FUZZ_CHECK(foldedStatus == unlimitedStatus && folded == unlimited);

  const std::string other = name + "\x01";
  std::string otherBefore;
  const QueryStatus otherStatus = opened->QueryValue(other, otherBefore, SIZE_MAX);
  ZUKR_FUZZ_CHECK((otherStatus == QueryStatus::kDamaged) == (status == QueryStatus::kDamaged));

  if (status == QueryStatus::kDamaged) {
    ZUKR_FUZZ_CHECK(!opened->SetValue(other, "new"));
    ZUKR_FUZZ_CHECK(!opened->DeleteValue(name));
    ZUKR_FUZZ_CHECK(!UserStore::OpenForWrite().has_value());
    ZUKR_FUZZ_CHECK(test::ReadFileBytes(store.file) == file);
    return 0;
  }

  // A readable store: changing one value leaves the other where it was.
  ZUKR_FUZZ_CHECK(opened->SetValue(other, "new"));
  std::string back;
  ZUKR_FUZZ_CHECK(opened->QueryValue(other, back) == QueryStatus::kOk && back == "new");
  ZUKR_FUZZ_CHECK(opened->QueryValue(name, back, SIZE_MAX) == unlimitedStatus && back == unlimited);
  ZUKR_FUZZ_CHECK(opened->DeleteValue(other));
  ZUKR_FUZZ_CHECK(opened->QueryValue(name, back, SIZE_MAX) == unlimitedStatus && back == unlimited);
  return 0;
}
