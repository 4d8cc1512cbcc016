#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sitework::storage {

// Replaces the file's content so that anyone reading it, in this run or after a crash or power cut
// at any moment, finds either the old content or the new, never a mix or an empty file. The text
// goes to a new temporary file beside it ("<file>.tmp-<random>", created exclusively, never through
// a link, locked while in use), is flushed to disk and then renamed over the file; the directory is
// flushed after the rename. Two programs saving the same file never write into each other's
// temporary; the last rename wins.
// Returns what failed and why ("cannot flush the temporary file of /data/prefs.json: Input/output error"), or
// nullopt.
std::optional<std::string> replace_file_atomically(const std::filesystem::path& file, std::string_view text);

// Removes the temporaries of `file` that a killed run left behind (those whose lock nobody holds);
// returns how many. Without a directory sync: a name that comes back after a power cut is removed
// the next time.
int remove_abandoned_temporaries(const std::filesystem::path& file);

}  // namespace sitework::storage
