#pragma once
// The files the data service offers: read from its settings file per product
// section, priced with tax, and listed unless the download folder has them.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/text_helpers.hpp"
#include "core/service/service_settings.hpp"

namespace orvane {

// One downloadable file (texts CP932).
struct TRvx {
  std::string FileName;
  std::string Kind;        // 出馬表+競走馬, 出馬表+競走馬(日曜重賞付) or 予想オッズ
  std::int64_t Price = 0;  // yen, tax included
  std::string UrlBase;     // "https://" + data base address + path; the file's address is this + FileName
};

std::string PriceText(const TRvx& file);  // "105円"
inline std::string FileUrl(const TRvx& file) { return file.UrlBase + file.FileName; }

// The product sections, in the order the list takes them.
inline constexpr std::string_view kProductSections[] = {"SYUTSUBA+KYOUSOUBA_ALL", "SUNDBL_SYUTSUBA+KYOUSOUBA", "OZZ"};

// One entry per "FILE" line of the section, in file order; none when the
// settings have no such section. A name that is not a plain file name of
// printable ASCII (no folders, no "..") is not offered. `memberFlag` is 1 for members, 0 for guests.
// A price that is no decimal integer fails with the conversion message.
std::expected<std::vector<TRvx>, ConversionError> ReadProductSection(const ServiceSettings& settings,
                                                                     std::string_view section,
                                                                     std::string_view provider, int memberFlag);

// The names of all files in the folder and, recursively, its subfolders; none
// when the folder does not exist.
std::vector<std::string> ListLocalFiles(const std::filesystem::path& folder);

// The entries worth offering, in order: each file once, and none that a
// local file already is. A local hzREST stands for the race card hbREST.
std::vector<TRvx> BuildFileList(const std::vector<TRvx>& entries, const std::vector<std::string>& localNames);

// Every product section read in order, then BuildFileList against `folder`.
std::expected<std::vector<TRvx>, ConversionError> OfferedFiles(const ServiceSettings& settings,
                                                               std::string_view provider, int memberFlag,
                                                               const std::filesystem::path& folder);

// The caption above the list (CP932).
std::string FileListCaption(bool hasRows);

}  // namespace orvane
