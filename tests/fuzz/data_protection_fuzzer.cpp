// The data protection's blob reader on fuzzed blobs, under a fixed key: a blob is
// refused with nothing handed out, or it opens and protects again to the same text.
//
// Input: the blob. The seed corpus holds blobs made under KeyFile()'s key with kEntropy.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/platform/data_protection.h"
#include "framework/platform/user_files.h"
#include "fuzz/fuzz_support.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

using namespace zukr;

namespace {

// The key file: "ZUDK", version 1, then the 32 key bytes 0x00 to 0x1F.
std::string KeyFile() {
  std::string file = "ZUDK\x01";
  for (int i = 0; i < 32; ++i) file.push_back(static_cast<char>(i));
  return file;
}

const std::string kEntropy = "fuzz entropy";

struct KeyFolder {
  test::TempDir home;
  test::ScopedEnv xdg{"XDG_CONFIG_HOME", home.path()};
  KeyFolder() {
    const std::string folder = platform::UserConfigFolder();
    ZUKR_FUZZ_CHECK(platform::EnsureFolderChain(folder));
    test::WriteFileBytes(folder + "/" + platform::kProtectionKeyFileName, KeyFile());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const KeyFolder key;
  const std::string blob(reinterpret_cast<const char*>(data), size);

  std::string plain = "stale";
  std::string description = "stale";
  if (!platform::UnprotectData(blob, kEntropy, plain, &description)) {
    ZUKR_FUZZ_CHECK(plain.empty() && description.empty());
    return 0;
  }
  std::string again;
  ZUKR_FUZZ_CHECK(platform::ProtectData(plain, description, kEntropy, again));
  std::string plainAgain;
  std::string descriptionAgain;
  ZUKR_FUZZ_CHECK(platform::UnprotectData(again, kEntropy, plainAgain, &descriptionAgain));
  ZUKR_FUZZ_CHECK(plainAgain == plain && descriptionAgain == description);
  // Other entropy opens nothing.
  ZUKR_FUZZ_CHECK(!platform::UnprotectData(blob, kEntropy + "x", plainAgain, nullptr) && plainAgain.empty());
  return 0;
}
