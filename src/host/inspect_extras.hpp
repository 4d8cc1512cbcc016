#pragma once

#include <ostream>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"

namespace sitework::host {

// "(x, y, z)", as inspect prints positions, angles and scales.
std::string vector_text(const core::Vec3& v);

// What a component holds at run time beyond its editor fields (a wheel's turn rate, the pedals
// the controls read, a material's texture offsets), as "name=value" pairs; empty for the others.
std::string live_state(const core::Component& component);

// The tweens running now, each with its target and how far it has come.
void print_tweens(core::Engine& engine, std::ostream& out);

// What a person would see on the screen: texts, panels, the buttons they could press.
void print_inspect_extras(core::Engine& engine, std::ostream& out);

}  // namespace sitework::host
