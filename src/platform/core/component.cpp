/*
 * Hands a component's requests on to the engine: enable changes go to Lifecycle, delayed calls and
 * routines to the current Engine, with the component passed along as their owner. Methods called
 * by name are found through the component's class info. transform() and name() read through the
 * game object, so the component must be attached before they are used.
 */
#include "platform/core/component.hpp"

#include <fmt/format.h>

#include "platform/core/class_registry.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/lifecycle.hpp"
#include "platform/core/log.hpp"

namespace sitework::core {

Component::~Component() = default;

Transform& Component::transform() const { return game_object_->transform(); }

const std::string& Component::name() const { return game_object_->name(); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On a component that is detached, inactive or not yet created, only the flag changes and no
  // hook runs from here.
  if (!game_object_ || !game_object_->active_in_hierarchy() || !created_) return;
  // Checked against live_enabled_ so that a component already live isn't enabled twice, and one
  // that never went live isn't disabled.
  if (enabled && !live_enabled_) Lifecycle::enable(*this);
  if (!enabled && live_enabled_) Lifecycle::disable(*this);
}

void Component::invoke(std::string_view method, float delay_seconds) {
  Engine::current().delayed_calls().schedule(*this, method, seconds_to_us(delay_seconds));
}

void Component::invoke_repeating(std::string_view method, float delay_seconds, float rate_seconds) {
  Engine::current().delayed_calls().schedule(*this, method, seconds_to_us(delay_seconds),
                                             seconds_to_us(rate_seconds));
}

void Component::cancel_invoke() { Engine::current().delayed_calls().cancel_all(*this); }

void Component::cancel_invoke(std::string_view method) {
  Engine::current().delayed_calls().cancel(*this, method);
}

bool Component::is_invoking() const { return Engine::current().delayed_calls().is_pending(*this); }

bool Component::is_invoking(std::string_view method) const {
  return Engine::current().delayed_calls().is_pending(*this, method);
}

RoutineId Component::start_routine(Routine routine) {
  return Engine::current().routines().start(*this, std::move(routine));
}

// The id alone picks the routine; this component isn't passed on.
void Component::stop_routine(RoutineId id) { Engine::current().routines().stop(id); }

void Component::stop_all_routines() { Engine::current().routines().stop_all(*this); }

namespace {
const MethodInfo* find_callable(const Component& c, std::string_view method) {
  const ClassInfo* info = c.class_info();
  const MethodInfo* m = info ? info->find_method(method) : nullptr;
  if (!m) {
    // The message reads the object's name, so the component must be attached when the lookup
    // fails.
    log_warning(fmt::format("{} has no method \"{}\" on object \"{}\"", info ? info->name() : "Component",
                            method, c.game_object().name()));
  }
  return m;
}
}  // namespace

bool Component::call_method(std::string_view method) {
  const MethodInfo* m = find_callable(*this, method);
  if (!m) return false;
  // A method that takes an int receives 0; one without a parameter ignores it.
  m->call(*this, 0);
  return true;
}

bool Component::call_method(std::string_view method, int argument) {
  const MethodInfo* m = find_callable(*this, method);
  if (!m) return false;
  // The argument is dropped when the method was bound without a parameter.
  m->call(*this, argument);
  return true;
}

}  // namespace sitework::core
