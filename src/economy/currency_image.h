#pragma once

#include <filesystem>
#include <string>

#include "core/currency_enums.h"
#include "economy/picture_list.h"

namespace convoy {

// Currency pictures (rows of CurrencyId and Icon).
class CurrencyImage : public PictureList<CurrencyId> {
  public:
    static constexpr const char* FileName = "currency_icons.json";

    using PictureList::PictureList;

    // Every currency exactly once, named by its key text ("Cash").
    static CurrencyImage Load(const std::filesystem::path& file);

    // The picture of the first row of that currency; none when not listed.
    const std::string* GetIconCurrency(CurrencyId id) const { return GetIcon(id); }
};

}  // namespace convoy
