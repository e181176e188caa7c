#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace convoy {

// The player level table: the experience that leaves each level and the usable board cells at it.
class LevelData {
  public:
    struct LevelProperty {
        int Level = 0;
        int LevelUpExp = 0;  // experience needed to leave this level
        int MaxItem = 0;     // usable board cells at this level
    };

    static constexpr const char* FileName = "levels.json";
    // The board never offers fewer cells than this.
    static constexpr int MinMaxItem = 4;

    LevelData() = default;
    explicit LevelData(std::vector<LevelProperty> rows) : rows_(std::move(rows)) {}

    // Levels 1 to the highest in order without gaps; LevelUpExp > 0 below the top level (the top level's
    // may be 0: nothing is left to earn there); MaxItem at least 4 and never decreasing.
    static LevelData Load(const std::filesystem::path& file);

    // MaxItem of that level; the last row's when the level is not listed (0 for an empty table).
    int GetMaxItemWithLevel(int level) const;
    // LevelUpExp of that level; -1 when the level is not listed.
    int GetExpWithLevel(int level) const;
    // The largest level listed; 0 for an empty table.
    int GetMaxLevel() const;
    const std::vector<LevelProperty>& Rows() const { return rows_; }

  private:
    const LevelProperty* Find(int level) const;

    std::vector<LevelProperty> rows_;
};

}  // namespace convoy
