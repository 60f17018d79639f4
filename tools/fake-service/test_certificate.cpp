#include "test_certificate.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orvane::fake {
namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

TlsFiles MakeTestCertificate(const std::filesystem::path& folder) {
  const TlsFiles files{folder / "certificate.pem", folder / "key.pem"};
  // An EC key is made in an instant; a day is enough for a test run.
  const std::string command =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
      " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost"
      " -keyout " +
      Quoted(files.Key) + " -out " + Quoted(files.Certificate) + " > " + Quoted(folder / "openssl.log") + " 2>&1";
  if (std::system(command.c_str()) != 0) {
    throw std::runtime_error("fake service: openssl could not make a certificate, see " +
                             (folder / "openssl.log").string());
  }
  return files;
}

}  // namespace orvane::fake
