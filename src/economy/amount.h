#pragma once

#include "core/amount.h"

namespace convoy {

// Amount-valued forms of Helper's pair operations, for code that holds amounts as one value.
Amount Add(Amount target, Amount addend);             // compact form
Amount Minus(Amount minuend, Amount subtrahend);      // expanded form, floored at zero
Amount Times(Amount amount, double factor);           // compact form
Amount Quotient(Amount dividend, Amount divisor);     // Helper::GetTimesValue, expanded form
Amount WithPercents(Amount amount, Amount percents);  // Helper::AddPercents, compact form
Amount Compact(Amount amount);                        // Helper::FixUnit
Amount Expanded(Amount amount);                       // Helper::FixNumber
bool IsLess(Amount a, Amount b);                      // by magnitude, whatever form each is in

// The forms an amount is shown in. Both depend on the magnitude alone, so a balance reads the same after a
// payment (which leaves the expanded form) as after income or a restart (compact form).
//
// A balance: the compact form of the magnitude, the lowest unit whose mantissa is at most 1,000,000
// ("$5000M", never "$5000000K"; every digit below a million).
Amount BalanceForm(Amount amount);
// A rate: the highest unit whose mantissa is at least 1 ("$3.07K/sec", whether the sum was made at unit 0
// or at unit 1).
Amount RateForm(Amount amount);

}  // namespace convoy
