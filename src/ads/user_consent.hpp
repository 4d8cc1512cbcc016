#pragma once

namespace sitework::game {

// The saved preference under which the consent panel keeps the answer: 1 agreed, 0 withdrawn.
inline constexpr const char* kConsentKey = "ConsentAd";

// Whether the player has agreed to the game's advertising: the answer the first scene's consent
// panel stored ("ConsentAd" not 0). Until the player has answered, consent counts as not given.
bool user_consent_given();

}  // namespace sitework::game
