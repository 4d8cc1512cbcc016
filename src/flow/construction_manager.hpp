/*
 * Declares the component that carries out a level's setup, split into private steps that mostly
 * read the same `LevelSetupRow`. The public fields are the scene objects, meshes and materials
 * those steps can work on, while `Levels` and `Currlevel` hold the per-level poses and the level
 * number. Outside code gets at a manager through the shared `instance`. The row, physics and
 * vehicle types appear only as forward declarations, so including this header does not pull in
 * their definitions.
 */
#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"

namespace sitework::physics {
// An incomplete type is enough here because the class is only named as a pointer return type; code
// that uses the pointer needs the full header.
class Rigidbody;
}
namespace sitework::vehicle {
class VehicleController;
}

namespace sitework::game {

// These are only passed by const reference below, so their layout can change without touching this
// header.
struct LevelSetupRow;
struct ObjectSlot;
struct ThemeRow;

// Brings the gameplay scene into the starting state of the level being played (theme, player
// vehicle, start pose, extra objects, tuning, driving camera and controls), then stays as the
// registry through which the mission scripts reach the vehicles, cameras, controls and road.
class ConstructionManager : public core::Component {
 public:
  // Where a level puts its vehicles; a pose only counts when its flag is set.
  struct Positions {
    // The flags all start false, so an entry left at its defaults places nothing. Flags and
    // transforms are listed in different orders (truck first here, excavator first below), so pair
    // them by name and not by position.
    bool UsingTruckPosition = false;
    bool UsingExcavatorPosition = false;
    bool UsingWheelLoaderPosition = false;
    bool Usingbigtruckposition = false;
    bool UsingRoadRollerPosition = false;
    bool UsingSmallTruckPosition = false;
    core::Ref<core::Transform> ExcavatorPosition;
    core::Ref<core::Transform> TruckPosition;
    core::Ref<core::Transform> WheelLoaderPosition;
    core::Ref<core::Transform> BigTruckPosition;
    core::Ref<core::Transform> RoadRollerPositon;
    core::Ref<core::Transform> SmalTruckPosition;

    static void bind(core::ClassBuilder<Positions>& c);
  };

  // The entries are held by value, so a pointer or reference to one goes stale if the vector
  // grows.
  std::vector<Positions> Levels;
  // Signed and starting at 0, so it has to be checked at both ends before it indexes a vector.
  int Currlevel = 0;
  core::Ref<core::GameObject> DrivingCamera;
  core::Ref<core::GameObject> DrivingControls;
  core::Ref<core::GameObject> Excavator;
  core::Ref<core::GameObject> truck;
  core::Ref<core::GameObject> Loader;
  core::Ref<core::GameObject> Big_Truck;
  core::Ref<core::GameObject> RoadRoller;
  core::Ref<core::GameObject> WaterTank;
  core::Ref<core::GameObject> SmallTruck;
  core::Ref<core::GameObject> currentplayer;
  // Each entry of these lists is a reference of its own and can be empty even when the list is
  // not.
  std::vector<core::Ref<core::GameObject>> DrivingObjs;
  std::vector<core::Ref<core::GameObject>> ExcavatorObjs;
  core::Ref<core::GameObject> BigTruck_object_loader;
  core::Ref<core::GameObject> Pillars;
  core::Ref<core::GameObject> Steel_Bridge;
  core::Ref<core::GameObject> BridgeFence;
  core::Ref<core::GameObject> Pipes;
  core::Ref<core::GameObject> Excavator_Bucket;
  core::Ref<core::GameObject> Power_Partciles;
  core::Ref<core::GameObject> Snow_Particles;
  core::Ref<core::GameObject> Girl;
  core::Ref<core::GameObject> Truck_Snow;
  core::Ref<core::GameObject> Dirt_Snow;
  core::Ref<core::GameObject> Excavator_Handler;
  core::Ref<core::GameObject> Excavator_Drill;
  core::Ref<core::GameObject> Excavator_Main_Handler;
  core::Ref<core::GameObject> RoadBreaker;
  core::Ref<core::GameObject> Excavtor_Body;
  core::Ref<core::GameObject> Bridge;
  core::Ref<core::GameObject> Truck_Cement_Cube;
  core::Ref<core::GameObject> Road;
  // These two are meshes, not scene objects like `Road`: they have no active state to switch and
  // need an object to show them.
  core::Ref<render::Mesh> Final_Road;
  core::Ref<render::Mesh> Road_Modified;
  std::vector<core::Ref<core::GameObject>> CementCubes;
  // One slot for the whole program, not one per scene. Being inline, it is defined here and needs
  // no definition in a source file.
  static inline core::Ref<ConstructionManager> instance;
  // The material groups differ in size: road, ground and wall have four each, plan and skybox
  // three. Code that picks by theme therefore cannot assume the same choices in every group.
  core::Ref<render::Material> New_Road_Mats;
  core::Ref<render::Material> Old_Road_mat;
  core::Ref<render::Material> Orignal_Road_Mat;
  core::Ref<render::Material> Desert_Road_Mat;
  core::Ref<render::Material> New_Ground_Mats;
  core::Ref<render::Material> Old_Ground_mat;
  core::Ref<render::Material> Orignal_Ground_Mat;
  core::Ref<render::Material> Desert_Ground_Mat;
  core::Ref<render::Material> Plan_Old_Mat;
  core::Ref<render::Material> Plan_Orignal_Mat;
  core::Ref<render::Material> Plan_NewChange_Mat;
  core::Ref<render::Material> Wall_Snow_Mat;
  core::Ref<render::Material> Wall_Orignal_Mat;
  core::Ref<render::Material> Wall_Grass_Mat;
  core::Ref<render::Material> Wall_Deseret_Mat;
  core::Ref<render::Material> Snow_SkyBox;
  core::Ref<render::Material> Forest_SkyBox;
  core::Ref<render::Material> Desert_SkyBox;
  core::Ref<core::GameObject> Enviornment;

  static void bind(core::ClassBuilder<ConstructionManager>& c);

  void on_create() override;
  void on_start() override;

  // The three themes.
  void New_Mateirals_Change();
  void Old_Materials_Change();
  void Desert_Material_Change();

 private:
  void set_up_level(const LevelSetupRow& row);
  void start_excavator_operation(const LevelSetupRow& row);
  // The one step that takes a `ThemeRow` instead of the level's row, so a theme can be applied
  // without a level row at hand.
  void apply_theme(const ThemeRow& theme);
  void apply_switches(const LevelSetupRow& row);
  // The player comes as a pointer and may be null by its type, whereas `set_orbit_target` takes a
  // reference and needs a vehicle that exists.
  void apply_tuning(const LevelSetupRow& row, core::GameObject* player);
  void apply_start_poses(const LevelSetupRow& row);
  void lay_road_works();

  // The field's name travels with the reference because an empty reference cannot tell which field
  // it came from.
  void switch_object(const core::Ref<core::GameObject>& object, bool on, const char* field);
  void set_orbit_target(core::GameObject& vehicle);
  void set_controls_mode();
  vehicle::VehicleController* controller_of(const ObjectSlot& slot);
  physics::Rigidbody* rigidbody_of(const ObjectSlot& slot);
  // A component of the vehicle package on the driving camera.
  template <class C>
  C* camera_component(const char* class_name);
};

}  // namespace sitework::game
