#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::game {

// Writes the game's identifier, an editor value, to the log and to the store when it is created.
class GameId : public core::Component {
 public:
  // Stored at each start; nothing reads it.
  static constexpr const char* GameIdKey = "GameId";

  std::string gameid;

  static void bind(core::ClassBuilder<GameId>& c);
  void on_create() override;
};

}  // namespace sitework::game
