/*
 * Holds the list of unit suffixes and finds one by position. Load checks that the Ids run in step
 * with the positions, and the constructor refuses an empty list, so a lookup has a first and a
 * last entry to fall back on.
 */
#include "economy/unit.h"

#include <stdexcept>
#include <utility>

#include "core/data_table.h"

namespace convoy {

Unit::Unit(std::vector<Entry> entries) : entries_(std::move(entries)) {
    // Tests the member, since the parameter has already been moved from.
    if (entries_.empty()) throw std::invalid_argument("Unit needs at least one suffix");
}

Unit Unit::Load(const std::filesystem::path& file) {
    std::vector<Entry> entries;
    ReadDataTable(file, [&entries](const DataEntry& entry) {
        Entry read{entry.Int("Id"), entry.NonEmptyText("Extension")};
        // Suffixes are looked up by position, so an Id out of step would silently shift every unit.
        const auto expected = static_cast<int>(entry.Index());
        if (read.Id != expected) {
            entry.Fail("\"Id\" must be " + std::to_string(expected) + ", got " + std::to_string(read.Id));
        }
        entries.push_back(std::move(read));
    });
    return Unit(std::move(entries));
}

Unit Unit::LoadShipped() { return Load(DataDirectory() / FileName); }

// With three entries, id 7 gives entry 2 and id -1 gives entry 0. The reference points into this
// table and must not outlive it.
const std::string& Unit::GetExtensionWithIndex(int id) const {
    if (id < 0) return entries_.front().Extension;
    if (static_cast<std::size_t>(id) >= entries_.size()) return entries_.back().Extension;
    return entries_[static_cast<std::size_t>(id)].Extension;
}

}  // namespace convoy
