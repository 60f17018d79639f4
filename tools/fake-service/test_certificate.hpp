#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made with the
// `openssl` command, for the fake service's HTTPS.
#include <filesystem>

#include "fake_service.hpp"

namespace orvane::fake {

// Writes certificate.pem and key.pem into `folder` (which must exist).
// Throws std::runtime_error when the command fails.
TlsFiles MakeTestCertificate(const std::filesystem::path& folder);

}  // namespace orvane::fake
