#pragma once

#include <string>
#include <string_view>

#include "core/amount.h"
#include "economy/text_builder.h"

namespace convoy {

class Unit;

// The text forms of amounts: "1234K", "$12.5M". The application manager owns one and forwards to it; it
// keeps the last coin and coca balance texts so the HUD reformats only when the whole part or unit moves.
// Main thread only: the buffer is shared between calls.
class AmountText {
  public:
    // `units` must outlive this object.
    explicit AmountText(const Unit& units);

    std::string AppendFromUnit(int value, int unit);
    std::string AppendFromUnit(double value, int unit);
    std::string AppendFromUnit(double value, int unit, int decimal_number);
    std::string AppendFromCashUnit(double value, int unit);
    std::string AppendFromCashUnit(double value, int unit, int decimal_number);

    // A rate (income per second) as cash text in its shown form (RateForm) with two decimals: "$3.07K",
    // however the sum was made.
    std::string AppendFromCashRate(Amount rate);

    // The coin balance as cash text, and the coca balance as plain text, each in its shown form
    // (BalanceForm), so a payment never turns "$5000M" into "$5000000K"; both start as "0".
    const std::string& GetPlayerCoinsText(double value, int unit);
    const std::string& GetPlayerCocaText(double value, int unit);

  private:
    struct CachedText {
        std::string text = "0";
        double value = 0.0;
        int unit = 0;
    };

    // prefix, the number, then the unit's suffix (none for unit 0).
    std::string Format(std::string_view prefix, double value, int unit, int decimal_number);
    std::string Finish(int unit);
    const std::string& Kept(CachedText& kept, std::string_view prefix, double value, int unit);

    const Unit* units_;
    TextBuilder text_;
    CachedText coins_;
    CachedText coca_;
};

}  // namespace convoy
