#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sitework::host {

// Reads the store a run left in `data_dir` as the next run would, without moving anything aside:
// one line for each fault (the stored copy does not parse, or a copy an earlier load found
// unreadable lies beside it). Empty when the store is well formed or there is none.
std::vector<std::string> check_stored_values(const std::filesystem::path& data_dir);

}  // namespace sitework::host
