#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace convoy {

// A table under data/ that cannot be used. The message names the file, and the entry and field when
// there is one: `data/units.json: entry 3: "Extension" must be a non-empty text`.
class DataTableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where the shipped tables live: $CONVOY_DATA_DIR when set, else the data folder the build was made from.
std::filesystem::path DataDirectory();

// One entry (a JSON object) of a table, read field by field with messages that say where it went wrong.
class DataEntry {
  public:
    DataEntry(const std::filesystem::path& file, std::size_t index, const nlohmann::json& entry);

    std::size_t Index() const { return index_; }
    int Int(std::string_view field) const;
    std::string NonEmptyText(std::string_view field) const;

    // Throws DataTableError for this entry: "<file>: entry <index>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

  private:
    const nlohmann::json& Field(std::string_view field) const;

    std::string where_;
    std::size_t index_;
    const nlohmann::json& entry_;
};

// Reads a table file holding a non-empty JSON list of objects and hands each entry to read_entry in order.
// A missing file, malformed JSON, an empty list or a non-object entry throws DataTableError.
void ReadDataTable(const std::filesystem::path& file,
                   const std::function<void(const DataEntry&)>& read_entry);

}  // namespace convoy
