/*
 * Keeps each fixed per-id list in step between its vector in memory and its indexed store keys.
 * load sizes the vector to the full list and fills it from the store; after that get answers from
 * memory alone, while set writes memory and store together. Both turn away an id outside the list
 * first.
 */
#include "economy/player_data_lists.h"

#include <cstddef>
#include <string>

#include "economy/stored_values.h"
#include "platform/log.h"
#include "platform/services.h"

namespace convoy {

bool IdList::accepts(int id) const {
    if (id >= 0 && id < size) return true;
    platform::LogError("PlayerData: ignored " + IndexedKey(keyPrefix, id) + " (ids run from 0 to " +
                       std::to_string(size - 1) + ")");
    return false;
}

int IdList::get(int id) const {
    if (!accepts(id)) return 0;
    const auto index = static_cast<std::size_t>(id);
    return index < values.size() ? values[index] : 0;
}

void IdList::set(int id, int value) const {
    if (!accepts(id)) return;
    const auto index = static_cast<std::size_t>(id);
    // A vector not yet filled by load can be too short for a valid id. The gap is filled with 0,
    // which is what get answers for a missing entry: setting id 3 in an empty list makes four
    // entries.
    if (values.size() <= index) values.resize(index + 1, 0);
    values[index] = value;
    platform::Prefs().setInt(IndexedKey(keyPrefix, id), value);
}

void IdList::load() const {
    values.assign(static_cast<std::size_t>(size), 0);
    // Counts, levels and flags alike are never negative.
    for (int id = 0; id < size; ++id)
        values[static_cast<std::size_t>(id)] = ReadStoredInt(IndexedKey(keyPrefix, id), 0);
}

}  // namespace convoy
