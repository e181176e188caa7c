/*
 * Cuts the first non-empty locale variable, in order of precedence, down to its lower-case
 * language part.
 */
#include "platform/system_language.h"

#include <array>
#include <cctype>
#include <string_view>

namespace convoy::platform {

std::string SystemLanguage(const EnvironmentLookup& environment) {
    constexpr std::array<std::string_view, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};
    for (std::string_view name : kNames) {
        const std::optional<std::string> locale = environment(name);
        if (!locale || locale->empty()) continue;
        // With no separator the whole value is kept.
        std::string language = locale->substr(0, locale->find_first_of("_.@"));
        for (char& letter : language)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // "C.UTF-8" has become "c" by now. It ends the search too: LC_ALL=C wins over a LANG of
        // "de_DE".
        if (language == "c" || language == "posix") return {};
        return language;
    }
    return {};
}

}  // namespace convoy::platform
