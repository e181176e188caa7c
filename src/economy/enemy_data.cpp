/*
 * Loads and looks up the enemy tuning table. Load checks each row as it is read and then the table
 * as a whole, so a loaded group has one row for every variant of every listed kind. GetData
 * nevertheless falls back step by step, because a group can also be built directly from rows or
 * left empty.
 */
#include "economy/enemy_data.h"

#include <algorithm>
#include <string>

#include "core/data_table.h"
#include "economy/helper.h"

namespace convoy {
namespace {

// World units per second: a faster enemy crosses the screen in a frame.
constexpr float kMaxEnemySpeed = 100.0F;

}  // namespace

using EnemyId = EnemyEnums::EnemyId;

EnemyDataGroup EnemyDataGroup::Load(const std::filesystem::path& file) {
    std::vector<Row> rows;
    ReadDataTable(file, [&](const DataEntry& entry) {
        Row row;
        // Choice gives a position in KindKeys, which is cast straight to EnemyId, so the key order
        // must follow the enumeration.
        row.Data.EnemyId = static_cast<EnemyId>(entry.Choice("EnemyId", EnemyEnums::KindKeys()));
        const int count = EnemyEnums::VariantCount(row.Data.EnemyId);
        // The file counts variants from 1 and the code from 0: "Variant" 1 is stored as 0, and
        // error texts add the 1 back.
        row.Variant = entry.IntWithin("Variant", 1, count) - 1;
        const bool listed = std::ranges::any_of(rows, [&](const Row& other) {
            return other.Data.EnemyId == row.Data.EnemyId && other.Variant == row.Variant;
        });
        if (listed) {
            entry.Fail(std::string(EnemyEnums::GetKey(row.Data.EnemyId)) + " variant " +
                       std::to_string(row.Variant + 1) + " is listed twice");
        }
        row.Data.Hp = entry.FloatAbove("Hp", 0.0f, kTableMaxMantissa);
        row.Data.HpUnit = entry.IntWithin("HpUnit", 0, Helper::MaxUnit);
        row.Data.HpCoefficient = entry.FloatAbove("HpCoefficient", 0.0f, kTableMaxCoefficient);
        row.Data.GoldDrop = entry.FloatAtLeast("GoldDrop", 0.0f, kTableMaxMantissa);
        row.Data.GoldDropUnit = entry.IntWithin("GoldDropUnit", 0, Helper::MaxUnit);
        row.Data.GoldCoefficient = entry.FloatAbove("GoldCoefficient", 0.0f, kTableMaxCoefficient);
        row.Data.SpeedMoving = entry.FloatAbove("SpeedMoving", 0.0f, kMaxEnemySpeed);
        rows.push_back(row);
    });
    for (std::size_t k = 0; k < EnemyEnums::KindKeys().size(); ++k) {
        const auto kind = static_cast<EnemyId>(k);
        const int count = EnemyEnums::VariantCount(kind);
        // Numbers are already in range and unique here, so a matching count proves that no variant
        // is missing. A kind with 3 variants and only 2 rows fails.
        const auto listed =
            std::ranges::count_if(rows, [&](const Row& row) { return row.Data.EnemyId == kind; });
        if (listed != count) {
            FailDataTable(file, std::string(EnemyEnums::GetKey(kind)) + " must list its " +
                                    std::to_string(count) + " variants, lists " + std::to_string(listed));
        }
    }
    return EnemyDataGroup(std::move(rows));
}

EnemyData EnemyDataGroup::GetData(EnemyId kind, int variant) const {
    const Row* first_of_kind = nullptr;
    for (const Row& row : rows_) {
        if (row.Data.EnemyId != kind) continue;
        if (row.Variant == variant) return row.Data;
        // Remembers the lowest variant number, not the first row met: if a kind has rows for
        // variants 2 and 1 in that order, asking for 5 returns variant 1.
        if (first_of_kind == nullptr || row.Variant < first_of_kind->Variant) first_of_kind = &row;
    }
    if (first_of_kind != nullptr) return first_of_kind->Data;
    return rows_.empty() ? EnemyData{} : rows_.front().Data;
}

}  // namespace convoy
