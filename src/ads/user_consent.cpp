/*
 * Reads the stored consent answer from the preferences on each call.
 */
#include "ads/user_consent.hpp"

#include "platform/storage/prefs.hpp"

namespace sitework::game {

bool user_consent_given() { return storage::Prefs::get_int(kConsentKey, 0) != 0; }

}  // namespace sitework::game
