/*
 * Prepares a construction level from its table row when the scene starts. Creation publishes the
 * instance and takes the chosen level index; the start then looks up the row and applies theme,
 * player vehicle, cameras, switches, tuning and start poses in that order. Rows for the excavator
 * operation branch off after the theme into a sequence of their own. Tables name scene objects
 * through slots, a member pointer together with the field's name, so one set of helpers can both
 * reach a field and name it in a content report. A missing object or component skips its own step
 * and the rest of the set-up goes on.
 */
#include "flow/construction_manager.hpp"

#include "flow/global_scripts.hpp"
#include "flow/level_count.hpp"
#include "flow/level_setup.hpp"
#include "flow/named_components.hpp"
#include "flow/operation_rigs.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/vehicle/mobile_controls.hpp"
#include "platform/vehicle/orbit_camera.hpp"
#include "platform/vehicle/vehicle_camera.hpp"
#include "platform/vehicle/vehicle_camera_settings.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::game {

using CM = ConstructionManager;

namespace {

// The materials the scene's road, ground, wall and plane render with; a theme rewrites them.
const MaterialSlot kSharedRoad{&CM::Orignal_Road_Mat, "Orignal_Road_Mat"};
// This and the other shared slots are the destinations in apply_theme; the sources come from the
// theme's row.
const MaterialSlot kSharedGround{&CM::Orignal_Ground_Mat, "Orignal_Ground_Mat"};
const MaterialSlot kSharedWall{&CM::Wall_Orignal_Mat, "Wall_Orignal_Mat"};
const MaterialSlot kSharedPlane{&CM::Plan_Orignal_Mat, "Plan_Orignal_Mat"};

// The parking step of the truck (a mission class); row 4 switches it off.
constexpr const char* kParkingPointClass = "parkingpoint";
// Looked up by exact name among the vehicle's children, so renaming the child in the content
// breaks the VehicleSounds switch.
constexpr const char* kVehicleSounds = "All Audio Sources";
constexpr int kTouchScreenControls = 0;

}  // namespace

// The strings are independent of the member names: renaming a member here does not change the name
// it is registered under.
void CM::Positions::bind(core::ClassBuilder<Positions>& c) {
  c.field("UsingTruckPosition", &Positions::UsingTruckPosition)
      .field("UsingExcavatorPosition", &Positions::UsingExcavatorPosition)
      .field("UsingWheelLoaderPosition", &Positions::UsingWheelLoaderPosition)
      .field("Usingbigtruckposition", &Positions::Usingbigtruckposition)
      .field("UsingRoadRollerPosition", &Positions::UsingRoadRollerPosition)
      .field("UsingSmallTruckPosition", &Positions::UsingSmallTruckPosition)
      .field("ExcavatorPosition", &Positions::ExcavatorPosition)
      .field("TruckPosition", &Positions::TruckPosition)
      .field("WheelLoaderPosition", &Positions::WheelLoaderPosition)
      .field("BigTruckPosition", &Positions::BigTruckPosition)
      .field("RoadRollerPositon", &Positions::RoadRollerPositon)
      .field("SmalTruckPosition", &Positions::SmalTruckPosition);
}

