#include "economy/amount.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "economy/helper.h"

namespace convoy {
namespace {

constexpr int kMaxUnit = Helper::MaxUnit;
constexpr double kLimit = Helper::CompactLimit;
static_assert(kMaxUnit <= 102, "1000^MaxUnit and its inverse must stay normal doubles");

// 1000^k and 1000^-k for k in [0, MaxUnit]: a lookup instead of std::pow on every addition. Up to 1000^7
// both are correctly rounded (1000^k is exact there). Further out the last bit may be off, but pairs that
// many units apart differ by more than a double's precision, so it never shows in a sum.
struct Thousands {
    std::array<double, kMaxUnit + 1> up{};
    std::array<double, kMaxUnit + 1> down{};
};

constexpr Thousands kThousands = [] {
    Thousands t;
    t.up[0] = 1.0;
    t.down[0] = 1.0;
    for (std::size_t k = 1; k < t.up.size(); ++k) {
        t.up[k] = t.up[k - 1] * 1000.0;
        t.down[k] = 1.0 / t.up[k];
    }
    return t;
}();
static_assert(kThousands.down[1] == 0.001 && kThousands.down[2] == 1e-6 && kThousands.up[7] == 1e21);

// 1000^steps for |steps| <= MaxUnit, the widest gap between two units in range.
double PowerOfThousand(int steps) { return steps >= 0 ? kThousands.up[steps] : kThousands.down[-steps]; }

// value × 1000^steps for any step count. A non-zero value leaves the range of a double within three
// chunks, so the loops stop after a few turns.
double ScaleByThousands(double value, long long steps) {
    while (steps > kMaxUnit && std::isfinite(value) && value != 0.0) {
        value *= kThousands.up[kMaxUnit];
        steps -= kMaxUnit;
    }
    while (steps < -kMaxUnit && value != 0.0) {
        value *= kThousands.down[kMaxUnit];
        steps += kMaxUnit;
    }
    if (steps > kMaxUnit || steps < -kMaxUnit) return value;
    return value * PowerOfThousand(static_cast<int>(steps));
}

// The rare pairs out of range: huge or negative units, NaN, infinity.
[[gnu::noinline]] Amount FoldIntoRange(double value, long long unit) {
    if (std::isnan(value)) value = 0.0;
    if (unit < 0) {
        value = ScaleByThousands(value, unit);
        unit = 0;
    } else if (unit > kMaxUnit) {
        value = ScaleByThousands(value, unit - kMaxUnit);
        unit = kMaxUnit;
    }
    if (std::isinf(value)) return {std::copysign(kLimit, value), kMaxUnit};
    return {value, static_cast<int>(unit)};
}

// Brings any pair (the unit computed wide) into range with the same magnitude where a double can hold it.
inline Amount InRange(double value, long long unit) {
    if (unit >= 0 && unit <= kMaxUnit && std::isfinite(value)) return {value, static_cast<int>(unit)};
    return FoldIntoRange(value, unit);
}

// Compact form of an in-range pair, or of a finite sum of two that overflowed.
[[gnu::noinline]] Amount CompactLarge(Amount a) {
    if (std::isinf(a.value)) return {std::copysign(kLimit, a.value), kMaxUnit};
    while (a.value > kLimit && a.unit < kMaxUnit) {
        a.value /= 1000.0;
        ++a.unit;
    }
    if (a.value > kLimit) a.value = kLimit;  // the largest amount there is
    return a;
}

inline Amount CompactFit(Amount a) {
    if (a.value <= kLimit && a.value >= std::numeric_limits<double>::lowest()) return a;
    return CompactLarge(a);
}

Amount Expand(Amount a) {
    while (a.value < kLimit && a.unit != 0) {
        a.value *= 1000.0;
        --a.unit;
    }
    return a;
}

Amount CompactOf(double value, long long unit) { return CompactFit(InRange(value, unit)); }
Amount ExpandedOf(double value, long long unit) { return Expand(InRange(value, unit)); }

// target + addend at the larger of the two units, compact form. Both pairs are in range. The pair at the
// larger unit is scaled by exactly 1, so this is the usual "scale the smaller one down" without a branch.
Amount Sum(Amount target, Amount addend) {
    const int unit = std::max(target.unit, addend.unit);
    const double value = target.value * kThousands.down[unit - target.unit] +
                         addend.value * kThousands.down[unit - addend.unit];
    return CompactFit({value, unit});
}

void Store(Amount a, double& value, int& unit) {
    value = a.value;
    unit = a.unit;
}

}  // namespace

void Helper::AddValue(double& value, int& unit, double valueAdd, int unitAdd) {
    Store(Sum(InRange(value, unit), InRange(valueAdd, unitAdd)), value, unit);
}

void Helper::AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times) {
    AddValue(value, unit, valueAdd * times, unitAdd);
}

