/*
 * Sets up the engine a run plays on and answers a few questions around it. Session::open creates
 * the engine, reads the build list from the content folder, and configures the screen, the SDK and
 * the storage, stopping with an error text at the first step that fails. The rest picks the
 * default data directory, turns a scene's name or number into a build index, and cuts game time
 * into frames of whole microseconds.
 */
#include "host/session.hpp"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "game/registration.hpp"
#include "host/host_classes.hpp"
#include "platform/app/application.hpp"
#include "platform/render/screen_size.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/storage/file_backend.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::host {

// The first variable that is set and not empty wins, so an empty one counts as unset. With none of
// them the folder is relative to the working directory.
std::filesystem::path default_data_dir() {
  if (const char* dir = std::getenv("SITEWORK_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "sitework";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "sitework";
  return "sitework-data";
}

std::unique_ptr<Session> Session::open(const std::filesystem::path& content,
                                       const std::filesystem::path& data_dir, unsigned long long seed,
                                       std::string& error) {
  game::register_all_classes();
  register_host_classes();
  std::unique_ptr<Session> s(new Session());
  s->engine_ = std::make_unique<core::Engine>(core::EngineSettings{20'000, seed});
  core::Engine& engine = *s->engine_;

  if (!std::filesystem::is_directory(content)) {
    error = fmt::format("content folder {} not found", content.string());
    return nullptr;
  }
  // The root has to be set first, since the build list is read through this same content service.
  engine.service<scene::Content>().set_root(content);
  scene::ContentErrors errors;
  std::optional<scene::BuildList> list = scene::BuildList::read(engine.service<scene::Content>(), errors);
  if (!list) {
    // All errors go into one text, a line each; the fixed sentence covers a reader that failed
    // without giving any.
    error = errors.empty() ? "cannot read build.json" : errors.front().text();
    for (std::size_t i = 1; i < errors.size(); ++i) error += "\n" + errors[i].text();
    return nullptr;
  }
  engine.service<scene::SceneManager>().set_build_list(std::move(*list));

  const app::DeviceSettings& device = engine.service<app::Application>().settings();
  engine.service<render::ScreenSize>().set(device.screen_width, device.screen_height);

  // The SDK stand-ins ask the device whether the internet can be reached.
  auto& sdk = engine.service<sdk::SdkSettings>();
  // The lambda refers to the engine itself, which the session owns on the heap, so the reference
  // still holds after `s` is handed to the caller. The device is asked at each call, not once
  // here.
  sdk.set_reachability([&engine] { return engine.service<app::Application>().internet_reachable(); });
  sdk.set_ad_profile(sdk::AdProfile::Fill, seed);

  // An empty path opens no file backend. Otherwise the directory is checked before the store is
  // opened on it, so an unusable one ends the set-up here.
  if (!data_dir.empty()) {
    sdk.set_data_dir(data_dir);
    if (auto why = storage::FileBackend::check_writable(data_dir)) {
      error = *why;
      return nullptr;
    }
    engine.service<storage::StoreService>().open(std::make_shared<storage::FileBackend>(data_dir));
  }
  return s;
}

Session::~Session() = default;

const scene::BuildList& Session::build_list() const {
  return engine_->service<scene::SceneManager>().build_list();
}

int Session::find_scene(const std::string& name_or_index, std::string& error) const {
  int index = -1;
  const auto* begin = name_or_index.data();
  const auto* end = begin + name_or_index.size();
  const scene::BuildList& list = build_list();
  // Only text that is a number to its last character counts as an index: "3" does, while "3b"
  // stops the parse early and is looked up as a name. A scene named with digits alone can thus be
  // found only by its index.
  if (auto [ptr, ec] = std::from_chars(begin, end, index); ec == std::errc() && ptr == end) {
    if (!list.at(index)) {
      error = fmt::format("no scene at build index {} (the build list has {})", index, list.size());
      return -1;
    }
    return index;
  }
  index = list.index_of(name_or_index);
  if (index < 0) error = fmt::format("no scene named \"{}\" in the build list", name_or_index);
  return index;
}

// Returns the length of the next frame as the difference of two rounded-down frame times, so
// rounding never adds up. At 60 frames per second the first three are 16666, 16667 and 16667,
// together exactly 50000, and 60 frames make exactly one second.
std::int64_t FramePacer::next() {
  const long long a = frame_ * 1'000'000 / fps_;
  const long long b = (frame_ + 1) * 1'000'000 / fps_;
  ++frame_;
  return b - a;
}

}  // namespace sitework::host
