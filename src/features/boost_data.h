#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace convoy {

// The time-jump offers: each sells, for diamonds, the coins of so many days at the current rate.
class BoostData {
  public:
    enum class TimeJumpId { OneDay = 0, SevenDay = 1, FourteenDay = 2, ThirtyDay = 3 };

    struct BoostProperty {
        TimeJumpId time_jump_id;
        std::string icon;
        int price_diamonds;
    };

    BoostData() = default;
    explicit BoostData(std::vector<BoostProperty> offers) : boostProperties_(std::move(offers)) {}

    // Offers in display order; an unknown id, a missing icon or a price below one diamond throws
    // DataTableError naming the file and the field.
    static BoostData Load(const std::filesystem::path& file);

    int GetSize() const { return static_cast<int>(boostProperties_.size()); }
    const BoostProperty& GetBoost(int index) const {
        return boostProperties_.at(static_cast<std::size_t>(index));
    }

    // The seconds an id stands for, and its description text; 0 and nothing for any other.
    static double Seconds(TimeJumpId id);
    static const std::string* Description(TimeJumpId id);
    // How the table and the buttons name an id: "OneDay" ...
    static std::string_view Name(TimeJumpId id);

  private:
    std::vector<BoostProperty> boostProperties_;
};

}  // namespace convoy
