/*
 * Reads picture tables keyed either by consecutive numbers or by names from a fixed list. Both
 * kinds fail on a repeated or missing key, but numbered rows must stand in order while named rows
 * may come in any order. Named rows carry the index of their name, which the ReadNamedPictures
 * template casts to the enum.
 */
#include "economy/picture_list.h"

#include "core/data_table.h"
#include "economy/level_sequence.h"

namespace convoy {

std::vector<PictureList<int>::Row> ReadNumberedPictures(const std::filesystem::path& file,
                                                        std::string_view key_field, int first, int last) {
    std::vector<PictureList<int>::Row> rows;
    LevelSequence keys(key_field, first, last);
    ReadDataTable(file, [&](const DataEntry& entry) {
        const int key = keys.Next(entry);
        rows.push_back({key, entry.NonEmptyText("Icon")});
    });
    keys.ExpectComplete(file);
    return rows;
}

std::vector<std::pair<std::size_t, std::string>> ReadNamedPictureRows(
    const std::filesystem::path& file, std::string_view key_field, std::span<const std::string_view> names) {
    std::vector<std::pair<std::size_t, std::string>> rows;
    // One flag per name, which catches a second row during reading and, once all rows are in, a
    // name that never came.
    std::vector<bool> seen(names.size(), false);
    ReadDataTable(file, [&](const DataEntry& entry) {
        const std::size_t key = entry.Choice(key_field, names);
        if (seen[key])
            entry.Fail("\"" + std::string(key_field) + "\" " + std::string(names[key]) + " is listed twice");
        seen[key] = true;
        rows.emplace_back(key, entry.NonEmptyText("Icon"));
    });
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!seen[i])
            FailDataTable(file,
                          "\"" + std::string(key_field) + "\" " + std::string(names[i]) + " is missing");
    }
    return rows;
}

}  // namespace convoy
