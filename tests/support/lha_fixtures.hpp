#pragma once
// The committed LHA archives the import and extraction tests read
// (tests/fixtures/lha, made by tools/make_lha_fixtures.sh).
#include <filesystem>

namespace orvane::test {

inline const std::filesystem::path kFixtures = std::filesystem::path(ORVANE_SOURCE_DIR) / "tests/fixtures/lha";

}  // namespace orvane::test
