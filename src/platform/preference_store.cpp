/*
 * Answers typed reads on top of each store's own find, and implements the store that keeps its
 * values in a map in memory.
 */
#include "platform/preference_store.h"

namespace convoy::platform {

int PreferenceStore::getInt(std::string_view key, int fallback) const {
    const PrefValue* value = find(key);
    // get_if matches the stored type exactly and converts nothing: an int 3 read through getFloat
    // gives the fallback, not 3.0.
    const int* stored = value ? std::get_if<int>(value) : nullptr;
    return stored ? *stored : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    const PrefValue* value = find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : fallback;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
    const PrefValue* value = find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(fallback);
}

// The returned pointer survives inserts of other keys, since the map's elements do not move when
// it rehashes; it ends when its key is deleted.
const PrefValue* MemoryPreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryPreferenceStore::set(std::string_view key, PrefValue value) {
    // The map's transparent hash lets it search by string_view, so a key string is built only when
    // a new entry is inserted.
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    // A value that is already a string is assigned in place and can reuse its buffer; a missing
    // key or another type goes through set.
    if (std::string* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second)) {
        text->assign(value);
        return;
    }
    set(key, std::string(value));
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

}  // namespace convoy::platform
