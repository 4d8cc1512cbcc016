#pragma once

#include <ostream>

#include "platform/core/engine.hpp"

namespace sitework::host {

// What a person would see on the screen: texts, panels, the buttons they could press.
void print_inspect_extras(core::Engine& engine, std::ostream& out);

}  // namespace sitework::host
