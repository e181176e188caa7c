/*
 * Loads the balloon's prizes and draws one by weight; the amount and picture are then looked up by
 * the kind drawn. If a kind has several rows, their weights all count in the draw, but amount and
 * picture come from the first of them.
 */
#include "features/bonus_data.h"

#include <limits>
#include <string>

#include "core/data_table.h"
#include "features/wheel_lucky_data.h"

namespace convoy {

BonusData BonusData::Load(const std::filesystem::path& file) {
    std::vector<BonusProperty> rows;
    // Wider than an int so that the sum can pass the int limit and be caught after each row
    // instead of overflowing.
    std::int64_t total = 0;
    ReadDataTable(file, [&](const DataEntry& entry) {
        BonusProperty row;
        row.BonusId = static_cast<BonusId>(entry.Choice("BonusId", BonusEnums::BonusString));
        // A prize that pays nothing would be offered for a video and then leave the player with nothing.
        if (!BonusEnums::Pays(row.BonusId))
            entry.Fail("\"BonusId\" " +
                       std::string(BonusEnums::BonusString[static_cast<std::size_t>(row.BonusId)]) +
                       " pays nothing: the balloon offers FreeDiamonds, FreeCash or X5Cash");
        row.quantity = entry.IntAtLeast("quantity", 1);
        row.Icon = entry.NonEmptyText("Icon");
        row.Percents = entry.IntAtLeast("Percents", 0);
        total += row.Percents;
        if (total > std::numeric_limits<int>::max())
            entry.Fail("the \"Percents\" weights add up past an int");
        rows.push_back(std::move(row));
    });
    // Weights cannot be negative, so a total of 0 means that they are all 0 or that there are no
    // rows.
    if (total == 0) FailDataTable(file, "every \"Percents\" weight is 0: the balloon could draw nothing");
    return BonusData(std::move(rows));
}

BonusId BonusData::GetRandomBonus(platform::Random& dice) const {
    if (_BonusProperties.empty()) return BonusId::None;
    std::vector<std::int32_t> weights;
    weights.reserve(_BonusProperties.size());
    // Keeps the row order, because the drawn position is used as a row index. With weights 1 and 3
    // the second row comes up three times in four.
    for (const BonusProperty& row : _BonusProperties) weights.push_back(row.Percents);
    return _BonusProperties[static_cast<std::size_t>(DrawWeighted(weights, dice))].BonusId;
}

int BonusData::GetQuantity(BonusId id, platform::Random& dice) const {
    if (_BonusProperties.empty()) return 0;
    for (const BonusProperty& row : _BonusProperties) {
        if (row.BonusId == id) return row.quantity;
    }
    // The dice are used only when no row has the kind, so an ordinary lookup leaves the random
    // sequence where it was.
    const int any = dice.range(0, static_cast<int>(_BonusProperties.size()));
    return _BonusProperties[static_cast<std::size_t>(any)].quantity;
}

// The pointer leads into this table's own row, so it must not be kept longer than the table.
const std::string* BonusData::GetIcon(BonusId id) const {
    for (const BonusProperty& row : _BonusProperties) {
        if (row.BonusId == id) return &row.Icon;
    }
    return nullptr;
}

}  // namespace convoy
