/*
 * Builds store addresses from the device settings, which are read at each call, so a changed
 * scheme or identifier shows in the next link.
 */
#include "flow/store_links.hpp"

#include "platform/app/application.hpp"
#include "platform/core/format.hpp"

namespace sitework::game {

std::string game_store_page() {
  const app::DeviceSettings& device = app::application().settings();
  return core::format("{0}://details?id={1}", device.store_scheme, device.identifier);
}

std::string developer_store_page() {
  const app::DeviceSettings& device = app::application().settings();
  return core::format("{0}://dev?id={1}", device.store_scheme, device.developer_id);
}

}  // namespace sitework::game
