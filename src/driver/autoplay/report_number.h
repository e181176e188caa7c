#pragma once

#include <string>

namespace convoy::driver::autoplay {

// Seconds to the hundredth, as a report shows time.
std::string SecondsText(double seconds);
// A balance or a rate: six significant digits, exponent form past a million.
std::string QuantityText(double value);
// A drawing coordinate to the tenth.
std::string CoordinateText(double value);

}  // namespace convoy::driver::autoplay
