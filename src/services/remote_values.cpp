/*
 * Keeps remote values as texts and turns them into typed values at the moment they are read. A
 * read looks up the fetched text and the registered default under one lock, then parses and clamps
 * them outside it, preferring the fetched one. The key table is fixed at construction and supplies
 * types, bounds and family defaults, while the two maps change later and share the mutex.
 */
#include "services/remote_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "economy/decimal_text.h"

namespace convoy {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The four-iterator form of equal also compares lengths, so "tru" does not match "true".
bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// With bounds 10 and 60, 5 becomes 10 and 90 becomes 60. A name without a table entry, or a side
// without a bound, is left alone.
double Clamped(double value, const RemoteKey* key) {
    if (key == nullptr) return value;
    if (key->min) value = std::max(value, *key->min);
    if (key->max) value = std::min(value, *key->max);
    return value;
}

// Picks the parser by the requested type T, not by the type in the table. Texts and booleans
// ignore the bounds. Numbers are clamped first and then tested against what T can hold; an
// unreadable or unfitting one gives nothing, which lets Resolve move on to the default.
template <class T>
std::optional<T> Read(std::string_view text, const RemoteKey* key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseRemoteBool(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto value = ParseRemoteFloat(text);
        if (!value) return std::nullopt;
        const double clamped = Clamped(*value, key);
        // Tested after clamping, so 1e39 read as float gives nothing without an upper bound, but
        // gives 100 when the key's maximum is 100.
        if (std::abs(clamped) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(clamped);
    } else {
        const auto value = ParseRemoteInt(text);
        if (!value) return std::nullopt;
        const double clamped = Clamped(static_cast<double>(*value), key);
        // An int key fetched as "3000000000" is refused here if it has no maximum. With a maximum
        // of 60 it has already become 60 and passes.
        if (clamped < static_cast<double>(std::numeric_limits<T>::min()) ||
            clamped > static_cast<double>(std::numeric_limits<T>::max()))
            return std::nullopt;
        // Within the range the value itself is kept exactly; only a clamped one takes the bound.
        return clamped == static_cast<double>(*value) ? static_cast<T>(*value) : static_cast<T>(clamped);
    }
}

// The shortest text that reads back as the same number.
template <class Number>
std::string NumberText(Number value) {
    // 32 characters hold the longest results used here: 20 for a 64-bit integer and 24 for the
    // shortest round-trip form of a double.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

std::optional<bool> ParseRemoteBool(std::string_view text) {
    text = Trimmed(text);
    if (SameLetters(text, "true") || text == "1") return true;
    if (SameLetters(text, "false") || text == "0") return false;
    return std::nullopt;
}

std::optional<std::int64_t> ParseRemoteInt(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a leading minus but not a plus, so the plus is removed by hand.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc" and "2.5" stop early and give nothing, and a number
    // too big for 64 bits reports an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseRemoteFloat(std::string_view text) {
    std::string dotted(Trimmed(text));
    // A comma is taken as the decimal mark, never as a thousands separator, so "1,000" is passed
    // on as "1.000".
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    std::string_view digits = dotted;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    // Not every standard library the game builds with reads floating point with from_chars.
    return ParseDecimal(digits);
}

RemoteConfigValues::RemoteConfigValues(RemoteKeyTable table) : table_(std::move(table)) {
    // Reads table_ because the parameter has been moved from. Family defaults stay out of the map,
    // where they would be filed under the literal starred name; Text and Resolve fetch them from
    // the table instead. If a key is listed twice, the first default stays.
    for (const RemoteKey& key : table_.Keys()) {
        if (key.defaultValue && !key.isFamily()) defaults_.emplace(key.key, *key.defaultValue);
    }
}

bool RemoteConfigValues::AddDefault(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(mutex_);
    // emplace leaves an existing entry untouched and reports false, so a default from the table
    // wins over one added later.
    return defaults_.emplace(std::string(key), std::string(value)).second;
}

void RemoteConfigValues::Activate(const std::map<std::string, std::string>& fetched) {
    const std::scoped_lock lock(mutex_);
    // Keys missing from the new fetch keep the value an earlier fetch gave them.
    for (const auto& [key, value] : fetched) fetched_.insert_or_assign(key, value);
}

// The caller must hold mutex_. The text is returned as a copy, so it remains valid after the lock
// is released and another thread replaces the entry.
std::optional<std::string> RemoteConfigValues::Lookup(
    const std::map<std::string, std::string, std::less<>>& values, std::string_view key) const {
    const auto found = values.find(key);
    if (found != values.end()) return found->second;
    return std::nullopt;
}

// Tells whether a text exists, not whether it reads as the key's type.
bool RemoteConfigValues::Has(std::string_view key) const { return Text(key).has_value(); }

std::optional<std::string> RemoteConfigValues::Text(std::string_view key) const {
    const std::scoped_lock lock(mutex_);
    if (auto fetched = Lookup(fetched_, key)) return fetched;
    if (auto registered = Lookup(defaults_, key)) return registered;
    // A family's default stands for every member.
    const RemoteKey* entry = table_.Find(key);
    if (entry != nullptr && entry->isFamily()) return entry->defaultValue;
    return std::nullopt;
}

template <class T>
std::optional<T> RemoteConfigValues::Resolve(std::string_view key) const {
    // table_ is const, so it is searched without the lock.
    const RemoteKey* entry = table_.Find(key);
    std::optional<std::string> fetched;
    std::optional<std::string> registered;
    {
        // Both texts are taken under one lock, so a fetch activated in between cannot mix old and
        // new state.
        const std::scoped_lock lock(mutex_);
        fetched = Lookup(fetched_, key);
        registered = Lookup(defaults_, key);
    }
    if (!registered && entry != nullptr && entry->isFamily()) registered = entry->defaultValue;
    if (fetched) {
        // For an int key with bounds 10 to 60 and default 30, a fetched "90" gives 60, while "abc"
        // does not read and falls through to 30.
        if (auto value = Read<T>(*fetched, entry)) return value;
    }
    if (registered) return Read<T>(*registered, entry);
    return std::nullopt;
}

// Resolve is defined in this file only, so each type used with Get needs a line here; a new type
// without one fails at link time.
template std::optional<std::string> RemoteConfigValues::Resolve<std::string>(std::string_view) const;
template std::optional<bool> RemoteConfigValues::Resolve<bool>(std::string_view) const;
template std::optional<int> RemoteConfigValues::Resolve<int>(std::string_view) const;
template std::optional<std::int64_t> RemoteConfigValues::Resolve<std::int64_t>(std::string_view) const;
template std::optional<float> RemoteConfigValues::Resolve<float>(std::string_view) const;
template std::optional<double> RemoteConfigValues::Resolve<double>(std::string_view) const;

std::optional<std::string> RemoteConfigValues::Effective(std::string_view key) const {
    const RemoteKey* entry = table_.Find(key);
    // A name outside the table is treated as text and comes back unparsed. For an int key with
    // maximum 60, a fetched "+90" comes back as "60".
    const RemoteType type = entry != nullptr ? entry->type : RemoteType::Text;
    const auto asText = [](const auto& value) -> std::optional<std::string> {
        if (!value) return std::nullopt;
        return NumberText(*value);
    };
    switch (type) {
        case RemoteType::Bool: {
            const auto value = Resolve<bool>(key);
            if (!value) return std::nullopt;
            return std::string(*value ? "true" : "false");
        }
        case RemoteType::Int:
            return asText(Resolve<int>(key));
        case RemoteType::Int64:
            return asText(Resolve<std::int64_t>(key));
        case RemoteType::Float:
            return asText(Resolve<double>(key));
        case RemoteType::Text:
            break;
    }
    return Resolve<std::string>(key);
}

std::set<std::string> RemoteConfigValues::InUse() const {
    std::set<std::string> inUse;
    for (const RemoteKey& key : table_.Keys()) {
        // Starred patterns are not real names. A family member shows up only once a default or a
        // fetch has named it.
        if (!key.isFamily()) inUse.insert(key.key);
    }
    const std::scoped_lock lock(mutex_);
    for (const auto& [key, value] : defaults_) inUse.insert(key);
    for (const auto& [key, value] : fetched_) inUse.insert(key);
    return inUse;
}

}  // namespace convoy
