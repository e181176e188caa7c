/*
 * Reads the list of known remote keys from a JSON file and answers which entry governs a given
 * name. Loading checks the entries one after another and stops at the first broken one, so a table
 * built from a file holds only entries that passed. Lookups then run over the list in file order,
 * which decides between families that overlap.
 */
#include "services/remote_key_table.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data_table.h"

namespace convoy {
namespace {

// The order must match RemoteType: ReadKey casts a position in this list to the enum, and
// RemoteTypeName indexes the list by the enum's value.
constexpr std::array<std::string_view, 5> kTypeNames{"text", "bool", "int", "int64", "float"};

std::optional<double> Bound(const std::filesystem::path& file, std::size_t index, const nlohmann::json& entry,
                            const char* field) {
    // An absent bound leaves that side open, while a bound that is present but not a number, null
    // included, is an error.
    if (!entry.contains(field)) return std::nullopt;
    const auto& value = entry.at(field);
    if (!value.is_number()) {
        FailDataTable(file, "entry " + std::to_string(index) + ": \"" + field + "\" must be a number");
    }
    return value.get<double>();
}

// A default may be written as the JSON value it stands for; it is kept as the text a fetch would bring.
std::optional<std::string> DefaultText(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    // Numbers and booleans take their JSON spelling, so a default of 30 is kept as "30" and read
    // by the same parsers as a fetched text.
    return value.dump();
}

RemoteKey ReadKey(const std::filesystem::path& file, std::size_t index, const nlohmann::json& entry) {
    const std::string where = "entry " + std::to_string(index) + ": ";
    if (!entry.is_object()) FailDataTable(file, where + "must be an object");
    const auto text = [&](const char* field) {
        if (!entry.contains(field) || !entry.at(field).is_string() ||
            entry.at(field).get<std::string>().empty())
            FailDataTable(file, where + "\"" + field + "\" must be a non-empty text");
        return entry.at(field).get<std::string>();
    };
    RemoteKey key;
    key.key = text("key");
    const std::string type = text("type");
    const auto found = std::find(kTypeNames.begin(), kTypeNames.end(), type);
    if (found == kTypeNames.end())
        FailDataTable(file, where + "\"type\" must be text, bool, int, int64 or float, got " + type);
    // "int" is found at position 2, which is RemoteType::Int. The cast relies on FailDataTable not
    // returning when the name is unknown.
    key.type = static_cast<RemoteType>(found - kTypeNames.begin());
    if (!entry.contains("default"))
        FailDataTable(file, where + "\"default\" is missing (null: the reader's)");
    const auto& value = entry.at("default");
    if (value.is_object() || value.is_array())
        FailDataTable(file, where + "\"default\" must be a text, number, true, false or null");
    key.defaultValue = DefaultText(value);
    key.min = Bound(file, index, entry, "min");
    key.max = Bound(file, index, entry, "max");
    // Equal bounds are allowed and pin a number to that one value.
    if (key.min && key.max && *key.min > *key.max) FailDataTable(file, where + "\"min\" is above \"max\"");
    if (entry.contains("ads")) {
        if (!entry.at("ads").is_boolean()) FailDataTable(file, where + "\"ads\" must be true or false");
        key.feedsAds = entry.at("ads").get<bool>();
    }
    return key;
}

}  // namespace

bool RemoteKey::matches(std::string_view name) const {
    if (!isFamily()) return name == key;
    // Drops the star: "ad_*" is compared as the prefix "ad_". A key of just "*" leaves an empty
    // prefix, which matches every name.
    const std::string_view prefix = std::string_view(key).substr(0, key.size() - 1);
    return name.starts_with(prefix);
}

RemoteKeyTable RemoteKeyTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) FailDataTable(file, "cannot be opened");
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) FailDataTable(file, "not valid JSON");
    if (!document.is_array() || document.empty()) FailDataTable(file, "must be a non-empty list of keys");
    std::vector<RemoteKey> keys;
    for (std::size_t i = 0; i < document.size(); ++i) keys.push_back(ReadKey(file, i, document[i]));
    return RemoteKeyTable(std::move(keys));
}

const RemoteKey* RemoteKeyTable::Find(std::string_view name) const {
    // Exact keys get a pass of their own, so one wins even when a matching family stands earlier
    // in the file. The returned pointer points into keys_ and is good only while this table lives
    // unchanged.
    for (const RemoteKey& key : keys_) {
        if (!key.isFamily() && key.key == name) return &key;
    }
    for (const RemoteKey& key : keys_) {
        if (key.isFamily() && key.matches(name)) return &key;
    }
    return nullptr;
}

std::string_view RemoteTypeName(RemoteType type) { return kTypeNames.at(static_cast<std::size_t>(type)); }

}  // namespace convoy
