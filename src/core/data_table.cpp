#include "core/data_table.h"

#include <cstdlib>
#include <fstream>
#include <limits>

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

[[noreturn]] void FailFile(const std::filesystem::path& file, std::string_view problem) {
    throw DataTableError(file.string() + ": " + std::string(problem));
}

nlohmann::json ParseFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) FailFile(file, "cannot be opened");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        FailFile(file, std::string("not valid JSON (") + error.what() + ")");
    }
}

}  // namespace

std::filesystem::path DataDirectory() {
    const char* configured = std::getenv("CONVOY_DATA_DIR");
    if (configured != nullptr && *configured != '\0') return configured;
    return CONVOY_DATA_DIR;
}

DataEntry::DataEntry(const std::filesystem::path& file, std::size_t index, const nlohmann::json& entry)
    : where_(file.string() + ": entry " + std::to_string(index)), index_(index), entry_(entry) {}

void DataEntry::Fail(std::string_view problem) const {
    throw DataTableError(where_ + ": " + std::string(problem));
}

const nlohmann::json& DataEntry::Field(std::string_view field) const {
    const auto found = entry_.find(field);
    if (found == entry_.end()) Fail(Quoted(field) + " is missing");
    return *found;
}

int DataEntry::Int(std::string_view field) const {
    const nlohmann::json& value = Field(field);
    if (!value.is_number_integer()) Fail(Quoted(field) + " must be a whole number, got " + value.dump());
    const bool fits = value.is_number_unsigned()
                          ? value.get<unsigned long long>() <= std::numeric_limits<int>::max()
                          : value.get<long long>() >= std::numeric_limits<int>::min() &&
                                value.get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(Quoted(field) + " is out of range, got " + value.dump());
    return value.get<int>();
}

std::string DataEntry::NonEmptyText(std::string_view field) const {
    const nlohmann::json& value = Field(field);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(Quoted(field) + " must be a non-empty text");
    }
    return value.get<std::string>();
}

void ReadDataTable(const std::filesystem::path& file,
                   const std::function<void(const DataEntry&)>& read_entry) {
    const nlohmann::json table = ParseFile(file);
    if (!table.is_array() || table.empty()) FailFile(file, "must be a non-empty list of entries");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const DataEntry entry(file, i, table[i]);
        if (!table[i].is_object()) entry.Fail("must be an object");
        read_entry(entry);
    }
}

}  // namespace convoy
