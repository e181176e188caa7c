#include "economy/level_data.h"

#include <algorithm>
#include <string>

#include "core/data_table.h"
#include "economy/level_sequence.h"

namespace convoy {
namespace {

// Experience stays far from the int's end however many stars land, and no board has more cells.
constexpr int kMostLevelUpExp = 1'000'000'000;
constexpr int kMostBoardCells = 100;

}  // namespace

LevelData LevelData::Load(const std::filesystem::path& file) {
    std::vector<LevelProperty> rows;
    LevelSequence levels("Level", 1, LevelSequence::Open);
    ReadDataTable(file, [&](const DataEntry& entry) {
        LevelProperty row;
        row.Level = levels.Next(entry);
        row.LevelUpExp = entry.IntWithin("LevelUpExp", 0, kMostLevelUpExp);
        const int fewest = rows.empty() ? MinMaxItem : std::max(MinMaxItem, rows.back().MaxItem);
        row.MaxItem = entry.IntWithin("MaxItem", fewest, kMostBoardCells);
        // Zero experience to leave a level would level the player up on every merge; only the top level,
        // which is never left, may have it.
        if (!rows.empty() && rows.back().LevelUpExp == 0) {
            entry.Fail("\"LevelUpExp\" of level " + std::to_string(rows.back().Level) +
                       " must be > 0 when a higher level follows, got 0");
        }
        rows.push_back(row);
    });
    return LevelData(std::move(rows));
}

const LevelData::LevelProperty* LevelData::Find(int level) const {
    for (const LevelProperty& row : rows_) {
        if (row.Level == level) return &row;
    }
    return nullptr;
}

int LevelData::GetMaxItemWithLevel(int level) const {
    if (const LevelProperty* row = Find(level)) return row->MaxItem;
    return rows_.empty() ? 0 : rows_.back().MaxItem;
}

int LevelData::GetExpWithLevel(int level) const {
    const LevelProperty* row = Find(level);
    return row != nullptr ? row->LevelUpExp : -1;
}

int LevelData::GetMaxLevel() const {
    int highest = 0;
    for (const LevelProperty& row : rows_) highest = std::max(highest, row.Level);
    return highest;
}

}  // namespace convoy
