// The extra CA file with OpenSSL: added to the store that already holds the system's.
#ifndef _WIN32
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "core/service/ca_file.hpp"

namespace orvane {
namespace {

CURLcode AddToStore(CURL*, void* sslContext, void* user) {
  const auto& file = *static_cast<const std::string*>(user);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  return X509_STORE_load_locations(store, file.c_str(), nullptr) == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

bool TrustCaFile(CURL* curl, const std::string& file) {
  curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &file);
  return curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddToStore) == CURLE_OK;
}

}  // namespace orvane
#endif  // _WIN32
