/*
 * Enables two components known here only by class name and aims the first through its registered
 * field, so no rig header is needed. Each rig is handled on its own: if one cannot be enabled, the
 * other still is.
 */
#include "flow/operation_rigs.hpp"

#include "flow/named_components.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

namespace {

constexpr const char* kBoomRig = "FreeLookCam2";
constexpr const char* kArmRig = "FreeLookCam1";
// What the rigs' SetTarget writes; no rig overrides it.
constexpr const char* kTargetField = "m_Target";

core::Component* enable_rig(core::GameObject& holder, const char* rig) {
  // This test comes first because the lookup gives null both for an unregistered class, which is
  // passed over silently, and for a missing component, which is reported.
  if (!class_registered(rig)) return nullptr;
  core::Component* found = find_component_by_class(holder, rig);
  if (!found) {
    scene::report_content_problem(holder, "ConstructionManager.ExcavatorObjs[2]",
                                  core::format("needs the {0} rig for the excavator's operation mode", rig));
    return nullptr;
  }
  found->set_enabled(true);
  return found;
}

void set_target(core::Component& rig, core::Transform& target) {
  const core::FieldInfo* field = rig.class_info()->find_field(kTargetField);
  // The cast below relies on this exact type match: the field's address carries no type, and
  // writing a reference over a field of another type would corrupt the rig.
  if (!field || field->type != &core::field_type_of<core::Ref<core::Transform>>()) {
    scene::report_content_problem(rig.game_object(),
                                  core::format("{0}.{1}", rig.class_info()->name(), kTargetField),
                                  "the rig has no transform target to aim");
    return;
  }
  *static_cast<core::Ref<core::Transform>*>(field->in(rig)) = &target;
}

}  // namespace

void start_operation_rigs(core::GameObject& holder, core::Transform& body) {
  core::Component* boom = enable_rig(holder, kBoomRig);
  enable_rig(holder, kArmRig);
  if (boom) set_target(*boom, body);
}

}  // namespace sitework::game
