// Loading a scene file of 5,000 objects, against parsing the same file with nlohmann-json alone.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/class_registry.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/loader.hpp"
#include "ratio_report.hpp"

namespace {

using namespace sitework;

constexpr int kObjects = 5'000;

class Marker : public core::Component {
 public:
  int index = 0;
  float weight = 1.0f;
  std::string label;
  core::Ref<core::GameObject> next;
  static void bind(core::ClassBuilder<Marker>& c) {
    c.field("index", &Marker::index)
        .field("weight", &Marker::weight)
        .field("label", &Marker::label)
        .field("next", &Marker::next);
  }
};

std::filesystem::path scene_dir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / "sitework-loader-bench";
    std::filesystem::create_directories(d / "scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kObjects; i += 5) {
      nlohmann::json group = {{"name", "Group" + std::to_string(i)},
                              {"id", "g" + std::to_string(i)},
                              {"position", {i * 0.5, 0, 1}},
                              {"children", nlohmann::json::array()}};
      for (int k = 1; k < 5; ++k) {
        group["children"].push_back(
            {{"name", "Item" + std::to_string(i + k)},
             {"rotation", {0, k * 10, 0}},
             {"components",
              {{{"class", "BenchMarker"},
                {"fields",
                 {{"index", i + k},
                  {"weight", 0.5 * k},
                  {"label", "item"},
                  {"next", {{"ref", "g" + std::to_string((i + 5) % kObjects)}}}}}}}}});
      }
      objects.push_back(group);
    }
    std::ofstream(d / "scenes/big.json") << nlohmann::json{{"objects", objects}}.dump(1);
    return d;
  }();
  return dir;
}

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void BM_LoadScene(benchmark::State& state) {
  core::register_core_classes();
  core::ClassRegistry::instance().add<Marker>("BenchMarker");
  core::Engine engine;
  engine.service<scene::Content>().set_root(scene_dir());
  for (auto _ : state) {
    // Every round reads and parses the file, as the baseline does.
    scene::Content::forget_parsed_files();
    scene::BuiltTree built = scene::Loader(engine).build_scene("scenes/big.json");
    if (!built.ok()) state.SkipWithError(built.errors.front().text().c_str());
    benchmark::DoNotOptimize(built.roots.data());
  }
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

void BM_ParseOnly(benchmark::State& state) {
  const auto path = scene_dir() / "scenes/big.json";
  for (auto _ : state) {
    // The same reading the loader does: the file, then the document with comments allowed.
    nlohmann::json doc = nlohmann::json::parse(read_all(path), nullptr, true, true);
    benchmark::DoNotOptimize(doc.size());
  }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return run_and_print_ratio(argc, argv, "scene load, 5000 objects", "BM_LoadScene", "BM_ParseOnly", 2.0);
}
