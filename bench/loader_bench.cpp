// Loading the shipped gameplay scene (all 52 level roots, its includes, prefabs and assets) on a
// fresh engine, against parsing the very same files with nlohmann-json alone. The figure is what
// the loader adds to reading and parsing: building objects and components, setting fields and
// resolving references.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/registration.hpp"
#include "host/host_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/loader.hpp"
#include "ratio_report.hpp"

namespace {

using namespace sitework;

const std::filesystem::path kContent = SITEWORK_DEFAULT_CONTENT;
constexpr const char* kScene = "scenes/gameplay.json";

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

nlohmann::json parse(const std::string& file) {
  return nlohmann::json::parse(read_all(kContent / file), nullptr, true, true);
}

// Every file the scene reaches: its includes, the prefabs it copies and the assets it names.
void collect(const nlohmann::json& value, std::set<std::string>& files) {
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      if ((key == "include" || key == "prefab" || key == "asset") && item.is_string()) {
        std::string file = item.get<std::string>();
        file = file.substr(0, file.find('#'));
        if (files.insert(file).second) collect(parse(file), files);
      } else {
        collect(item, files);
      }
    }
  } else if (value.is_array()) {
    for (const auto& item : value) collect(item, files);
  }
}

const std::set<std::string>& scene_files() {
  static const std::set<std::string> files = [] {
    std::set<std::string> all{kScene};
    collect(parse(kScene), all);
    return all;
  }();
  return files;
}

void BM_LoadGameplayScene(benchmark::State& state) {
  game::register_all_classes();
  host::register_host_classes();
  std::size_t roots = 0;
  for (auto _ : state) {
    // A fresh engine and no parsed file kept: every round reads, parses and builds everything.
    scene::Content::forget_parsed_files();
    core::Engine engine;
    engine.service<scene::Content>().set_root(kContent);
    scene::BuiltTree built = scene::Loader(engine).build_scene(kScene);
    if (!built.ok()) state.SkipWithError(built.errors.front().text().c_str());
    roots = built.roots.size();
    benchmark::DoNotOptimize(built.roots.data());
  }
  state.counters["roots"] = static_cast<double>(roots);
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

void BM_ParseTheSameFiles(benchmark::State& state) {
  const std::set<std::string>& files = scene_files();
  for (auto _ : state) {
    for (const std::string& file : files) {
      // The same reading the loader does: the file, then the document with comments allowed.
      nlohmann::json doc = parse(file);
      benchmark::DoNotOptimize(doc.size());
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ParseTheSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return run_and_print_ratio(argc, argv, "scene load, the shipped gameplay scene", "BM_LoadGameplayScene",
                             "BM_ParseTheSameFiles", 2.0);
}
