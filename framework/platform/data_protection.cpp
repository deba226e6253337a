#include "framework/platform/data_protection.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "framework/platform/user_files.h"

namespace zukr::platform {
namespace {

// Key file: "ZUDK" | version byte | 32 key bytes, nothing else.
constexpr char kKeyMagic[4] = {'Z', 'U', 'D', 'K'};
constexpr unsigned char kKeyFileVersion = 1;
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kKeyFileBytes = 4 + 1 + kKeyBytes;

// Blob: "ZUDP" | version byte | description length (u32 LE) | description |
// 12-byte IV | ciphertext | 16-byte tag. Everything before the IV, followed by
// the entropy's length (u32 LE) and the entropy, is the authenticated data; the
// entropy itself is not stored.
constexpr char kBlobMagic[4] = {'Z', 'U', 'D', 'P'};
constexpr unsigned char kBlobVersion = 1;
constexpr std::size_t kIvBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kBlobPrefixBytes = 4 + 1 + 4;
// EVP counts in int; well below that, and far above any password.
constexpr std::size_t kMaxPartBytes = 1u << 28;

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// The key, wiped when it goes out of scope.
struct UserKey {
  unsigned char bytes[kKeyBytes];
  UserKey() = default;
  UserKey(const UserKey&) = delete;
  UserKey& operator=(const UserKey&) = delete;
  ~UserKey() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

void WipeString(std::string& s) {
  if (!s.empty()) OPENSSL_cleanse(&s[0], s.size());
  s.clear();
}

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string KeyPath(const std::string& folder) { return folder + "/" + kProtectionKeyFileName; }

FileReadResult ReadKey(const std::string& path, UserKey& key) {
  std::string bytes;
  FileReadResult read = ReadWholeFile(path, kKeyFileBytes, bytes);
  if (read == FileReadResult::kOk) {
    if (bytes.size() == kKeyFileBytes && bytes.compare(0, 4, kKeyMagic, 4) == 0 &&
        static_cast<unsigned char>(bytes[4]) == kKeyFileVersion) {
      std::memcpy(key.bytes, bytes.data() + 5, kKeyBytes);
    } else {
      read = FileReadResult::kFailed;
    }
  }
  WipeString(bytes);
  return read;
}

// Puts a new key file in place unless one is there already. Either way the
// file in place afterwards is the one every process goes on to use, so two
// processes making the key at once end up with the same key.
void PlaceNewKey(const std::string& folder, const std::string& path) {
  UserKey fresh;
  if (RAND_bytes(fresh.bytes, static_cast<int>(kKeyBytes)) != 1) return;
  std::string file(kKeyMagic, 4);
  file.push_back(static_cast<char>(kKeyFileVersion));
  file.append(reinterpret_cast<const char*>(fresh.bytes), kKeyBytes);
  std::string temp = WriteTempFile(folder, file);
  WipeString(file);
  if (temp.empty()) return;
  // link() never replaces; where a file system has no hard links, a rename
  // that refuses to replace does the same.
  if (::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return;
  }
  ::unlink(temp.c_str());
}

bool LoadKey(bool createIfMissing, UserKey& key) {
  std::string folder = UserConfigFolder();
  if (folder.empty()) return false;
  std::string path = KeyPath(folder);
  FileReadResult read = ReadKey(path, key);
  if (read == FileReadResult::kMissing && createIfMissing && EnsureFolderChain(folder)) {
    PlaceNewKey(folder, path);
    read = ReadKey(path, key);
  }
  return read == FileReadResult::kOk;
}

std::string BlobPrefix(const std::string& description) {
  std::string prefix(kBlobMagic, 4);
  prefix.push_back(static_cast<char>(kBlobVersion));
  AppendU32(prefix, static_cast<std::uint32_t>(description.size()));
  prefix += description;
  return prefix;
}

std::string AuthenticatedData(const std::string& prefix, const std::string& entropy) {
  std::string aad = prefix;
  AppendU32(aad, static_cast<std::uint32_t>(entropy.size()));
  aad += entropy;
  return aad;
}

bool StartCipher(EVP_CIPHER_CTX* ctx, bool encrypt, const UserKey& key, const unsigned char* iv,
                 const std::string& aad) {
  int len = 0;
  return EVP_CipherInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvBytes), nullptr) == 1 &&
         EVP_CipherInit_ex(ctx, nullptr, nullptr, key.bytes, iv, encrypt ? 1 : 0) == 1 &&
         EVP_CipherUpdate(ctx, nullptr, &len, Bytes(aad), static_cast<int>(aad.size())) == 1;
}

bool ProtectWithKey(const UserKey& key, const std::string& plain, const std::string& description,
                    const std::string& entropy, std::string& blob) {
  std::string prefix = BlobPrefix(description);
  unsigned char iv[kIvBytes];
  if (RAND_bytes(iv, static_cast<int>(kIvBytes)) != 1) return false;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || !StartCipher(ctx.get(), true, key, iv, AuthenticatedData(prefix, entropy))) return false;

