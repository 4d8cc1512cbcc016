#include "missions/missions_classes.hpp"

#include "missions/cinematics.hpp"
#include "missions/fork_lift_steps.hpp"
#include "missions/garage_steps.hpp"
#include "missions/on_foot_steps.hpp"
#include "missions/parking_points.hpp"
#include "missions/site_triggers.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

void register_missions_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<PakingPoint1>("PakingPoint1");
  registry.add<ParkingPointFor1stVehicle>("ParkingPointFor1stVehicle");
  registry.add<parkingpoint>("parkingpoint");
  registry.add<Level2Cinematics_Success>("Level2Cinematics_Success");
  registry.add<Level3Cinematics>("Level3Cinematics");
  registry.add<Mechanic_Garage>("Mechanic_Garage");
  registry.add<Service_Station>("Service_Station");
  registry.add<Garage_Door_Anim>("Garage_Door_Anim");
  registry.add<Bridge_Trigger>("Bridge_Trigger");
  registry.add<ParkingPoint31LevelParkingA>("ParkingPoint31LevelParkingA");
  registry.add<ParkingPoint31LevelParkingB>("ParkingPoint31LevelParkingB");
  registry.add<ParkingPoint31LevelParkingC>("ParkingPoint31LevelParkingC");
  registry.add<FailTriggerLevel31>("FailTriggerLevel31");
  registry.add<Fail_Trigger>("Fail_Trigger");
  registry.add<Camswitch>("Camswitch");
  registry.add<Camswitchfinal>("Camswitchfinal");
  registry.add<ForkLifterPickups>("ForkLifterPickups");
  registry.add<ForkLifterFinal>("ForkLifterFinal");
  registry.add<Gravel_on_off>("Gravel_on_off");
}

}  // namespace sitework::game
