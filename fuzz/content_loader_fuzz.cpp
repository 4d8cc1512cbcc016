// Feeds arbitrary content to the loader, as a damaged or hostile content folder could: one input is
// a scene, a file it may include, a prefab and an asset file, split at lines of "=====". The loader
// must answer every input with objects or with errors that say where, never crash or hang, and
// never leave objects behind when it reports errors.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/engine.hpp"
#include "platform/registration.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/loader.hpp"

namespace {

namespace fs = std::filesystem;
using namespace sitework;

constexpr std::string_view kSeparator = "\n=====\n";
constexpr const char* kFiles[] = {"scenes/main.json", "scenes/part.json", "prefabs/thing.json",
                                  "assets/stuff.json"};

[[noreturn]] void fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

constexpr std::string_view kFolderPrefix = "sitework-content-fuzz-";

// libFuzzer ends a run without the process's exit handlers, so each run removes the folders of runs
// that have ended (their process is gone) instead of its own.
void remove_folders_of_ended_runs() {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kFolderPrefix)) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + kFolderPrefix.size()));
    if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(entry.path(), ec);
  }
}

const fs::path& content_root() {
  static const fs::path root = [] {
    remove_folders_of_ended_runs();
    fs::path dir = fs::temp_directory_path() / (std::string(kFolderPrefix) + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    fs::create_directories(dir / "assets");
    register_platform_classes();
    return dir;
  }();
  return root;
}

void check(const scene::BuiltTree& built) {
  if (!built.ok() && !built.roots.empty()) fail("objects were left although the load reported errors");
  for (const scene::ContentError& error : built.errors) {
    if (error.message.empty()) fail("an error without a message");
    if (error.file.empty()) fail("an error that names no file");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& root = content_root();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (const char* file : kFiles) {
    const std::size_t cut = rest.find(kSeparator);
    std::ofstream(root / file, std::ios::binary | std::ios::trunc) << rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + kSeparator.size());
  }

  scene::Content::forget_parsed_files();
  core::Engine engine;
  engine.service<scene::Content>().set_root(root);
  check(scene::Loader(engine).build_scene(kFiles[0]));
  check(scene::Loader(engine).build_prefab(kFiles[2]));
  return 0;
}
