// A host program that sets OpenSSL up itself: linked to the library (whose static
// initialisation runs before main), it loads its own OpenSSL configuration file, which allows
// nothing below TLS 1.3, then prints the lowest protocol version that a new TLS context of its
// own allows.
//
//   openssl_host_helper <folder>
//
// folder is the program's own; the configuration file is written into it.
#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include <cstdio>
#include <string>

#include "ZUKRComm.h"
#include "host_program.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // A use of the library, so that it is loaded whatever the linker's defaults.
  ZUKRMiscFunc::DisableCommunication(false);
  const std::string configuration = std::string(argv[1]) + "/openssl.cnf";
  if (!host_program::WriteText(configuration,
                               "openssl_conf = host_init\n"
                               "[host_init]\n"
                               "ssl_conf = host_ssl\n"
                               "[host_ssl]\n"
                               "system_default = host_tls\n"
                               "[host_tls]\n"
                               "MinProtocol = TLSv1.3\n"))
    return 3;
  OPENSSL_INIT_SETTINGS* settings = OPENSSL_INIT_new();
  if (!settings || OPENSSL_INIT_set_config_filename(settings, configuration.c_str()) != 1) return 3;
  const int initialised = OPENSSL_init_ssl(OPENSSL_INIT_LOAD_CONFIG, settings);
  OPENSSL_INIT_free(settings);
  if (initialised != 1) return 4;
  SSL_CTX* context = SSL_CTX_new(TLS_method());
  if (!context) return 5;
  std::printf("%ld\n", SSL_CTX_get_min_proto_version(context));
  SSL_CTX_free(context);
  return 0;
}
