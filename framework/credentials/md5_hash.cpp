#include "framework/credentials/md5_hash.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>

#include "framework/settings/log.h"

namespace zukr {
namespace {

void LogFailure(const char* step) {
  const std::string line = std::string(step) + std::to_string(ERR_get_error());
  ERR_clear_error();
  WriteLogLine(line.c_str(), nullptr);
}

// A step called without the handle of an earlier step fails the way a call with
// a null handle does, with an error number of its own in the log.
bool HaveHandle(const void* handle) {
  if (handle) return true;
  ERR_raise(ERR_LIB_EVP, ERR_R_PASSED_NULL_PARAMETER);
  return false;
}

}  // namespace

CMd5Hash::~CMd5Hash() {
  // Freeing a context cannot fail in OpenSSL, so the two texts for failing
  // releases have no path here.
  EVP_MD_CTX_free(hash);
  EVP_MD_free(provider);
  std::free(buffer);
}

bool CMd5Hash::AcquireContext() {
  EVP_MD_free(provider);
  provider = EVP_MD_fetch(nullptr, "MD5", nullptr);
  if (!provider) {
    LogFailure("CryptAcquireContext failed, Error=");
    return false;
  }
  return true;
}

bool CMd5Hash::CreateHash() {
  EVP_MD_CTX_free(hash);
  hash = nullptr;
  EVP_MD_CTX* context = HaveHandle(provider) ? EVP_MD_CTX_new() : nullptr;
  if (!context || EVP_DigestInit_ex(context, provider, nullptr) != 1) {
    EVP_MD_CTX_free(context);
    LogFailure("CryptCreateHash failed, Error=");
    return false;
  }
  hash = context;
  return true;
}

bool CMd5Hash::HashData(const unsigned char* bytes, std::size_t length) {
  if (!HaveHandle(hash) || (length > 0 && !HaveHandle(bytes)) || EVP_DigestUpdate(hash, bytes, length) != 1) {
    LogFailure("CryptHashData failed, Error=");
    return false;
  }
  return true;
}

bool CMd5Hash::FinishHash() {
  std::free(buffer);
  buffer = nullptr;
  size = 0;
  const int hashSize = HaveHandle(hash) ? EVP_MD_CTX_get_size(hash) : -1;
  if (hashSize <= 0) {
    LogFailure("CryptGetHashParam failed, Error=");
    return false;
  }
  buffer = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(hashSize)));
  unsigned int written = 0;
  const bool read = buffer && EVP_DigestFinal_ex(hash, buffer, &written) == 1;
  if (read) {
    size = written;
  } else {
    LogFailure("CryptGetHashParam failed, Error=");
    std::free(buffer);
    buffer = nullptr;
  }
  EVP_MD_CTX_free(hash);
  hash = nullptr;
  return read;
}

std::string CMd5Hash::GetHexString() const {
  std::string text;
  text.reserve(size * 2);
  char digits[3];
  for (std::uint32_t i = 0; i < size; ++i) {
    std::snprintf(digits, sizeof digits, "%02x", buffer[i]);
    text += digits;
  }
  return text;
}

bool Md5Hex(std::string_view bytes, Md5Steps steps, std::string& hex) {
  hex.clear();
  CMd5Hash md5;
  if (!md5.AcquireContext()) return false;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  bool done;
  if (steps == Md5Steps::kUntilOneFails) {
    done = md5.CreateHash() && md5.HashData(data, bytes.size()) && md5.FinishHash();
  } else {
    done = md5.CreateHash();
    done = md5.HashData(data, bytes.size()) && done;
    done = md5.FinishHash() && done;
  }
  hex = md5.GetHexString();
  return steps == Md5Steps::kAll || (done && !hex.empty());
}

}  // namespace zukr
