/*
 * Wraps the settings bytes in two readers. A SimpleIni instance, loaded once in the constructor,
 * answers the section test and single-value lookups. The raw bytes, kept in bytes_, are rescanned
 * line by line by LinesOf. Load turns an unreadable file into empty bytes, which gives settings
 * without sections. The Ini struct keeps the SimpleIni type out of the header behind a unique_ptr,
 * which is why the destructor and the moves are defaulted here, where Ini is complete.
 */
#include "core/service/service_settings.hpp"

#include <algorithm>

#include "core/data/line_reader.hpp"
#include "core/data/record.hpp"

#define SI_NO_CONVERSION   // the values are bytes and stay bytes
#define SI_IMPLEMENTATION  // Debian's header hides the template bodies behind it
#include <SimpleIni.h>

namespace orvane {
namespace {

// Folds only A–Z and compares byte by byte, so the bytes of multi-byte text such as CP932 are
// never altered; strings of different lengths are never equal.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// "[name]", blanks around the name allowed, as the key lookup reads it.
bool IsSectionLine(std::string_view line, std::string_view section) {
  // Only called with a trimmed line that starts with '[', so substr(1, end - 1) is the text
  // between the brackets: "[ Auth ]" matches section "auth". A line with no ']' is no match, and
  // so it ends the current section in LinesOf.
  const size_t end = line.find(']');
  return end != std::string_view::npos && EqualIgnoringAsciiCase(Trim(line.substr(1, end - 1)), section);
}

}  // namespace

struct ServiceSettings::Ini {
  CSimpleIniA file{false, true, false};  // not UTF-8, several values per key, no multi-line values
};

// The bytes are copied into bytes_ because LinesOf rescans them later, so the view passed in need
// not outlive the object.
ServiceSettings::ServiceSettings(std::string_view bytes) : ini_(std::make_unique<Ini>()), bytes_(bytes) {
  ini_->file.LoadData(bytes.data(), bytes.size());
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
  const auto bytes = ReadFileBytes(file);
  return ServiceSettings(bytes ? *bytes : std::string());
}

ServiceSettings::~ServiceSettings() = default;
ServiceSettings::ServiceSettings(ServiceSettings&&) noexcept = default;
ServiceSettings& ServiceSettings::operator=(ServiceSettings&&) noexcept = default;

bool ServiceSettings::HasSection(std::string_view section) const {
  // GetSectionSize gives -1 for an absent section, so a section that exists but has no keys still
  // counts.
  return ini_->file.GetSectionSize(std::string(section).c_str()) >= 0;
}

std::string ServiceSettings::Value(std::string_view section, std::string_view key) const {
  // With several values per key enabled, GetValue gives the first; the std::string copies supply
  // the null-terminated names the library takes.
  return ini_->file.GetValue(std::string(section).c_str(), std::string(key).c_str(), "");
}

std::vector<std::string> ServiceSettings::LinesOf(std::string_view section, std::string_view key) const {
  // The key match is exact and case-sensitive. The line is not trimmed, so no blank may come
  // before the key or before '=', unlike the section test.
  const std::string start = std::string(key) + "=";
  std::vector<std::string> values;
  bool inSection = false;
  for (const std::string& line : SplitRecordLines(bytes_)) {
    if (const std::string_view trimmed = Trim(line); trimmed.starts_with('[')) {
      inSection = IsSectionLine(trimmed, section);
    } else if (inSection && line.starts_with(start)) {
      values.push_back(line.substr(start.size()));
    }
  }
  return values;
}

}  // namespace orvane