void CM::bind(core::ClassBuilder<ConstructionManager>& c) {
  c.field("Levels", &CM::Levels)
      .field("Currlevel", &CM::Currlevel)
      .field("DrivingCamera", &CM::DrivingCamera)
      .field("DrivingControls", &CM::DrivingControls)
      .field("Excavator", &CM::Excavator)
      .field("truck", &CM::truck)
      .field("Loader", &CM::Loader)
      .field("Big_Truck", &CM::Big_Truck)
      .field("RoadRoller", &CM::RoadRoller)
      .field("WaterTank", &CM::WaterTank)
      .field("SmallTruck", &CM::SmallTruck)
      .field("currentplayer", &CM::currentplayer)
      .field("DrivingObjs", &CM::DrivingObjs)
      .field("ExcavatorObjs", &CM::ExcavatorObjs)
      .field("BigTruck_object_loader", &CM::BigTruck_object_loader)
      .field("Pillars", &CM::Pillars)
      .field("Steel_Bridge", &CM::Steel_Bridge)
      .field("BridgeFence", &CM::BridgeFence)
      .field("Pipes", &CM::Pipes)
      .field("Excavator_Bucket", &CM::Excavator_Bucket)
      .field("Power_Partciles", &CM::Power_Partciles)
      .field("Snow_Particles", &CM::Snow_Particles)
      .field("Girl", &CM::Girl)
      .field("Truck_Snow", &CM::Truck_Snow)
      .field("Dirt_Snow", &CM::Dirt_Snow)
      .field("Excavator_Handler", &CM::Excavator_Handler)
      .field("Excavator_Drill", &CM::Excavator_Drill)
      .field("Excavator_Main_Handler", &CM::Excavator_Main_Handler)
      .field("RoadBreaker", &CM::RoadBreaker)
      .field("Excavtor_Body", &CM::Excavtor_Body)
      .field("Bridge", &CM::Bridge)
      .field("Truck_Cement_Cube", &CM::Truck_Cement_Cube)
      .field("Road", &CM::Road)
      .field("Final_Road", &CM::Final_Road)
      .field("Road_Modified", &CM::Road_Modified)
      .field("CementCubes", &CM::CementCubes)
      .field("New_Road_Mats", &CM::New_Road_Mats)
      .field("Old_Road_mat", &CM::Old_Road_mat)
      .field("Orignal_Road_Mat", &CM::Orignal_Road_Mat)
      .field("Desert_Road_Mat", &CM::Desert_Road_Mat)
      .field("New_Ground_Mats", &CM::New_Ground_Mats)
      .field("Old_Ground_mat", &CM::Old_Ground_mat)
      .field("Orignal_Ground_Mat", &CM::Orignal_Ground_Mat)
      .field("Desert_Ground_Mat", &CM::Desert_Ground_Mat)
      .field("Plan_Old_Mat", &CM::Plan_Old_Mat)
      .field("Plan_Orignal_Mat", &CM::Plan_Orignal_Mat)
      .field("Plan_NewChange_Mat", &CM::Plan_NewChange_Mat)
      .field("Wall_Snow_Mat", &CM::Wall_Snow_Mat)
      .field("Wall_Orignal_Mat", &CM::Wall_Orignal_Mat)
      .field("Wall_Grass_Mat", &CM::Wall_Grass_Mat)
      .field("Wall_Deseret_Mat", &CM::Wall_Deseret_Mat)
      .field("Snow_SkyBox", &CM::Snow_SkyBox)
      .field("Forest_SkyBox", &CM::Forest_SkyBox)
      .field("Desert_SkyBox", &CM::Desert_SkyBox)
      .field("Enviornment", &CM::Enviornment);
  c.method("New_Mateirals_Change", &CM::New_Mateirals_Change)
      .method("Old_Materials_Change", &CM::Old_Materials_Change)
      .method("Desert_Material_Change", &CM::Desert_Material_Change);
}

// The level index is taken here because on_start selects the row by it. Whatever Currlevel held
// before is overwritten.
void CM::on_create() {
  instance = this;
  Currlevel = GlobalScripts::CurrLevelIndex;
  switch_object(Enviornment, true, "Enviornment");
}

// An index without a row is logged and leaves the scene as it was, apart from the control mode,
// which is set either way.
void CM::on_start() {
  if (const LevelSetupRow* row = level_setup_row(Currlevel)) {
    set_up_level(*row);
  } else {
    core::log_warning(core::format("No level {0}: content indices run from 0 to {1}; nothing is set up",
                                   Currlevel, kLevelCount - 1));
  }
  set_controls_mode();
}

// The method names do not tell the theme: "New" applies Forest and "Old" applies Snow.
void CM::New_Mateirals_Change() { apply_theme(theme_row(Theme::Forest)); }
void CM::Old_Materials_Change() { apply_theme(theme_row(Theme::Snow)); }
void CM::Desert_Material_Change() { apply_theme(theme_row(Theme::Desert)); }

