#pragma once
// Files that hold settings or credentials are readable by their owner alone:
// the stored password's cipher has a fixed key, so reading the file is
// reading the password. POSIX only for now; elsewhere these do nothing and
// the user's profile folder is what protects the files.
#include <filesystem>

namespace orvane {

// Creates `file` empty with owner-only access, or tightens it to owner-only
// access when it already exists (its contents stay). False when it cannot.
bool MakeOwnerOnlyFile(const std::filesystem::path& file);

}  // namespace orvane
