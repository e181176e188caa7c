#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language_enums.h"

namespace convoy {

// The flag picture of each language for the language picker.
class LanguageIcon {
  public:
    struct LanguageProperty {
        LanguageId Id = LanguageId::English;
        std::string Icon;  // picture name
    };

    // NOLINTNEXTLINE(bugprone-reserved-identifier): the asset's own field name
    std::vector<LanguageProperty> _LanguageProperties;

    // The picture of the first record of the id, or none (nullptr).
    const std::string* GetIcon(LanguageId id) const;
};

}  // namespace convoy
