#pragma once

namespace sitework::input {

// Registers the input classes content can name; safe to call more than once. Input has no
// components today: this keeps the area's registration in line with the others.
void register_input_classes();

}  // namespace sitework::input
