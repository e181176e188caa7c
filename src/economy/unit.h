#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace convoy {

// The unit suffixes, one per power of a thousand: entry 0 is the suffix of unit 1 ("K").
class Unit {
  public:
    struct Entry {
        int Id = 0;
        std::string Extension;
    };

    // The shipped table's file name under the data directory.
    static constexpr const char* FileName = "units.json";

    // An empty list is a programming error (std::invalid_argument): every lookup needs a last entry.
    explicit Unit(std::vector<Entry> entries);

    // Reads a table file; a broken file throws DataTableError naming the file and the field.
    static Unit Load(const std::filesystem::path& file);
    // The shipped table, data/units.json.
    static Unit LoadShipped();

    // The suffix of entry id; the last entry's when id is past the end, the first entry's when negative.
    const std::string& GetExtensionWithIndex(int id) const;
    std::size_t Count() const { return entries_.size(); }

  private:
    std::vector<Entry> entries_;
};

}  // namespace convoy
