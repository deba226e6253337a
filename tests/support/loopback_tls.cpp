// The TLS identity of a loopback server: a self-signed certificate made at run time.
#include "support/loopback_internal.h"

namespace zukr::test::loopback_detail {

// Self-signed certificate made at run time.

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

// Passes cert as both issuer and subject, since it signs itself. X509_add_ext stores a copy, with
// -1 appending it, so ext is still freed here.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
  if (!ext) throw std::runtime_error("certificate extension failed");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

class TlsIdentity {
 public:
  TlsIdentity() {
    // EVP_EC_gen's macro casts the constness away in the old style.
    char curve[] = "P-256";
    PkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", curve));
    X509Ptr cert(X509_new());
    if (!key || !cert) throw std::runtime_error("key generation failed");
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the DER integer within eight bytes without a leading zero: 0x9c
    // becomes 0x1c.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour in the past tolerates small clock differences; the end is seven days from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback test server"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Copies the name, so both entries must be in place first. Equal issuer and subject mark the
    // certificate as self-issued.
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    // "hash" is computed from the certificate's public key, so X509_set_pubkey has to come
    // earlier.
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Signing comes last because the signature covers every field set above. Success returns the
    // signature length, and 0 means failure.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("certificate signing failed");

    std::string pattern = (std::filesystem::temp_directory_path() / "zukr-cert-XXXXXX").string();
    std::vector<char> dir(pattern.begin(), pattern.end());
    // mkdtemp replaces the XXXXXX in place, so it needs a writable, NUL-terminated buffer.
    dir.push_back('\0');
    if (!mkdtemp(dir.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = dir.data();
    pemPath_ = dir_ + "/cert.pem";
    FILE* f = std::fopen(pemPath_.c_str(), "w");
    bool written = f && PEM_write_X509(f, cert.get()) == 1;
    if (f) std::fclose(f);
    if (!written) {
      // A constructor that throws never reaches the destructor, so the directory is removed by
      // hand.
      RemoveFiles();
      throw std::runtime_error("cannot write the certificate");
    }

    ctx_ = SSL_CTX_new(TLS_server_method());
    // The context takes its own references to the certificate and key, so both smart pointers may
    // release theirs when the constructor ends.
    if (!ctx_ || SSL_CTX_use_certificate(ctx_, cert.get()) != 1 || SSL_CTX_use_PrivateKey(ctx_, key.get()) != 1) {
      SSL_CTX_free(ctx_);
      RemoveFiles();
      throw std::runtime_error("TLS context failed");
    }
    SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
    // A peer that closes without close_notify is treated as a normal end of stream.
    SSL_CTX_set_options(ctx_, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // SSL_write may report fewer bytes than asked, and a retry may pass the same data from another
    // address.
    SSL_CTX_set_mode(ctx_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  }
  ~TlsIdentity() {
    SSL_CTX_free(ctx_);
    RemoveFiles();
  }
  TlsIdentity(const TlsIdentity&) = delete;
  TlsIdentity& operator=(const TlsIdentity&) = delete;

  SSL_CTX* ctx() const { return ctx_; }
  const std::string& pemPath() const { return pemPath_; }

 private:
  void RemoveFiles() {
    // Filesystem errors land in ec and are ignored, so cleanup neither throws them from the
    // destructor nor hides the constructor's exception.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  SSL_CTX* ctx_ = nullptr;
  std::string dir_;
  std::string pemPath_;
};

void TlsIdentityDeleter::operator()(TlsIdentity* identity) const { delete identity; }
TlsIdentityPtr MakeTlsIdentity() { return TlsIdentityPtr(new TlsIdentity()); }
// The pointer is borrowed: it is valid only while identity lives.
SSL_CTX* TlsContext(const TlsIdentity& identity) { return identity.ctx(); }
const std::string& TlsPemPath(const TlsIdentity& identity) { return identity.pemPath(); }

}  // namespace zukr::test::loopback_detail
