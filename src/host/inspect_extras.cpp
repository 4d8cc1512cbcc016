#include "host/inspect_extras.hpp"

namespace sitework::host {

void print_inspect_extras(core::Engine&, std::ostream&) {}

}  // namespace sitework::host
