#pragma once

namespace sitework::vehicle {

// Registers the vehicle package's classes content can name; safe to call more than once.
void register_vehicle_classes();

}  // namespace sitework::vehicle
