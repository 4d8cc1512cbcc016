#pragma once

namespace sitework::ui {

// Registers the user-interface classes content can name (and the core and rendering classes they
// build on); safe to call more than once.
void register_ui_classes();

}  // namespace sitework::ui
