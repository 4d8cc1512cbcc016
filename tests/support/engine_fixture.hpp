#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace sitework::core_test {

using Calls = std::vector<std::string>;

// Everything the recorders were told, in order, as "label.event" (delayed calls and routine steps
// also carry the frame they ran in: "label.Ping@5").
class CallLog {
 public:
  CallLog() : previous_(current_) { current_ = this; }
  ~CallLog() { current_ = previous_; }
  CallLog(const CallLog&) = delete;
  CallLog& operator=(const CallLog&) = delete;

  static CallLog& current() { return *current_; }

  void add(std::string entry) { calls_.push_back(std::move(entry)); }
  // What was recorded since the last take.
  Calls take() { return std::exchange(calls_, {}); }
  // The same, keeping only the entries that contain part (".update", "@").
  Calls take_with(std::string_view part) {
    Calls kept;
    for (std::string& call : calls_)
      if (call.find(part) != std::string::npos) kept.push_back(std::move(call));
    calls_.clear();
    return kept;
  }

 private:
  Calls calls_;
  CallLog* previous_;
  static inline CallLog* current_ = nullptr;
};

inline std::string at_frame(std::string_view what) {
  return std::string(what) + "@" + std::to_string(core::Time::frameCount());
}

// Records its life cycle and its delayed-call methods. A hook per event lets a test act at that
// point ("disable another component during the per-frame pass") without a class of its own.
class Recorder : public core::Component {
 public:
  using Hook = std::function<void(Recorder&)>;

  Recorder() : log_(CallLog::current()), label_(std::exchange(next_label(), {})) {}

  // The label the next recorder made takes instead of its object's name.
  static std::string& next_label() {
    static std::string label;
    return label;
  }

  static void bind(core::ClassBuilder<Recorder>& c) {
    c.method("Ping", &Recorder::Ping)
        .method("Pong", &Recorder::Pong)
        .method("Tick", &Recorder::Tick)
        .method("Add", &Recorder::Add);
  }

  // Runs right after the named event is recorded ("create", "enable", "update", "Ping", ...).
  void when(const std::string& event, Hook hook) { hooks_[event] = std::move(hook); }

  // Like the mission steps that drop their pending calls whenever they are switched off.
  bool cancel_on_disable = false;

  std::string label() const { return label_.empty() ? game_object().name() : label_; }

  void on_create() override { note("create"); }
  void on_enable() override { note("enable"); }
  void on_start() override { note("start"); }
  void on_disable() override {
    if (cancel_on_disable) cancel_invoke();
    note("disable");
  }
  void on_destroy() override { note("destroy"); }

  void Ping() { note_at_frame("Ping"); }
  void Pong() { note_at_frame("Pong"); }
  void Tick() { note_at_frame("Tick"); }
  void Add(int amount) { note_at_frame("Add" + std::to_string(amount)); }

 protected:
  void note(const std::string& event) {
    log_.add(label() + "." + event);
    run_hook(event);
  }
  void note_at_frame(const std::string& event) {
    log_.add(at_frame(label() + "." + event));
    run_hook(event);
  }

 private:
  void run_hook(const std::string& event) {
    auto it = hooks_.find(event);
    if (it == hooks_.end()) return;
    const Hook hook = it->second;  // the hook may replace or clear itself
    if (hook) hook(*this);
  }

  CallLog& log_;
  std::string label_;
  std::map<std::string, Hook> hooks_;
};

// A recorder that also takes the per-physics-step, per-frame and late per-frame calls.
class FrameRecorder : public Recorder {
 public:
  void on_fixed_update() override { note("fixed"); }
  void on_update() override { note("update"); }
  void on_late_update() override { note("late"); }
};

inline void register_recorders() {
  core::register_core_classes();
  auto& registry = core::ClassRegistry::instance();
  registry.add<Recorder>("CoreTestRecorder");
  registry.add<FrameRecorder, Recorder>("CoreTestFrameRecorder");
}

// An engine with 20 ms frames, so that each frame step runs exactly one physics step and
// 50 steps make one second.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFrameUs = 20'000;

  EngineTest() { register_recorders(); }

  core::GameObject& make(std::string name, core::GameObject* parent = nullptr) {
    return core::GameObject::create(std::move(name), parent ? &parent->transform() : nullptr);
  }
  // An object that is switched off before anything is put on it.
  core::GameObject& make_inactive(std::string name, core::GameObject* parent = nullptr) {
    core::GameObject& object = make(std::move(name), parent);
    object.set_active(false);
    return object;
  }
  template <class T = Recorder>
  T& add(core::GameObject& object, std::string label = {}) {
    Recorder::next_label() = std::move(label);
    return object.add_component<T>();
  }

  void step(int frames = 1) { engine.run_frames(frames, kFrameUs); }
  std::int64_t frame() const { return engine.clock().frame_count(); }
  Calls take() { return log.take(); }
  Calls take_with(std::string_view part) { return log.take_with(part); }

  // Declared before the engine so that the engine's teardown still has somewhere to record.
  CallLog log;
  core::Engine engine;
};

}  // namespace sitework::core_test
