#pragma once
// The folder of this fuzzing process: created on first use, removed at exit.
// In memory (/dev/shm) where there is one, so that targets that need files
// stay fast.
#include <filesystem>

namespace orvane::fuzz {

const std::filesystem::path& SandboxFolder();

// Stops the run with a message on standard error; libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what);

}  // namespace orvane::fuzz
