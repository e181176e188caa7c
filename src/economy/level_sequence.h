#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "core/data_table.h"

namespace convoy {

// Checks that a table's rows list their levels first, first + 1, ... in order, each once, and within
// [first, last], so a duplicate, a gap or a level out of range is reported with the file and the field.
// Lookups take the first or last row as their fallbacks, so the order is part of the table.
class LevelSequence {
  public:
    // A `last` for tables that may grow as far as their editors like.
    static constexpr int Open = std::numeric_limits<int>::max();

    LevelSequence(std::string_view field, int first, int last);

    // Reads the entry's level field and checks it is the next one; returns it.
    int Next(const DataEntry& entry);
    // After the last row: every level up to `last` must have been listed (nothing to check when Open).
    void ExpectComplete(const std::filesystem::path& file) const;
    // The last level listed (first - 1 before any).
    int Last() const { return previous_; }

  private:
    std::string field_;
    int first_;
    int last_;
    int previous_;
};

}  // namespace convoy
