#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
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
    // Any finite JSON number; Float also refuses what a float cannot hold.
    double Double(std::string_view field) const;
    float Float(std::string_view field) const;
    bool Bool(std::string_view field) const;
    std::string NonEmptyText(std::string_view field) const;

    // Range-checked reads: "<field> must be within 1..30, got 31", "must be > 0, got 0", "must be >= 1",
    // "must be > 0 and at most 60, got 3000000000". Every tuning field has an upper bound too: a value
    // far past anything playable (a volley every 95 years) is a typo, not a design.
    int IntWithin(std::string_view field, int low, int high) const;
    int IntAtLeast(std::string_view field, int low, int high = std::numeric_limits<int>::max()) const;
    float FloatAbove(std::string_view field, float bound,
                     float high = std::numeric_limits<float>::max()) const;
    float FloatAtLeast(std::string_view field, float low,
                       float high = std::numeric_limits<float>::max()) const;
    float FloatWithin(std::string_view field, float low, float high) const;
    double DoubleAtLeast(std::string_view field, double low,
                         double high = std::numeric_limits<double>::max()) const;

    // A text that must be one of `names`; returns its position there.
    std::size_t Choice(std::string_view field, std::span<const std::string_view> names) const;
    // A non-empty list of objects under `field`, each handed to read_entry as an entry of its own whose
    // messages read "<file>: entry 3: "Details" entry 1: <problem>".
    void Entries(std::string_view field, const std::function<void(const DataEntry&)>& read_entry) const;

    // Throws DataTableError for this entry: "<file>: entry <index>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

  private:
    DataEntry(std::string where, std::size_t index, const nlohmann::json& entry);
    const nlohmann::json& Field(std::string_view field) const;
    const nlohmann::json& Number(std::string_view field) const;
    [[noreturn]] void FailRange(std::string_view field, std::string_view rule) const;

    std::string where_;
    std::size_t index_;
    const nlohmann::json& entry_;
};

// Upper bounds shared by many tables: the largest mantissa of an amount with its unit beside it, and the
// largest growth factor of anything per level, upgrade or round.
inline constexpr double kTableMaxMantissa = 1'000'000.0;
inline constexpr float kTableMaxCoefficient = 100.0F;

// Reads a table file holding a non-empty JSON list of objects and hands each entry to read_entry in order.
// A missing file, malformed JSON, an empty list or a non-object entry throws DataTableError.
void ReadDataTable(const std::filesystem::path& file,
                   const std::function<void(const DataEntry&)>& read_entry);

// Throws DataTableError for the table as a whole: "<file>: <problem>".
[[noreturn]] void FailDataTable(const std::filesystem::path& file, std::string_view problem);

}  // namespace convoy
