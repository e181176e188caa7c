#pragma once

#include <string>

namespace convoy {

// The language the player picked, stored with the player's data: the string table starts in it and
// writes it when the player changes language.
struct LanguageChoice {
    static inline std::string Code = "en";
    static void Save();
};

}  // namespace convoy
