/*
 * Leaves registration empty: calling it any number of times changes nothing.
 */
#include "platform/input/input_classes.hpp"

namespace sitework::input {

void register_input_classes() {}

}  // namespace sitework::input
