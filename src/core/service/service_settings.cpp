#include "core/service/service_settings.hpp"

#include "core/data/line_reader.hpp"

#define SI_NO_CONVERSION   // the values are bytes and stay bytes
#define SI_IMPLEMENTATION  // Debian's header hides the template bodies behind it
#include <SimpleIni.h>

namespace orvane {

struct ServiceSettings::Ini {
  CSimpleIniA file{false, true, false};  // not UTF-8, several values per key, no multi-line values
};

ServiceSettings::ServiceSettings(std::string_view bytes) : ini_(std::make_unique<Ini>()) {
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
  return ini_->file.GetSectionSize(std::string(section).c_str()) >= 0;
}

std::string ServiceSettings::Value(std::string_view section, std::string_view key) const {
  return ini_->file.GetValue(std::string(section).c_str(), std::string(key).c_str(), "");
}

std::vector<std::string> ServiceSettings::Values(std::string_view section, std::string_view key) const {
  CSimpleIniA::TNamesDepend values;
  ini_->file.GetAllValues(std::string(section).c_str(), std::string(key).c_str(), values);
  values.sort(CSimpleIniA::Entry::LoadOrder());
  std::vector<std::string> result;
  for (const auto& value : values) result.emplace_back(value.pItem);
  return result;
}

}  // namespace orvane
