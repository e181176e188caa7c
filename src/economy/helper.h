#pragma once

#include <string>

#include "platform/clock.h"

namespace convoy {

// The static toolbox beside Amount: big-number arithmetic and comparisons on (value, unit) pairs
// (amount.cpp) and the duration and time-stamp texts (helper_time.cpp). Pairs are passed as two
// members side by side; in-out pairs are updated in place.
//
// Every operation first brings its pairs into range, so no loop runs away and no int overflows:
// NaN reads as 0, a negative unit is a fraction folded into unit 0, a unit above MaxUnit is folded
// down to it, and anything larger than 1,000,000 × 1000^MaxUnit (infinity included) saturates there.
class Helper {
  public:
    Helper() = delete;

    // The largest unit; 1,000,000 × 1000^MaxUnit is still a finite double.
    static constexpr int MaxUnit = 100;
    // Compact form keeps value at or below this; expanded form at or above it (unless unit is 0).
    static constexpr double CompactLimit = 1'000'000.0;
    // A subtrahend more units than this below the minuend is too small to dent it.
    static constexpr int IgnoredUnitGap = 5;

    // value/unit += valueAdd/unitAdd (× times), compact form.
    static void AddValue(double& value, int& unit, double valueAdd, int unitAdd);
    static void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times);
    // out = (value, unit) − (valueMinus, unitMinus), floored at (0, 0), expanded form. The out pair may be
    // the input pair.
    static void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut,
                           int& unitOut);
    // value/unit grows by `percents` per cent; percent_unit shifts the increment's unit. Compact form.
    static void AddPercents(double& value, int& unit, double percents, int percent_unit);

    // Compact form in place; returns the new unit.
    static int FixUnit(double& value, int& unit);
    // Expanded form in place; returns the new value.
    static double FixNumber(double& value, int& unit);

    // Magnitude comparisons, whatever form each pair is in. Affordability: pass the balance first and the
    // price second; IsSmaller then means "cannot pay", IsEqualOrSmaller "can pay".
    static bool IsSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);
    static bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);

    // out = (coins, unit) / (valueIn, unitIn), expanded form.
    static void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut,
                              int& unitOut);
    // out = (coins_earn, unit_earn) × time, compact form.
    static void GetCashWithTime(double& coins, int& unit, double coins_earn, int unit_earn, double time);
    // out = (exchange, unitExchange) × (coinExchange, coinExchangeUnit), compact form.
    static void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange,
                                     double coinExchange, int coinExchangeUnit);

    // "hh:mm:ss" from seconds; hours do not wrap at 24.
    static std::string ConvertToTime(double time);
    // "mm:ss" from whole seconds; minutes do not wrap at 60.
    static std::string ConvertToTime(int time);

    static platform::UtcTime GetUtcTime();
    // The current UTC time in the stored time-stamp form.
    static std::string GetUtcTimeString();
    static std::string GetUtcTimeStringNonHours();
    // The stored default of every time stamp: 1 January 2000.
    static std::string GetDefaultUTCTimeString();
};

}  // namespace convoy
