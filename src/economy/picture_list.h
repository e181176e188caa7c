#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace convoy {

// A list of (key, picture) rows. A picture is a name such as "vehicle_07" that the renderer resolves to
// data/art/vehicle_07.svg.
template <typename Key>
class PictureList {
  public:
    struct Row {
        Key Id{};
        std::string Icon;
    };

    PictureList() = default;
    explicit PictureList(std::vector<Row> rows) : rows_(std::move(rows)) {}

    // The picture of the first row with that key; none (nullptr) when no row has it.
    const std::string* GetIcon(Key id) const {
        for (const Row& row : rows_) {
            if (row.Id == id) return &row.Icon;
        }
        return nullptr;
    }
    const std::vector<Row>& Rows() const { return rows_; }

  private:
    std::vector<Row> rows_;
};

// Rows keyed by `key_field`, which must run first..last in order, each with a non-empty "Icon".
std::vector<PictureList<int>::Row> ReadNumberedPictures(const std::filesystem::path& file,
                                                        std::string_view key_field, int first, int last);

// Rows keyed by `key_field`, a text among `names` (an enumeration's key texts in value order); every
// name must appear exactly once, so no prize or currency is left without a picture.
std::vector<std::pair<std::size_t, std::string>> ReadNamedPictureRows(
    const std::filesystem::path& file, std::string_view key_field, std::span<const std::string_view> names);

template <typename Enum>
std::vector<typename PictureList<Enum>::Row> ReadNamedPictures(const std::filesystem::path& file,
                                                               std::string_view key_field,
                                                               std::span<const std::string_view> names) {
    std::vector<typename PictureList<Enum>::Row> rows;
    for (auto& [index, icon] : ReadNamedPictureRows(file, key_field, names)) {
        rows.push_back({static_cast<Enum>(index), std::move(icon)});
    }
    return rows;
}

}  // namespace convoy
