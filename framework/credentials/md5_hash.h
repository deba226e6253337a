// One MD5 computation in the steps of the older cryptographic interface, each
// step on the OpenSSL call that does its job; every failing step is logged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// OpenSSL's opaque types, kept out of the callers' includes.
typedef struct evp_md_st EVP_MD;
typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace zukr {

class CMd5Hash {
 public:
  CMd5Hash() = default;
  CMd5Hash(const CMd5Hash&) = delete;
  CMd5Hash& operator=(const CMd5Hash&) = delete;
  ~CMd5Hash();

  // Call in this order; each returns false (and logs) when its step fails.
  bool AcquireContext();
  bool CreateHash();
  bool HashData(const unsigned char* bytes, std::size_t length);
  bool FinishHash();
  // The digest as lower-case hexadecimal digits; empty when FinishHash produced none.
  std::string GetHexString() const;

 private:
  unsigned char* buffer = nullptr;  // the digest after FinishHash (C heap)
  std::uint32_t size = 0;
  EVP_MD* provider = nullptr;  // the MD5 implementation
  EVP_MD_CTX* hash = nullptr;  // the running computation, released by FinishHash
};

// How Md5Hex goes on after a step past AcquireContext failed: kAll runs every later step
// all the same (each logs its own failure), kUntilOneFails stops there.
enum class Md5Steps { kAll, kUntilOneFails };

// The MD5 of bytes as lower-case hexadecimal digits, through the steps of CMd5Hash. False
// (hex empty) when no MD5 implementation can be had. A later step that fails leaves hex
// empty; with kUntilOneFails the result is then false as well, with kAll still true.
bool Md5Hex(std::string_view bytes, Md5Steps steps, std::string& hex);

}  // namespace zukr
