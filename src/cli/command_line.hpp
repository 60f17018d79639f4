#pragma once
// The arguments and standard streams as every command expects them: the
// arguments in UTF-8, the streams passing bytes through unchanged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane::cli {

// The arguments after the program's name, in UTF-8: on Windows from the
// UTF-16 command line, which holds what the narrow one's code page cannot.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// A path given as an argument (UTF-8).
std::filesystem::path PathArgument(const std::string& argument);

// A path as the UTF-8 text an argument or a message carries.
std::string ArgumentText(const std::filesystem::path& path);

// The environment variable `name` (ASCII) in UTF-8, as the arguments are;
// nothing when it is unset.
std::optional<std::string> EnvironmentText(const char* name);

// Standard input, output and error in binary mode: no CR added before a line
// end, no byte read as the end of a file.
void UseBinaryStandardStreams();

}  // namespace orvane::cli
