/*
 * Turns the currency picture table into a CurrencyImage, matching rows by currency key text.
 */
#include "economy/currency_image.h"

namespace convoy {

CurrencyImage CurrencyImage::Load(const std::filesystem::path& file) {
    return CurrencyImage(ReadNamedPictures<CurrencyId>(file, "CurrencyId", CurrencyEnums::CurrencyString));
}

}  // namespace convoy
