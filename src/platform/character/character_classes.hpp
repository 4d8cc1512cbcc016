#pragma once

namespace sitework::character {

// Registers the character package's classes content can name; safe to call more than once.
void register_character_classes();

}  // namespace sitework::character
