#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "host/options.hpp"

namespace sitework::host {

int run_command(const RunOptions& options, std::ostream& out, std::ostream& err);
int validate_command(const std::filesystem::path& content, std::ostream& out, std::ostream& err);
int inspect_command(const std::filesystem::path& content, const std::string& scene, std::optional<int> level,
                    double after_seconds, std::ostream& out, std::ostream& err);

// The whole command line; what main() runs.
int main_entry(int argc, char** argv);

}  // namespace sitework::host