  blob = prefix;
  blob.append(reinterpret_cast<const char*>(iv), kIvBytes);
  std::size_t cipherAt = blob.size();
  blob.resize(cipherAt + plain.size() + kTagBytes);
  auto* out = reinterpret_cast<unsigned char*>(&blob[cipherAt]);
  int len = 0;
  int tail = 0;
  if ((!plain.empty() && EVP_CipherUpdate(ctx.get(), out, &len, Bytes(plain), static_cast<int>(plain.size())) != 1) ||
      EVP_CipherFinal_ex(ctx.get(), out + len, &tail) != 1 || static_cast<std::size_t>(len + tail) != plain.size() ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), out + plain.size()) != 1) {
    blob.clear();
    return false;
  }
  return true;
}

bool UnprotectWithKey(const UserKey& key, const std::string& blob, const std::string& entropy, std::string& plain,
                      std::string& description) {
  if (blob.size() < kBlobPrefixBytes || blob.compare(0, 4, kBlobMagic, 4) != 0 ||
      static_cast<unsigned char>(blob[4]) != kBlobVersion) {
    return false;
  }
  std::size_t descriptionBytes = ReadU32(blob, 5);
  if (descriptionBytes > kMaxPartBytes || descriptionBytes > blob.size() - kBlobPrefixBytes ||
      blob.size() - kBlobPrefixBytes - descriptionBytes < kIvBytes + kTagBytes) {
    return false;
  }
  std::size_t ivAt = kBlobPrefixBytes + descriptionBytes;
  std::size_t cipherAt = ivAt + kIvBytes;
  std::size_t cipherBytes = blob.size() - cipherAt - kTagBytes;
  if (cipherBytes > kMaxPartBytes) return false;

  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx ||
      !StartCipher(ctx.get(), false, key, Bytes(blob) + ivAt, AuthenticatedData(blob.substr(0, ivAt), entropy))) {
    return false;
  }
  // GCM reports a wrong tag only at the end; what was decrypted before that is
  // wiped, never handed out.
  plain.assign(cipherBytes, '\0');
  auto* out = reinterpret_cast<unsigned char*>(&plain[0]);
  int len = 0;
  int tail = 0;
  std::string tag = blob.substr(cipherAt + cipherBytes);
  bool ok = (cipherBytes == 0 ||
             EVP_CipherUpdate(ctx.get(), out, &len, Bytes(blob) + cipherAt, static_cast<int>(cipherBytes)) == 1) &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), &tag[0]) == 1 &&
            EVP_CipherFinal_ex(ctx.get(), out + len, &tail) == 1 && static_cast<std::size_t>(len + tail) == cipherBytes;
  if (!ok) {
    WipeString(plain);
    return false;
  }
  description.assign(blob, kBlobPrefixBytes, descriptionBytes);
  return true;
}

}  // namespace

bool ProtectData(const std::string& plain, const std::string& descriptionUtf8, const std::string& entropy,
                 std::string& blob) {
  blob.clear();
  if (plain.size() > kMaxPartBytes || descriptionUtf8.size() > kMaxPartBytes || entropy.size() > kMaxPartBytes) {
    return false;
  }
  UserKey key;
  return LoadKey(true, key) && ProtectWithKey(key, plain, descriptionUtf8, entropy, blob);
}

bool UnprotectData(const std::string& blob, const std::string& entropy, std::string& plain, std::string* description) {
  WipeString(plain);
  if (description) description->clear();
  if (entropy.size() > kMaxPartBytes) return false;
  // Nothing can have been protected before there is a key, so a missing one
  // is not made here.
  UserKey key;
  std::string text;
  if (!LoadKey(false, key) || !UnprotectWithKey(key, blob, entropy, plain, text)) return false;
  if (description) *description = std::move(text);
  return true;
}

}  // namespace zukr::platform
