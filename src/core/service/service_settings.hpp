#pragma once
// The data service's settings file "settei.txt": an ini text that names the
// addresses, paths, prices and files. Section and key names compare without
// ASCII case, as the Windows profile functions do; values are bytes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr std::string_view kSettingsFileName = "settei.txt";

class ServiceSettings {
 public:
  explicit ServiceSettings(std::string_view bytes);
  // A file that cannot be read gives settings without sections.
  static ServiceSettings Load(const std::filesystem::path& file);
  ~ServiceSettings();
  ServiceSettings(ServiceSettings&&) noexcept;
  ServiceSettings& operator=(ServiceSettings&&) noexcept;

  bool HasSection(std::string_view section) const;
  // The first value of the key; empty when there is none.
  std::string Value(std::string_view section, std::string_view key) const;
  // The rest of every line of the section (of each section of that name)
  // that begins with exactly key + "=", in file order, as it stands: the
  // file lists are read line by line, not through the key lookup above.
  std::vector<std::string> LinesOf(std::string_view section, std::string_view key) const;

 private:
  struct Ini;
  std::unique_ptr<Ini> ini_;
  std::string bytes_;
};

}  // namespace orvane
