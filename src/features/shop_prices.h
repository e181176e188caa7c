#pragma once

#include <string>

#include "economy/amount.h"

namespace convoy {

// `base` less `discount` (a fraction, capped below one so nothing is ever free), grown by `coefficient`
// once for each of `times`, in compact form; a finite amount however large `times` is.
Amount GrownPrice(Amount base, double coefficient, int times, double discount = 0.0);

// The discount an equipment percentage gives, as the fraction a price actually loses.
double DiscountFromPercents(double percents);

// "-12.50%": how a discount banner reads.
std::string DiscountText(double discount);

}  // namespace convoy
