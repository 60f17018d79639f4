#pragma once
// Files in the ".kd3" layout hold the same records as the ".kd2" files the
// race card reads, with some fields moved, dropped or added.
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane {

// The ".kd2" text of the ".kd3" file `fileName` whose bytes are `kd3Text`:
// the lines of "rvx_den1.kd3", "rvx_den2.kd3" and "rvx_ods.kd3" rearranged
// into the ".kd2" layout, each ended by CR LF; empty for any other name.
std::string Kd3ToKd2(std::string_view kd3Text, std::string_view fileName);

// Writes the ".kd2" file of the same name beside `kd3File`, replacing it, and
// then deletes `kd3File`. On failure `kd3File` stays; the message is for the
// user (UTF-8).
std::expected<void, std::string> RewriteAsKd2(const std::filesystem::path& kd3File);

}  // namespace orvane
