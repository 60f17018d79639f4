// The extra CA file with Windows' Schannel, which cannot add to the Windows
// certificate store for one transfer: the file is trusted in its place.
#ifdef _WIN32
#include "core/service/ca_file.hpp"

namespace orvane {

bool TrustCaFile(CURL* curl, const std::string& file) {
  return curl_easy_setopt(curl, CURLOPT_CAINFO, file.c_str()) == CURLE_OK;
}

}  // namespace orvane
#endif  // _WIN32
