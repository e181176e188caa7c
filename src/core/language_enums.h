#pragma once

#include <array>
#include <string_view>

namespace convoy {

// The languages the game itself knows by name, each shipped as a file under data/lang/. Other languages may
// still ship as files; they are reached by code and count as English wherever an id is needed.
class LanguageEnums {
  public:
    LanguageEnums() = delete;

    enum class LanguageId : int { English = 0, German = 1 };

    // Index = LanguageId.
    static constexpr std::array<std::string_view, 2> LanguageKey{"en", "de"};

    // The code of the id; the first code, with a log line, for an id outside the table.
    static std::string_view GetLanguageKey(LanguageId id);
    // The id of the first code equal to language_code (exact comparison), English when none is.
    static LanguageId GetLanguageId(std::string_view language_code);
    // The desktop's language when the game knows it, else English.
    static std::string_view GetLanguageDevice();
    static std::string_view GetLanguageSupportDefault();
};

using LanguageId = LanguageEnums::LanguageId;

}  // namespace convoy
