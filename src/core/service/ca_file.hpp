#pragma once
// The extra CA file of the settings (a company proxy's, the tests' own
// certificate): how the platform's TLS library comes to trust it.
#include <curl/curl.h>

#include <string>

namespace orvane {

// Makes the transfer of `curl` trust the certificates in `file`, which must
// live as long as the transfer; false when the TLS library cannot. OpenSSL
// adds them to the system's; Windows' Schannel takes them instead of the
// Windows certificate store.
bool TrustCaFile(CURL* curl, const std::string& file);

}  // namespace orvane
