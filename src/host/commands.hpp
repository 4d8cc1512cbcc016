#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "host/options.hpp"

namespace sitework::host {

int run_command(const RunOptions& options, std::ostream& out, std::ostream& err);
int validate_command(const std::filesystem::path& content, std::ostream& out, std::ostream& err);
// Plays the run the options describe for `after_seconds` of game time (less when the run ends
// first), then prints the scene as it stands.
int inspect_command(const RunOptions& options, double after_seconds, std::ostream& out, std::ostream& err);

// The whole command line; what main() runs.
int main_entry(int argc, char** argv);

}  // namespace sitework::host
