// One MD5 computation in the steps of the older cryptographic interface, each
// step on the OpenSSL call that does its job; every failing step is logged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

}  // namespace zukr