void Helper::MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut,
                        int& unitOut) {
    Amount rest = InRange(value, unit);
    const Amount taken = InRange(valueMinus, unitMinus);
    // Subtract by magnitude at the minuend's unit, so a balance in expanded form (a low unit, a big value)
    // still pays for a price written with a higher unit.
    const int gap = rest.unit - taken.unit;
    if (gap <= IgnoredUnitGap) rest.value -= taken.value * PowerOfThousand(-gap);
    if (rest.value < 0.0) rest = {};
    Store(ExpandedOf(rest.value, rest.unit), valueOut, unitOut);
}

void Helper::AddPercents(double& value, int& unit, double percents, int percent_unit) {
    const Amount increment = InRange(value * percents / 100.0, static_cast<long long>(unit) + percent_unit);
    Store(Sum(InRange(value, unit), increment), value, unit);
}

int Helper::FixUnit(double& value, int& unit) {
    Store(CompactOf(value, unit), value, unit);
    return unit;
}

double Helper::FixNumber(double& value, int& unit) {
    Store(ExpandedOf(value, unit), value, unit);
    return value;
}

bool Helper::IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
    const Amount a = InRange(valueBigger, unitBigger);
    const Amount b = InRange(valueSmaller, unitSmaller);
    // Bring the higher unit down to the lower one: multiplying by 1000^k is exact for the whole numbers
    // prices are made of, so (5000, 1) and (5, 2) compare equal. An overflow to infinity still orders right.
    if (a.unit >= b.unit) return a.value * PowerOfThousand(a.unit - b.unit) < b.value;
    return a.value < b.value * PowerOfThousand(b.unit - a.unit);
}

bool Helper::IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
    return !IsSmaller(valueBigger, unitBigger, valueSmaller, unitSmaller);
}

void Helper::GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut,
                           int& unitOut) {
    Store(ExpandedOf(coins / valueIn, static_cast<long long>(unit) - unitIn), valueOut, unitOut);
}

void Helper::GetCashWithTime(double& coins, int& unit, double coins_earn, int unit_earn, double time) {
    Store(CompactOf(coins_earn * time, unit_earn), coins, unit);
}

void Helper::GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange,
                                  double coinExchange, int coinExchangeUnit) {
    Store(CompactOf(exchange * coinExchange, static_cast<long long>(unitExchange) + coinExchangeUnit), coins,
          unit);
}

Amount Add(Amount target, Amount addend) {
    Helper::AddValue(target.value, target.unit, addend.value, addend.unit);
    return target;
}

Amount Minus(Amount minuend, Amount subtrahend) {
    Amount out;
    Helper::MinusValue(minuend.value, minuend.unit, subtrahend.value, subtrahend.unit, out.value, out.unit);
    return out;
}

Amount Times(Amount amount, double factor) { return CompactOf(amount.value * factor, amount.unit); }
Amount Quotient(Amount dividend, Amount divisor) {
    Amount out;
    Helper::GetTimesValue(dividend.value, dividend.unit, divisor.value, divisor.unit, out.value, out.unit);
    return out;
}

Amount WithPercents(Amount amount, Amount percents) {
    Helper::AddPercents(amount.value, amount.unit, percents.value, percents.unit);
    return amount;
}

Amount Compact(Amount amount) { return CompactOf(amount.value, amount.unit); }
Amount Expanded(Amount amount) { return ExpandedOf(amount.value, amount.unit); }

bool IsLess(Amount a, Amount b) { return Helper::IsSmaller(a.value, a.unit, b.value, b.unit); }

Amount BalanceForm(Amount amount) { return Compact(Expanded(amount)); }

Amount RateForm(Amount amount) {
    Amount shown = BalanceForm(amount);
    while (shown.value >= 1000.0 && shown.unit < kMaxUnit) {
        shown.value /= 1000.0;
        ++shown.unit;
    }
    return shown;
}

}  // namespace convoy
