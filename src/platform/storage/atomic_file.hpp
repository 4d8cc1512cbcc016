#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sitework::storage {

// Replaces the file's content so that anyone reading it, in this run or after a crash or power cut
// at any moment, finds either the old content or the new, never a mix or an empty file. The text
// goes to "<file>.tmp" beside it, is flushed to disk and then renamed over the file.
// Returns what failed and why ("cannot flush /data/prefs.json.tmp: Input/output error"), or nullopt.
std::optional<std::string> replace_file_atomically(const std::filesystem::path& file, std::string_view text);

}  // namespace sitework::storage
