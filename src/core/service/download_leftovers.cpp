/*
 * Computes one cutoff time from `age` and removes the settings file and the ".part" files directly
 * in the download folder that were last written before it. Each filesystem call reports through an
 * error_code, so a missing file or folder ends that step quietly.
 */
#include "core/service/download_leftovers.hpp"

#include <system_error>

namespace orvane {
namespace {

void RemoveIfOlder(const std::filesystem::path& file, std::filesystem::file_time_type before) {
  std::error_code ec;
  // symlink_status does not follow links, so a link is skipped and its target is never removed.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return;
  const auto written = std::filesystem::last_write_time(file, ec);
  if (!ec && written < before) std::filesystem::remove(file, ec);
}

}  // namespace

void RemoveDownloadLeftovers(const std::filesystem::path& settingsFile, const std::filesystem::path& downloadFolder,
                             std::chrono::seconds age) {
  const auto before = std::filesystem::file_time_type::clock::now() - age;
  RemoveIfOlder(settingsFile, before);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(downloadFolder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".part") RemoveIfOlder(it->path(), before);
  }
}

}  // namespace orvane
