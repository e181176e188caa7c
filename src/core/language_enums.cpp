/*
 * Maps between language ids and codes through one table, where the position is the id; English is
 * the answer whenever a lookup fails.
 */
#include "core/language_enums.h"

#include <string>

#include "platform/log.h"
#include "platform/system_language.h"

namespace convoy {

std::string_view LanguageEnums::GetLanguageKey(LanguageId id) {
    const auto index = static_cast<std::size_t>(id);
    // The cast to an unsigned index turns a negative id such as -1 into a huge number, so one
    // comparison rejects both ends.
    if (index >= LanguageKey.size()) {
        platform::LogWarning("###LanguageEnums: no language code for id " +
                             std::to_string(static_cast<int>(id)));
        return LanguageKey.front();
    }
    return LanguageKey[index];
}

LanguageEnums::LanguageId LanguageEnums::GetLanguageId(std::string_view language_code) {
    for (std::size_t index = 0; index < LanguageKey.size(); ++index) {
        if (LanguageKey[index] == language_code) return static_cast<LanguageId>(index);
    }
    return LanguageId::English;
}

std::string_view LanguageEnums::GetLanguageDevice() {
    const std::string system = platform::SystemLanguage();
    for (std::string_view code : LanguageKey) {
        // Returns the table's code, not the local string, since a view of that would dangle.
        if (code == system) return code;
    }
    return GetLanguageKey(LanguageId::English);
}

std::string_view LanguageEnums::GetLanguageSupportDefault() { return GetLanguageKey(LanguageId::English); }

}  // namespace convoy
