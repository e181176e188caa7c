/*
 * Turns amounts into display text by writing prefix, number and unit suffix into one shared buffer
 * and returning the result. The one-shot forms go through Format or straight to Finish. The two
 * balance texts go through Kept, which rebuilds a string only when what is shown would change.
 */
#include "economy/amount_text.h"

#include <cmath>

#include "economy/amount.h"
#include "economy/unit.h"

namespace convoy {
namespace {

constexpr int kIntegerForm = 0;
constexpr int kRateDecimals = 2;
constexpr std::string_view kCash = "$";
constexpr std::string_view kPlain;

}  // namespace

AmountText::AmountText(const Unit& units) : units_(&units) {}

// Unit 0 has no suffix, so the suffix table starts at unit 1: unit 1 reads index 0, unit 2 reads
// index 1.
std::string AmountText::Finish(int unit) {
    if (unit > 0) text_.Append(units_->GetExtensionWithIndex(unit - 1));
    return text_.ToString();
}

std::string AmountText::Format(std::string_view prefix, double value, int unit, int decimal_number) {
    text_.Clear();
    text_.Append(prefix);
    text_.AppendDecimal(value, decimal_number);
    return Finish(unit);
}

std::string AmountText::AppendFromUnit(int value, int unit) {
    text_.Clear();
    text_.AppendInteger(value);
    return Finish(unit);
}

std::string AmountText::AppendFromUnit(double value, int unit) {
    return Format(kPlain, value, unit, kIntegerForm);
}

std::string AmountText::AppendFromUnit(double value, int unit, int decimal_number) {
    return Format(kPlain, value, unit, decimal_number);
}

std::string AmountText::AppendFromCashUnit(double value, int unit) {
    return Format(kCash, value, unit, kIntegerForm);
}

std::string AmountText::AppendFromCashUnit(double value, int unit, int decimal_number) {
    return Format(kCash, value, unit, decimal_number);
}

std::string AmountText::AppendFromCashRate(Amount rate) {
    const Amount shown = RateForm(rate);
    return Format(kCash, shown.value, shown.unit, kRateDecimals);
}

// Converts to the balance form before comparing, so a changed form of the same magnitude does not
// cause a rebuild. Going from 1234.2 to 1234.9 in one unit keeps the text; reaching 1235 replaces
// it. The returned reference shows the new text after a later rebuild.
const std::string& AmountText::Kept(CachedText& kept, std::string_view prefix, double value, int unit) {
    const Amount shown = BalanceForm({value, unit});
    value = shown.value;
    unit = shown.unit;
    // The balance text is redrawn every frame; rebuild it only when the unit or the whole part moves.
    if (unit != kept.unit || std::trunc(value) != std::trunc(kept.value)) {
        kept = {Format(prefix, value, unit, kIntegerForm), value, unit};
    }
    return kept.text;
}

const std::string& AmountText::GetPlayerCoinsText(double value, int unit) {
    return Kept(coins_, kCash, value, unit);
}

const std::string& AmountText::GetPlayerCocaText(double value, int unit) {
    return Kept(coca_, kPlain, value, unit);
}

}  // namespace convoy
