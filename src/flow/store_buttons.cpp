/*
 * Opens store and web pages from menu buttons. Each handler tests the network at the moment of the
 * press and does nothing when it is unreachable; the methods are bound by name so that scene
 * buttons can call them.
 */
#include "flow/store_buttons.hpp"

#include "ads/remote_configuration_setting.hpp"
#include "ads/remote_keys.hpp"
#include "flow/store_links.hpp"
#include "platform/app/application.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

void shop::bind(core::ClassBuilder<shop>& c) {
  c.method("Rateus", &shop::Rateus).method("moregames", &shop::moregames);
}

void shop::Rateus() {
  if (app::application().internet_reachable()) app::application().open_url(game_store_page());
}

// Only an https or store address is opened; a configured link of any other kind leaves the one the
// game ships with.
void shop::moregames() {
  const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get();
  // Without a remote configuration object nothing opens, not even the built-in link, which only
  // replaces an unusable configured one.
  if (!app::application().internet_reachable() || !remote) return;
  app::application().open_url(usable_link(remote->moreGames) ? remote->moreGames
                                                             : RemoteSwitches::kBuiltInMoreGames);
}

void Cross_Promotion::bind(core::ClassBuilder<Cross_Promotion>& c) {
  c.method("Button_Pressed", &Cross_Promotion::Button_Pressed);
}

void Cross_Promotion::on_create() { game_object().set_active(true); }

// The early return comes before the hiding, so a press without network leaves the button there to
// be tried again.
void Cross_Promotion::Button_Pressed() {
  if (!app::application().internet_reachable()) return;
  app::application().open_url(developer_store_page());
  game_object().set_active(false);
}

}  // namespace sitework::game
