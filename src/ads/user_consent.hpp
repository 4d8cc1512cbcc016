#pragma once

namespace sitework::game {

// Whether the player has agreed to the game's advertising: the answer the first scene's consent
// panel stored ("ConsentAd" not 0). Until the player has answered, consent counts as not given.
bool user_consent_given();

}  // namespace sitework::game
