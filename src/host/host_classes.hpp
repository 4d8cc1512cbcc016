#pragma once

namespace sitework::host {

// The classes content may name that belong to the host rather than the game: the demo content's
// timer and the autopilot's plan of a level. Whoever loads the shipped scenes registers them after
// the game's classes.
void register_host_classes();

}  // namespace sitework::host
