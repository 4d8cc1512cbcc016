/*
 * Enters the mission step classes in the shared class registry, each under a string equal to its
 * C++ name, so that a step can be found by that string. The step headers are included because add
 * is instantiated here with each concrete class. One call to register_missions_classes() does the
 * work, and it has to come before anything asks the registry for one of these names.
 */
#include "missions/missions_classes.hpp"

#include "missions/cinematics.hpp"
#include "missions/crane_cutscenes.hpp"
#include "missions/delivery_steps.hpp"
#include "missions/drill_steps.hpp"
#include "missions/fork_lift_steps.hpp"
#include "missions/garage_steps.hpp"
#include "missions/loader_steps.hpp"
#include "missions/on_foot_steps.hpp"
#include "missions/parking_points.hpp"
#include "missions/roller_steps.hpp"
#include "missions/site_triggers.hpp"
#include "missions/tipping_steps.hpp"
#include "missions/truck_side_steps.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// Runs straight through, with no condition and no result. A new step takes its header among the
// includes and one line here. A shared base such as Level31Parking has no entry: the steps derived
// from it, ParkingPoint31LevelParkingA and ParkingPoint31LevelParkingB, are entered instead.
void register_missions_classes() {
  auto& registry = core::ClassRegistry::instance();
  // The string and the template argument are separate, and the compiler does not compare them, so
  // a slip in the string still builds. Spelling and case both count: "PakingPoint1" and
  // "parkingpoint" are written just as the classes are.
  registry.add<PakingPoint1>("PakingPoint1");
  registry.add<ParkingPointFor1stVehicle>("ParkingPointFor1stVehicle");
  registry.add<parkingpoint>("parkingpoint");
  registry.add<Level2Cinematics_Success>("Level2Cinematics_Success");
  registry.add<Level3Cinematics>("Level3Cinematics");
  registry.add<Mechanic_Garage>("Mechanic_Garage");
  registry.add<Service_Station>("Service_Station");
  registry.add<Garage_Door_Anim>("Garage_Door_Anim");
  registry.add<Bridge_Trigger>("Bridge_Trigger");
  registry.add<ParkingPoint13Level>("ParkingPoint13Level");
  registry.add<ParkingPoint14Level1stParking>("ParkingPoint14Level1stParking");
  registry.add<ParkingPoint14Level2ndParking>("ParkingPoint14Level2ndParking");
  registry.add<ParkingPoint7Level>("ParkingPoint7Level");
  registry.add<ParkingPoint45Level>("ParkingPoint45Level");
  registry.add<ParkingPoint47Level2ndParking>("ParkingPoint47Level2ndParking");
  registry.add<ParkingPoint47Level>("ParkingPoint47Level");
  registry.add<ParkingPointA46Level>("ParkingPointA46Level");
  registry.add<ParkingPointB46Level>("ParkingPointB46Level");
  registry.add<ParkingPoint43Level>("ParkingPoint43Level");
  registry.add<ParkingPoint44Level>("ParkingPoint44Level");
  // Loader-arm, drill and rock steps.
  registry.add<Level41stParking>("Level41stParking");
  registry.add<ParkingPoint8Level>("ParkingPoint8Level");
  registry.add<ParkingPoint9Level>("ParkingPoint9Level");
  registry.add<ParkingPoint10Level>("ParkingPoint10Level");
  registry.add<ParkingPoint11Level>("ParkingPoint11Level");
  registry.add<ParkingPoint12Level>("ParkingPoint12Level");
  registry.add<ParkingPoint12Level1>("ParkingPoint12Level1");
  registry.add<Rock_Parent_Transform>("Rock_Parent_Transform");
  // Road-roller, delivery and trash-truck steps.
  registry.add<ParkingPoint16Level1stParking>("ParkingPoint16Level1stParking");
  registry.add<ParkingPoint17Level1stParking>("ParkingPoint17Level1stParking");
  registry.add<ParkingPoint16Level2ndParking>("ParkingPoint16Level2ndParking");
  registry.add<ParkingPoint18Level2ndParking>("ParkingPoint18Level2ndParking");
  registry.add<ParkingPoint21LevelParking>("ParkingPoint21LevelParking");
  registry.add<ParkingPoint22LevelParking>("ParkingPoint22LevelParking");
  registry.add<parkingpointRoller>("parkingpointRoller");
  registry.add<TrashTruckManager>("TrashTruckManager");
  registry.add<TruckLoading>("TruckLoading");
  registry.add<ParkingPoint31LevelParkingA>("ParkingPoint31LevelParkingA");
  registry.add<ParkingPoint31LevelParkingB>("ParkingPoint31LevelParkingB");
  registry.add<ParkingPoint31LevelParkingC>("ParkingPoint31LevelParkingC");
  // Two fail zones that are easy to mix up: FailTriggerLevel31 acts while the player stays inside
  // and first asks the bomb step for its countdown, whereas Fail_Trigger acts on entry and asks
  // nothing.
  registry.add<FailTriggerLevel31>("FailTriggerLevel31");
  registry.add<Fail_Trigger>("Fail_Trigger");
  registry.add<Camswitch>("Camswitch");
  registry.add<Camswitchfinal>("Camswitchfinal");
  registry.add<ForkLifterPickups>("ForkLifterPickups");
  registry.add<ForkLifterFinal>("ForkLifterFinal");
  registry.add<Gravel_on_off>("Gravel_on_off");
}

}  // namespace sitework::game