// Applies one row from top to bottom. The order counts where steps touch the same object, since
// the later step wins.
void CM::set_up_level(const LevelSetupRow& row) {
  // A row without a marker logs the bare index, so level 7 gives "7".
  core::log_info(row.marker.empty() ? core::format("{0}", Currlevel) : row.marker);
  apply_theme(theme_row(row.theme));
  // The operation does its own vehicle, camera and pose work, so the row's switches, tuning, view
  // and road works are not applied after this return.
  if (row.excavator_operation) {
    start_excavator_operation(row);
    return;
  }
  // Null both for a row that names no player and for a field that is not set. currentplayer then
  // keeps its value, and the steps that need a player are skipped.
  core::GameObject* player =
      row.player ? scene::require(this->*row.player.field, *this, row.player.name) : nullptr;
  if (player) {
    player->set_active(true);
    currentplayer = player;
  }
  // These vehicles stay active with their controllers enabled; they only stop taking the player's
  // input.
  for (const ObjectSlot& held : row.not_driven) {
    if (auto* controller = controller_of(held)) controller->set_can_control(false);
  }
  // The follow camera is given a target only when the row holds other vehicles back; otherwise it
  // keeps the one it has.
  if (player && !row.not_driven.empty()) {
    if (auto* follow = camera_component<vehicle::VehicleCamera>("VehicleCamera")) follow->set_target(*player);
  }
  if (player && row.orbit_target) set_orbit_target(*player);
  // Runs before the view is applied, so if a row also switches DrivingCamera or DrivingControls,
  // the view has the last word.
  apply_switches(row);
  apply_tuning(row, player);
  // A view other than these two leaves the camera and controls as the scene and the switches set
  // them.
  if (row.view == DrivingView::CameraAndControlsOff) {
    switch_object(DrivingCamera, false, "DrivingCamera");
    switch_object(DrivingControls, false, "DrivingControls");
  } else if (row.view == DrivingView::CameraOn) {
    switch_object(DrivingCamera, true, "DrivingCamera");
  }
  apply_start_poses(row);
  if (row.road_works) lay_road_works();
}

// Sets up the level in which the excavator is operated in place: the rigs are started, both
// vehicles are shown but no longer driven, and the driving objects give way to the excavator's.
// The row is used only for its start poses.
void CM::start_excavator_operation(const LevelSetupRow& row) {
  // The rigs are taken from the third element, so the order of ExcavatorObjs in the content
  // matters and a list of two or fewer counts as missing.
  core::GameObject* rigs = ExcavatorObjs.size() > 2 ? ExcavatorObjs[2].get() : nullptr;
  core::GameObject* body = scene::require(Excavtor_Body, *this, "Excavtor_Body");
  if (!rigs) {
    scene::report_field(*this, "ExcavatorObjs[2]", "needs the object that carries the excavator's two rigs");
  } else if (body) {
    start_operation_rigs(*rigs, body->transform());
  }
  set_controls_mode();

  switch_object(truck, true, "truck");
  switch_object(Excavator, true, "Excavator");
  currentplayer = Excavator;
  switch_object(DrivingCamera, false, "DrivingCamera");
  switch_object(DrivingControls, false, "DrivingControls");

  // Local slots let the two vehicles go through the same lookups, with the same reports, as those
  // named in the tables.
  const ObjectSlot truck_slot{&CM::truck, "truck"};
  const ObjectSlot excavator_slot{&CM::Excavator, "Excavator"};
  vehicle::VehicleController* truck_controller = controller_of(truck_slot);
  vehicle::VehicleController* excavator_controller = controller_of(excavator_slot);
  if (truck_controller) truck_controller->set_max_engine_sound_volume(0.0f);
  if (excavator_controller) excavator_controller->set_max_engine_sound_volume(0.0f);
  // The engine and control calls are made while the controller is still enabled; both controllers
  // are disabled only afterwards.
  if (truck_controller) {
    truck_controller->kill_or_start_engine();
    truck_controller->set_can_control(false);
  }
  if (excavator_controller) excavator_controller->set_enabled(false);
  if (truck_controller) truck_controller->set_enabled(false);

  if (Excavator) set_orbit_target(*Excavator);
  // A kinematic body is no longer moved by forces or gravity, so with the controllers off the
  // vehicles stay where the start poses below put them.
  for (const ObjectSlot& frozen : {truck_slot, excavator_slot}) {
    if (auto* frozen_body = rigidbody_of(frozen)) frozen_body->set_is_kinematic(true);
  }
  apply_start_poses(row);
  // Driving objects go off before the excavator's go on, so an object listed in both ends up
  // active.
  for (std::size_t i = 0; i < DrivingObjs.size(); ++i) {
    switch_object(DrivingObjs[i], false, core::format("DrivingObjs[{0}]", i).c_str());
  }
  for (std::size_t i = 0; i < ExcavatorObjs.size(); ++i) {
    switch_object(ExcavatorObjs[i], true, core::format("ExcavatorObjs[{0}]", i).c_str());
  }
}

