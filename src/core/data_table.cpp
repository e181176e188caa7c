/*
 * Loads JSON tables and reads their fields with checks, so bad data stops the load with an error
 * naming the place and the problem. ReadDataTable parses the file and hands the caller's callback
 * a DataEntry for each list element; Entries does the same for a list nested in an entry. The
 * typed readers build on Field and the range readers on the typed ones, so a value is checked for
 * presence, then type, then range.
 */
#include "core/data_table.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace convoy {
namespace {

std::string Quoted(std::string_view field) {
    std::string text;
    text.reserve(field.size() + 2);
    text += '"';
    text += field;
    text += '"';
    return text;
}

nlohmann::json ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) FailDataTable(file, "cannot be opened");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {  // also a literal past double range, such as 1e400
        FailDataTable(file, std::string("not valid JSON (") + error.what() + ")");
    }
}

// Bounds as a table editor writes them: 1, 0.5, 30.
std::string Bound(double bound) {
    // Whole bounds read as whole numbers, however large: "at most 1000000", not "1e+06".
    if (bound == std::floor(bound) && std::abs(bound) < 1e15)
        return std::to_string(static_cast<long long>(bound));
    std::ostringstream text;
    text << bound;
    return text.str();
}

template <typename Number>
std::string AtMost(Number high) {
    // The largest value of the type stands for no upper limit, so the message leaves it out; a
    // limit of 30 adds " and at most 30".
    return high == std::numeric_limits<Number>::max() ? std::string() : " and at most " + Bound(high);
}

}  // namespace

void FailDataTable(const std::filesystem::path& file, std::string_view problem) {
    throw DataTableError(file.string() + ": " + std::string(problem));
}

std::filesystem::path DataDirectory() {
    const char* configured = std::getenv("CONVOY_DATA_DIR");
    // An empty variable counts as unset and leads to the built-in path below.
    if (configured != nullptr && *configured != '\0') return configured;
    return CONVOY_DATA_DIR;
}

// Index 2 of cars.json gives the location "cars.json: entry 2", the third entry, since the count
// starts at 0.
DataEntry::DataEntry(const std::filesystem::path& file, std::size_t index, const nlohmann::json& entry)
    : DataEntry(file.string() + ": entry " + std::to_string(index), index, entry) {}

DataEntry::DataEntry(std::string where, std::size_t index, const nlohmann::json& entry)
    : where_(std::move(where)), index_(index), entry_(entry) {}

void DataEntry::Fail(std::string_view problem) const {
    throw DataTableError(where_ + ": " + std::string(problem));
}

// Checks presence alone. A field holding null passes here and is refused by the typed reader, as
// in "must be a whole number, got null".
const nlohmann::json& DataEntry::Field(std::string_view field) const {
    const auto found = entry_.find(field);
    if (found == entry_.end()) Fail(Quoted(field) + " is missing");
    return *found;
}

int DataEntry::Int(std::string_view field) const {
    const nlohmann::json& value = Field(field);
    // A number written with a fraction, even 3.0, is not an integer to the parser and is refused.
    if (!value.is_number_integer()) Fail(Quoted(field) + " must be a whole number, got " + value.dump());
    // The parser holds numbers without a minus sign as unsigned. Read as long long,
    // 18446744073709551615 would become -1 and pass, so each kind is compared in its own type.
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= std::numeric_limits<int>::max()
                          : value.get<long long>() >= std::numeric_limits<int>::min() &&
                                value.get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(Quoted(field) + " is out of range, got " + value.dump());
    return value.get<int>();
}

const nlohmann::json& DataEntry::Number(std::string_view field) const {
    const nlohmann::json& value = Field(field);
    if (!value.is_number()) {
        Fail(Quoted(field) + " must be a number, got " + value.dump());
    }
    return value;
}

double DataEntry::Double(std::string_view field) const { return Number(field).get<double>(); }

float DataEntry::Float(std::string_view field) const {
    const nlohmann::json& value = Number(field);
    // Compared as double, before narrowing: 1e39 fits a double but not a float, and converting it
    // would be undefined.
    if (std::abs(value.get<double>()) > std::numeric_limits<float>::max()) {
        Fail(Quoted(field) + " is out of range, got " + value.dump());
    }
    return value.get<float>();
}

