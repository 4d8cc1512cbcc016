/*
 * Stores gameid under one fixed key at each creation, so the component created last decides the
 * value kept.
 */
#include "ads/game_id.hpp"

#include "platform/core/log.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

void GameId::bind(core::ClassBuilder<GameId>& c) { c.field("gameid", &GameId::gameid); }

void GameId::on_create() {
  core::log_info(gameid);
  storage::Prefs::set_string(GameIdKey, gameid);
}

}  // namespace sitework::game