// Copies the theme's properties into the shared materials instead of assigning new ones, so
// whatever renders with a shared material changes without its renderer being touched. The sources
// are only read.
void CM::apply_theme(const ThemeRow& theme) {
  const std::pair<const MaterialSlot&, const MaterialSlot&> pairs[] = {{kSharedRoad, theme.road},
                                                                       {kSharedGround, theme.ground},
                                                                       {kSharedWall, theme.wall},
                                                                       {kSharedPlane, theme.plane}};
  for (const auto& [shared, source] : pairs) {
    render::Material* to = (this->*shared.field).get();
    render::Material* from = (this->*source.field).get();
    // One report per pair, with the destination first: if both are missing, the shared material is
    // named. The other pairs are still copied.
    if (!to || !from) {
      scene::report_field(*this, to ? source.name : shared.name, "is not set");
      continue;
    }
    to->copy_properties_from(*from);
  }
  // Unlike the materials, the skybox is replaced as a whole; without one in the theme's field the
  // current sky stays.
  render::Material* skybox = scene::require(this->*theme.skybox.field, *this, theme.skybox.name);
  if (!skybox) return;
  render::RenderSettings::current().set_skybox(skybox);
}

// Switches run in the row's order, so when two address the same object the later one decides.
void CM::apply_switches(const LevelSetupRow& row) {
  for (const SceneSwitch& s : row.switches) {
    switch (s.kind) {
      case SceneSwitch::Kind::Object: switch_object(this->*s.object.field, s.on, s.object.name); break;
      case SceneSwitch::Kind::CementCube: {
        // A negative element turns into a huge index and fails the range check below. Out of
        // range, a null object is passed on with its name: element 5 of a list of 4 goes to
        // switch_object as "CementCubes[5]".
        const auto element = static_cast<std::size_t>(s.element);
        const std::string name = core::format("CementCubes[{0}]", s.element);
        switch_object(element < CementCubes.size() ? CementCubes[element] : nullptr, s.on, name.c_str());
        break;
      }
      case SceneSwitch::Kind::ParkingPoint: {
        core::GameObject* vehicle = scene::require(this->*s.object.field, *this, s.object.name);
        // While the parking class is not registered the switch is passed over without a report;
        // once it is, a vehicle lacking the component is reported.
        if (!vehicle || !class_registered(kParkingPointClass)) break;
        if (core::Component* step = find_component_by_class(*vehicle, kParkingPointClass)) {
          step->set_enabled(s.on);
        } else {
          scene::report_content_problem(*vehicle, kParkingPointClass,
                                        "this level switches the vehicle's parking step");
        }
        break;
      }
      case SceneSwitch::Kind::VehicleController:
        // This turns the whole controller component on or off, whereas the vehicles in not_driven
        // only lose control.
        if (auto* controller = controller_of(s.object)) controller->set_enabled(s.on);
        break;
      case SceneSwitch::Kind::VehicleSounds: {
        core::GameObject* vehicle = scene::require(this->*s.object.field, *this, s.object.name);
        if (!vehicle) break;
        // Only the sound child is switched, so the vehicle itself stays as active as it was.
        if (core::GameObject* sounds = vehicle->find_child(kVehicleSounds)) {
          sounds->set_active(s.on);
        } else {
          scene::report_content_problem(*vehicle, kVehicleSounds,
                                        "the vehicle has no child \"All Audio Sources\"");
        }
        break;
      }
    }
  }
}

// Zero or less in a tuning value means that the vehicle keeps its own. A row with max_speed 0 and
// engine_torque 900 changes the torque alone.
void CM::apply_tuning(const LevelSetupRow& row, core::GameObject* player) {
  if (!player) return;
  if (row.max_speed > 0.0f || row.engine_torque > 0.0f) {
    // A non-null player means that row.player names a field, which controller_of needs because it
    // dereferences the slot unchecked.
    if (auto* controller = controller_of(row.player)) {
      if (row.max_speed > 0.0f) controller->set_max_speed(row.max_speed);
      if (row.engine_torque > 0.0f) controller->set_engine_torque(row.engine_torque);
    }
  }
  if (row.camera_distance > 0.0f) {
    if (auto* settings = player->get_component<vehicle::VehicleCameraSettings>()) {
      settings->camera_distance = row.camera_distance;
    } else {
      scene::report_content_problem(*player, "VehicleCameraSettings",
                                    "this level sets the vehicle's camera distance");
    }
  }
}

