#include "host/inspect_extras.hpp"

#include "platform/ui/screen_view.hpp"

namespace sitework::host {

void print_inspect_extras(core::Engine& engine, std::ostream& out) {
  const ui::ScreenView view = ui::view_screen(engine);
  if (view.panels.empty() && view.texts.empty() && view.buttons.empty() && view.overlay_labels.empty())
    return;
  out << "-- on the screen --\n";
  for (const std::string& panel : view.panels) out << "panel  " << panel << "\n";
  for (const ui::TextView& text : view.texts) out << "text   " << text.path << ": \"" << text.text << "\"\n";
  for (const ui::ButtonView& button : view.buttons)
    out << "button " << button.path << " [" << button.label << "]\n";
  for (const std::string& label : view.overlay_labels) out << "label  " << label << "\n";
}

}  // namespace sitework::host