bool DataEntry::Bool(std::string_view field) const {
    const nlohmann::json& value = Field(field);
    if (!value.is_boolean()) Fail(Quoted(field) + " must be true or false, got " + value.dump());
    return value.get<bool>();
}

std::string DataEntry::NonEmptyText(std::string_view field) const {
    const nlohmann::json& value = Field(field);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(Quoted(field) + " must be a non-empty text");
    }
    return value.get<std::string>();
}

void DataEntry::FailRange(std::string_view field, std::string_view rule) const {
    // Reads the field again so the message shows the value as the table holds it, not after
    // conversion to float.
    Fail(Quoted(field) + " must be " + std::string(rule) + ", got " + Field(field).dump());
}

int DataEntry::IntWithin(std::string_view field, int low, int high) const {
    const int value = Int(field);
    if (value < low || value > high) FailRange(field, "within " + Bound(low) + ".." + Bound(high));
    return value;
}

int DataEntry::IntAtLeast(std::string_view field, int low, int high) const {
    const int value = Int(field);
    if (value < low || value > high) FailRange(field, ">= " + Bound(low) + AtMost(high));
    return value;
}

float DataEntry::FloatAbove(std::string_view field, float bound, float high) const {
    const float value = Float(field);
    // The lower bound itself is refused, unlike in FloatAtLeast: with a bound of 0, a 0 fails as
    // "must be > 0, got 0".
    if (!(value > bound) || value > high) FailRange(field, "> " + Bound(bound) + AtMost(high));
    return value;
}

float DataEntry::FloatAtLeast(std::string_view field, float low, float high) const {
    const float value = Float(field);
    if (value < low || value > high) FailRange(field, ">= " + Bound(low) + AtMost(high));
    return value;
}

float DataEntry::FloatWithin(std::string_view field, float low, float high) const {
    const float value = Float(field);
    if (value < low || value > high) FailRange(field, "within " + Bound(low) + ".." + Bound(high));
    return value;
}

double DataEntry::DoubleAtLeast(std::string_view field, double low, double high) const {
    const double value = Double(field);
    if (value < low || value > high) FailRange(field, ">= " + Bound(low) + AtMost(high));
    return value;
}

// Answers the position of the text in names, so names listed in an enumeration's value order give
// its value: "Cash" in CurrencyString gives 2, which is CurrencyId::Cash. The match is exact,
// including case.
std::size_t DataEntry::Choice(std::string_view field, std::span<const std::string_view> names) const {
    const nlohmann::json& value = Field(field);
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) return i;
        }
    }
    std::string allowed;
    for (const auto name : names) {
        if (!allowed.empty()) allowed += ", ";
        allowed += name;
    }
    // Reached by an unlisted text and by a value that is no text. Fail throws, so the function
    // never runs off its end.
    Fail(Quoted(field) + " must be one of " + allowed + ", got " + value.dump());
}

void DataEntry::Entries(std::string_view field,
                        const std::function<void(const DataEntry&)>& read_entry) const {
    const nlohmann::json& list = Field(field);
    if (!list.is_array() || list.empty()) Fail(Quoted(field) + " must be a non-empty list of entries");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Carries the parent's location along, so a nested error reads like "cars.json: entry 2:
        // "levels" entry 0: must be an object".
        const DataEntry entry(where_ + ": " + Quoted(field) + " entry " + std::to_string(i), i, list[i]);
        if (!list[i].is_object()) entry.Fail("must be an object");
        read_entry(entry);
    }
}

void ReadDataTable(const std::filesystem::path& file,
                   const std::function<void(const DataEntry&)>& read_entry) {
    const nlohmann::json table = ParseFile(file);
    if (!table.is_array() || table.empty()) FailDataTable(file, "must be a non-empty list of entries");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const DataEntry entry(file, i, table[i]);
        // The entry is built before this test so that the failure can name its location.
        if (!table[i].is_object()) entry.Fail("must be an object");
        // Entries are checked one by one, so when entry 5 is bad the callback has already had 0 to
        // 4. The entry object ends with this pass, so the callback must copy out what it keeps.
        read_entry(entry);
    }
}

}  // namespace convoy
