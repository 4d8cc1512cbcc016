/*
 * Holds the setup data of the levels as one table and hands out single rows by content index. The
 * constants at the top pair a ConstructionManager member pointer with its name, and the rows are
 * put together from them, so nothing here touches a live scene: whoever takes a row applies it to
 * a manager of its own. The rows are built once, on the first request, and stay unchanged
 * afterwards. Themes sit in a separate array that is indexed by the Theme value. Both lookups hand
 * out addresses inside this static data, which callers must not free.
 */
#include "flow/level_count.hpp"
#include "flow/level_setup.hpp"

namespace sitework::game {

namespace {

using CM = ConstructionManager;
using P = ConstructionManager::Positions;
using Kind = SceneSwitch::Kind;

// The vehicles. Each slot holds a pointer to a member, not an object, so it picks out the same
// field in whichever ConstructionManager it is applied to and can exist before a scene does.
const ObjectSlot kExcavator{&CM::Excavator, "Excavator"};
const ObjectSlot kTruck{&CM::truck, "truck"};
const ObjectSlot kLoader{&CM::Loader, "Loader"};
const ObjectSlot kBigTruck{&CM::Big_Truck, "Big_Truck"};
const ObjectSlot kRoadRoller{&CM::RoadRoller, "RoadRoller"};
const ObjectSlot kWaterTank{&CM::WaterTank, "WaterTank"};
const ObjectSlot kSmallTruck{&CM::SmallTruck, "SmallTruck"};
// The empty slot: its field is null, so it converts to false. Rows 23, 25 and 26 have it as their
// player, and cement_cube_on passes it because a cement cube is chosen by element number instead
// of by slot.
const ObjectSlot kNone{};

// Scene objects that rows switch beside the vehicles. A slot alone says nothing about the state
// wanted; the on() or off() around it in a row decides.
const ObjectSlot kSnowParticles{&CM::Snow_Particles, "Snow_Particles"};
const ObjectSlot kBigTruckLoad{&CM::BigTruck_object_loader, "BigTruck_object_loader"};
const ObjectSlot kTruckSnow{&CM::Truck_Snow, "Truck_Snow"};
const ObjectSlot kDirtSnow{&CM::Dirt_Snow, "Dirt_Snow"};
// Rows 7 and 31 turn kDrill on and kHandler off; row 9 turns kRoadBreaker on and kMainHandler off.
// Neither switch implies the other, so a row that swaps parts has to list both.
const ObjectSlot kDrill{&CM::Excavator_Drill, "Excavator_Drill"};
const ObjectSlot kHandler{&CM::Excavator_Handler, "Excavator_Handler"};
const ObjectSlot kMainHandler{&CM::Excavator_Main_Handler, "Excavator_Main_Handler"};
const ObjectSlot kRoadBreaker{&CM::RoadBreaker, "RoadBreaker"};
// The bridge is only ever switched off here, by each of the rows 20 to 28. Rows 22, 23 and 26 turn
// kPillars on beside that, row 24 kSteelBridge, and rows 27 and 28 kBridgeFence; rows 20, 21 and
// 25 turn on nothing else.
const ObjectSlot kBridge{&CM::Bridge, "Bridge"};
const ObjectSlot kPillars{&CM::Pillars, "Pillars"};
const ObjectSlot kSteelBridge{&CM::Steel_Bridge, "Steel_Bridge"};
const ObjectSlot kBridgeFence{&CM::BridgeFence, "BridgeFence"};
const ObjectSlot kPipes{&CM::Pipes, "Pipes"};
// Used by row 36 alone. Row 37 switches elements 0 to 3 of CementCubes instead, through
// cement_cube_on.
const ObjectSlot kCementCube{&CM::Truck_Cement_Cube, "Truck_Cement_Cube"};

// A start record copies its vehicle's slot by value, so the vehicle slots have to stay defined
// above the records. The flag and the pose are members of Positions, while the vehicle is a member
// of the manager itself.
const StartRecord kTruckStart{&P::UsingTruckPosition, &P::TruckPosition, "TruckPosition", kTruck};
const StartRecord kExcavatorStart{&P::UsingExcavatorPosition, &P::ExcavatorPosition, "ExcavatorPosition",
                                  kExcavator};
const StartRecord kLoaderStart{&P::UsingWheelLoaderPosition, &P::WheelLoaderPosition, "WheelLoaderPosition",
                               kLoader};
const StartRecord kBigTruckStart{&P::Usingbigtruckposition, &P::BigTruckPosition, "BigTruckPosition",
                                 kBigTruck};
// This record and the water tanker's share one flag and one pose, so the flag alone does not tell
// which vehicle is meant; the record named in the level's row does.
const StartRecord kRoadRollerStart{&P::UsingRoadRollerPosition, &P::RoadRollerPositon, "RoadRollerPositon",
                                   kRoadRoller};
// The water tanker has no record of its own and starts where the road roller would.
const StartRecord kWaterTankStart{&P::UsingRoadRollerPosition, &P::RoadRollerPositon, "RoadRollerPositon",
                                  kWaterTank};
// The text repeats the spelling of the member it stands for, here with a single "l", so that a
// report leads to the right field.
const StartRecord kSmallTruckStart{&P::UsingSmallTruckPosition, &P::SmalTruckPosition, "SmalTruckPosition",
                                   kSmallTruck};

// Switches for a whole scene object. The 0 only fills the place of the element number, which this
// kind has no use for.
SceneSwitch on(ObjectSlot object) { return {Kind::Object, object, 0, true}; }
SceneSwitch off(ObjectSlot object) { return {Kind::Object, object, 0, false}; }
// Here the element number does the choosing and the object slot stays empty, so code that handles
// this kind must not resolve the slot.
SceneSwitch cement_cube_on(int element) { return {Kind::CementCube, kNone, element, true}; }

constexpr Theme S = Theme::Snow;
constexpr Theme F = Theme::Forest;
constexpr Theme D = Theme::Desert;
// A row without .view stays at Unchanged. The three rows without a player all use kOff, but so do
// some with one, such as 21 and 42, so kOff does not mean that there is no vehicle. kCameraOn
// appears in rows 47 to 51.
constexpr DrivingView kOff = DrivingView::CameraAndControlsOff;
constexpr DrivingView kCameraOn = DrivingView::CameraOn;

// One row per content index, in index order. A row takes its steps in this order: marker, theme,
// player vehicle, the vehicles that may not be driven with the follow camera, orbit target, extra
// objects, tuning, driving camera and controls, start pose, road works.
std::vector<LevelSetupRow> build_rows() {
  // A row's position in this list is its content index; the numbers beside the rows are only
  // labels, so a row put in the middle shifts every level after it. The named members must follow
  // their order in LevelSetupRow, or the code does not compile. A member left out keeps its
  // default: row 17 gives only theme, player and start, so its speed and torque stay 0, which
  // leaves the vehicle's own values, and orbit_target stays true. Row 30 alone clears
  // orbit_target. Rows 4 and 5 have two start records, the truck's first.
  return {
      /* 0 */ {.marker = "0000",
               .theme = S,
               .player = kLoader,
               .switches = {on(kSnowParticles)},
               .start = {kLoaderStart}},
      /* 1 */
      {.theme = S,
       .player = kSmallTruck,
       .switches = {on(kSnowParticles)},
       .start = {kSmallTruckStart},
       .moved_line = "1.2"},
      /* 2 */
      {.theme = S,
       .player = kBigTruck,
       .switches = {on(kSnowParticles), on(kBigTruckLoad)},
       .start = {kBigTruckStart}},
      /* 3 */
      {.theme = S,
       .player = kLoader,
       .not_driven = {kExcavator, kTruck},
       .max_speed = 10,
       .start = {kLoaderStart}},
      /* 4 */
      {.theme = S,
       .player = kTruck,
       .switches = {{Kind::ParkingPoint, kTruck, 0, false}},
       .start = {kTruckStart, kExcavatorStart}},
      /* 5 */
      {.theme = S,
       .player = kExcavator,
       .switches = {on(kTruck)},
       .start = {kTruckStart, kExcavatorStart},
       .excavator_operation = true},
      /* 6 */
      {.marker = "6666", .theme = S, .player = kTruck, .switches = {on(kTruckSnow)}, .start = {kTruckStart}},
      /* 7 */
      {.marker = "7777",
       .theme = F,
       .player = kExcavator,
       .switches = {on(kDrill), off(kHandler)},
       .start = {kExcavatorStart}},
      /* 8 */ {.marker = "888", .theme = F, .player = kLoader, .start = {kLoaderStart}},
      /* 9 */
      {.marker = "99999",
       .theme = S,
       .player = kExcavator,
       .switches = {off(kMainHandler), on(kRoadBreaker)},
       .start = {kExcavatorStart},
       .road_works = true},
      /* 10 */ {.theme = S, .player = kLoader, .start = {kLoaderStart}, .road_works = true},
      /* 11 */ {.theme = F, .player = kLoader, .start = {kLoaderStart}},
      /* 12 */ {.theme = D, .player = kTruck, .max_speed = 50, .start = {kTruckStart}},
      /* 13 */ {.theme = S, .player = kTruck, .start = {kTruckStart}, .road_works = true},
      /* 14 */ {.theme = F, .player = kRoadRoller, .start = {kRoadRollerStart}},
      /* 15 */ {.theme = S, .player = kRoadRoller, .start = {kRoadRollerStart}, .road_works = true},
      /* 16 */ {.theme = S, .player = kWaterTank, .start = {kWaterTankStart}},
      /* 17 */ {.theme = S, .player = kTruck, .start = {kTruckStart}},
      /* 18 */ {.theme = S, .player = kRoadRoller, .start = {kRoadRollerStart}, .road_works = true},
      /* 19 */ {.theme = S, .player = kWaterTank, .start = {kWaterTankStart}},
      /* 20 */
      {.theme = D,
       .player = kBigTruck,
       .switches = {off(kBridge)},
       .start = {kBigTruckStart},
       .road_works = true},
      /* 21 */
      {.theme = D, .player = kBigTruck, .switches = {off(kBridge)}, .view = kOff, .start = {kBigTruckStart}},
      /* 22 */
      {.theme = F, .player = kBigTruck, .switches = {on(kPillars), off(kBridge)}, .start = {kBigTruckStart}},
      /* 23 */
      {.theme = F,
       .player = kNone,
       .switches = {on(kPillars), off(kBridge)},
       .view = kOff,
       .road_works = true},
      /* 24 */
      {.theme = F,
       .player = kBigTruck,
       .switches = {on(kSteelBridge), off(kBridge)},
       .start = {kBigTruckStart}},
      /* 25 */ {.theme = F, .player = kNone, .switches = {off(kBridge)}, .view = kOff, .road_works = true},
      /* 26 */
      {.theme = S,
       .player = kNone,
       .switches = {on(kPillars), off(kBridge)},
       .view = kOff,
       .road_works = true},
      /* 27 */
      {.theme = F,
       .player = kBigTruck,
       .switches = {on(kBridgeFence), off(kBridge)},
       .start = {kBigTruckStart},
       .road_works = true},
      /* 28 */
      {.theme = S,
       .player = kBigTruck,
       .switches = {on(kBridgeFence), off(kBridge)},
       .camera_distance = 20,
       .start = {kBigTruckStart},
       .road_works = true},
      /* 29 */ {.theme = D, .player = kSmallTruck, .start = {kSmallTruckStart}},
      /* 30 */
      {.theme = S,
       .player = kSmallTruck,
       .orbit_target = false,
       .switches = {{Kind::VehicleController, kSmallTruck, 0, false},
                    {Kind::VehicleSounds, kSmallTruck, 0, false}},
       .view = kOff,
       .start = {kSmallTruckStart}},
      /* 31 */
      {.theme = S, .player = kExcavator, .switches = {on(kDrill), off(kHandler)}, .start = {kExcavatorStart}},
      /* 32 */ {.theme = F, .player = kLoader, .start = {kLoaderStart}, .road_works = true},
      /* 33 */ {.theme = F, .player = kTruck, .start = {kTruckStart}},
      /* 34 */ {.theme = D, .player = kTruck, .start = {kTruckStart}},
      /* 35 */ {.theme = F, .player = kTruck, .start = {kTruckStart}},
      /* 36 */ {.theme = F, .player = kTruck, .switches = {on(kCementCube)}, .start = {kTruckStart}},
      /* 37 */
      {.theme = F,
       .player = kTruck,
       .switches = {cement_cube_on(0), cement_cube_on(1), cement_cube_on(2), cement_cube_on(3)},
       .max_speed = 20,
       .engine_torque = 2000,
       .start = {kTruckStart}},
      /* 38 */
      {.theme = F, .player = kLoader, .not_driven = {kTruck}, .max_speed = 10, .start = {kLoaderStart}},
      /* 39 */ {.theme = F, .player = kTruck, .switches = {on(kDirtSnow)}, .start = {kTruckStart}},
      /* 40 */ {.theme = F, .player = kBigTruck, .switches = {on(kDirtSnow)}, .start = {kBigTruckStart}},
      /* 41 */
      {.theme = F, .player = kBigTruck, .switches = {on(kPipes), on(kDirtSnow)}, .start = {kBigTruckStart}},
      /* 42 */ {.theme = F, .player = kBigTruck, .view = kOff, .start = {kBigTruckStart}},
      /* 43 */ {.theme = F, .player = kExcavator, .start = {kExcavatorStart}},
      /* 44 */ {.theme = F, .player = kTruck, .view = kOff, .start = {kTruckStart}},
      /* 45 */ {.theme = F, .player = kTruck, .start = {kTruckStart}},
      /* 46 */ {.theme = F, .player = kTruck, .view = kOff, .start = {kTruckStart}},
      /* 47 */ {.theme = F, .player = kRoadRoller, .view = kCameraOn, .start = {kRoadRollerStart}},
      /* 48 */
      {.theme = F,
       .player = kWaterTank,
       .max_speed = 20,
       .engine_torque = 2000,
       .view = kCameraOn,
       .start = {kWaterTankStart}},
      /* 49 */
      {.theme = F,
       .player = kRoadRoller,
       .max_speed = 20,
       .engine_torque = 2000,
       .view = kCameraOn,
       .start = {kRoadRollerStart}},
      /* 50 */
      {.theme = F,
       .player = kWaterTank,
       .max_speed = 20,
       .engine_torque = 2000,
       .view = kCameraOn,
       .start = {kWaterTankStart}},
      /* 51 */
      {.theme = F,
       .player = kRoadRoller,
       .max_speed = 20,
       .engine_torque = 2000,
       .view = kCameraOn,
       .start = {kRoadRollerStart}},
  };
}

// The order must match the enumerators of Theme, because theme_row uses the enum value as the
// index. Forest and desert share one plane material, so a change to Plan_NewChange_Mat shows in
// both.
const ThemeRow kThemes[] = {
    /* snow */ {{&CM::Old_Road_mat, "Old_Road_mat"},
                {&CM::Old_Ground_mat, "Old_Ground_mat"},
                {&CM::Wall_Snow_Mat, "Wall_Snow_Mat"},
                {&CM::Plan_Old_Mat, "Plan_Old_Mat"},
                {&CM::Snow_SkyBox, "Snow_SkyBox"}},
    /* forest */
    {{&CM::New_Road_Mats, "New_Road_Mats"},
     {&CM::New_Ground_Mats, "New_Ground_Mats"},
     {&CM::Wall_Grass_Mat, "Wall_Grass_Mat"},
     {&CM::Plan_NewChange_Mat, "Plan_NewChange_Mat"},
     {&CM::Forest_SkyBox, "Forest_SkyBox"}},
    /* desert */
    {{&CM::Desert_Road_Mat, "Desert_Road_Mat"},
     {&CM::Desert_Ground_Mat, "Desert_Ground_Mat"},
     {&CM::Wall_Deseret_Mat, "Wall_Deseret_Mat"},
     {&CM::Plan_NewChange_Mat, "Plan_NewChange_Mat"},
     {&CM::Desert_SkyBox, "Desert_SkyBox"}},
};

}  // namespace

const std::vector<LevelSetupRow>& level_setup_rows() {
  // Built on the first call and kept until the program ends. The vector is const and never grows,
  // so pointers to its rows stay valid.
  static const std::vector<LevelSetupRow> rows = build_rows();
  return rows;
}

const LevelSetupRow* level_setup_row(int content_index) {
  const auto& rows = level_setup_rows();
  // The second test keeps the access inside the table even if the level count and the number of
  // rows come to differ. With the 52 rows above, 51 gives the last row and 52 gives null. A
  // negative index would fail here too, as the cast turns it into a huge number.
  if (!is_level_index(content_index) || static_cast<std::size_t>(content_index) >= rows.size())
    return nullptr;
  return &rows[static_cast<std::size_t>(content_index)];
}

// There is no range check, so the value has to be one of the three enumerators: Desert is 2 and
// gives the third entry.
const ThemeRow& theme_row(Theme theme) { return kThemes[static_cast<int>(theme)]; }

}  // namespace sitework::game
