/*
 * Writes the current language code to the preferences under the player's language key.
 */
#include "core/language_choice.h"

#include "core/player_data_keys.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {

void LanguageChoice::Save() { platform::Prefs().setString(PlayerDataKeys::KeyLanguage, Code); }

}  // namespace convoy
