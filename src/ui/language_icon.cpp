/*
 * Finds a language's picture name by a linear search through the records.
 */
#include "ui/language_icon.h"

#include <algorithm>

namespace convoy {

const std::string* LanguageIcon::GetIcon(LanguageId id) const {
    const auto found = std::find_if(_LanguageProperties.begin(), _LanguageProperties.end(),
                                    [id](const LanguageProperty& property) { return property.Id == id; });
    // The pointer leads into the vector, so changing _LanguageProperties can leave it dangling.
    return found == _LanguageProperties.end() ? nullptr : &found->Icon;
}

}  // namespace convoy