// Moves the row's vehicles to the poses recorded in Levels for the current level. A row without
// start records returns first, so such a level needs no entry in Levels.
void CM::apply_start_poses(const LevelSetupRow& row) {
  if (row.start.empty()) return;
  // A negative level becomes a very large index here and is caught by the same size check.
  const auto level = static_cast<std::size_t>(Currlevel);
  if (level >= Levels.size()) {
    scene::report_field(*this, "Levels", core::format("has no start record for level {0}", Currlevel));
    return;
  }
  const Positions& record = Levels[level];
  bool first = true;
  for (const StartRecord& start : row.start) {
    // Taken before the flag is tested, so a skipped first record uses it up: with flags off and
    // on, the second vehicle moves but moved_line is not logged.
    const bool first_record = std::exchange(first, false);
    if (!(record.*start.flag)) continue;
    core::GameObject* vehicle = scene::require(this->*start.vehicle.field, *this, start.vehicle.name);
    // Vehicle and pose are both looked up before either is tested, so one pass brings up both
    // gaps.
    core::Transform* pose = (record.*start.pose).get();
    if (!pose) {
      scene::report_field(*this, core::format("Levels[{0}].{1}", Currlevel, start.pose_name),
                          "the flag is set but the pose is not");
    }
    if (!vehicle || !pose) continue;
    vehicle->transform().set_position_and_rotation(pose->position(), pose->rotation());
    if (first_record && !row.moved_line.empty()) core::log_info(row.moved_line);
  }
}

// Gives the road the modified mesh. The swap comes last, after the road, its filter and the new
// mesh have been found, so a gap in the content leaves the old mesh in place.
void CM::lay_road_works() {
  core::GameObject* road = scene::require(Road, *this, "Road");
  if (!road) return;
  auto* filter = road->get_component<render::MeshFilter>();
  if (!filter) {
    scene::report_content_problem(*road, "MeshFilter", "the road works need the road's mesh filter");
    return;
  }
  if (!scene::require(Road_Modified, *this, "Road_Modified")) return;
  filter->set_mesh(Road_Modified);
}

// The orbit camera is handed the vehicle's transform, not a position, so the vehicle has to
// outlive its use as a target.
void CM::set_orbit_target(core::GameObject& vehicle) {
  if (auto* orbit = camera_component<vehicle::OrbitCamera>("OrbitCamera"))
    orbit->set_target(&vehicle.transform());
}

// Also called within the excavator operation, before the controls are switched off; on_start then
// repeats it, setting the same mode again.
void CM::set_controls_mode() {
  core::GameObject* controls = scene::require(DrivingControls, *this, "DrivingControls");
  if (!controls) return;
  if (auto* mobile = controls->get_component<vehicle::MobileControls>()) {
    mobile->set_controller_mode(kTouchScreenControls);
  } else {
    scene::report_content_problem(*controls, "MobileControls",
                                  "the driving controls need the on-screen controls");
  }
}

// The field name serves only the lookup's report, so a temporary string is enough, as with the
// formatted element names.
void CM::switch_object(const core::Ref<core::GameObject>& object, bool on, const char* field) {
  if (core::GameObject* target = scene::require(object, *this, field)) target->set_active(on);
}

// Null if either the vehicle or its controller is missing, so callers test the result. The slot
// itself must name a field.
vehicle::VehicleController* CM::controller_of(const ObjectSlot& slot) {
  core::GameObject* vehicle = scene::require(this->*slot.field, *this, slot.name);
  if (!vehicle) return nullptr;
  auto* controller = vehicle->get_component<vehicle::VehicleController>();
  if (!controller)
    scene::report_content_problem(*vehicle, "VehicleController", "the player vehicles need one");
  return controller;
}

// Follows the same rules as controller_of, for the physics body.
physics::Rigidbody* CM::rigidbody_of(const ObjectSlot& slot) {
  core::GameObject* vehicle = scene::require(this->*slot.field, *this, slot.name);
  if (!vehicle) return nullptr;
  auto* body = vehicle->get_component<physics::Rigidbody>();
  if (!body) scene::report_content_problem(*vehicle, "Rigidbody", "the player vehicles need one");
  return body;
}

// Finds a component on the DrivingCamera object itself; the follow and orbit cameras are both
// expected there. The class name is passed separately because the report needs it as text. As the
// template is defined here, new component types can be requested only from this file.
template <class C>
C* CM::camera_component(const char* class_name) {
  core::GameObject* camera = scene::require(DrivingCamera, *this, "DrivingCamera");
  if (!camera) return nullptr;
  auto* found = camera->get_component<C>();
  if (!found) scene::report_content_problem(*camera, class_name, "the driving camera needs one");
  return found;
}

}  // namespace sitework::game
