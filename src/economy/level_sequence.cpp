/*
 * Checks level numbers one row at a time while a table is being read. The only state is the last
 * level accepted, which starts at first - 1 so that the first row obeys the same rule as the later
 * ones.
 */
#include "economy/level_sequence.h"

namespace convoy {

LevelSequence::LevelSequence(std::string_view field, int first, int last)
    : field_(field), first_(first), last_(last), previous_(first - 1) {}

// After level 3, a 4 is accepted, a 3 or 2 fails as repeated or out of order, and a 5 fails for
// leaving out 4.
int LevelSequence::Next(const DataEntry& entry) {
    const int level = entry.Int(field_);
    const std::string named = "\"" + field_ + "\" ";
    if (level < first_ || level > last_) {
        const std::string range = last_ == Open
                                      ? ">= " + std::to_string(first_)
                                      : "within " + std::to_string(first_) + ".." + std::to_string(last_);
        entry.Fail(named + "must be " + range + ", got " + std::to_string(level));
    }
    if (level <= previous_) entry.Fail(named + std::to_string(level) + " is listed twice or out of order");
    if (level > previous_ + 1) {
        entry.Fail(named + std::to_string(level) + " leaves out " + std::to_string(previous_ + 1));
    }
    previous_ = level;
    return level;
}

// For a range of 1..30, a table without rows fails too, reported as stopping at 0.
void LevelSequence::ExpectComplete(const std::filesystem::path& file) const {
    if (previous_ < last_) {
        FailDataTable(file, "\"" + field_ + "\" must run up to " + std::to_string(last_) + ", stops at " +
                                std::to_string(previous_));
    }
}

}  // namespace convoy
