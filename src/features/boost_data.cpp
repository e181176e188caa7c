/*
 * Loads the time-jump offers from a data table and answers, for a TimeJumpId, its length in
 * seconds, its description and its table name.
 */
#include "features/boost_data.h"

#include <array>

#include "core/application_language.h"
#include "core/data_table.h"

namespace convoy {
namespace {

constexpr double kDay = 86400.0;
// Entry i belongs to the TimeJumpId of value i, here and in kDays, so a new id needs its entry at
// the same place in both.
constexpr std::array<std::string_view, 4> kNames{"OneDay", "SevenDay", "FourteenDay", "ThirtyDay"};
constexpr std::array<double, 4> kDays{1.0, 7.0, 14.0, 30.0};

std::size_t IndexOf(BoostData::TimeJumpId id) { return static_cast<std::size_t>(id); }

}  // namespace

BoostData BoostData::Load(const std::filesystem::path& file) {
    std::vector<BoostProperty> offers;
    ReadDataTable(file, [&](const DataEntry& entry) {
        BoostProperty offer{};
        // Choice answers a position in kNames, which the cast can take as the id because the two
        // share their order.
        offer.time_jump_id = static_cast<TimeJumpId>(entry.Choice("time_jump_id", kNames));
        offer.icon = entry.NonEmptyText("icon");
        offer.price_diamonds = entry.IntAtLeast("price_diamonds", 1);
        offers.push_back(std::move(offer));
    });
    return BoostData(std::move(offers));
}

double BoostData::Seconds(TimeJumpId id) {
    // SevenDay gives 7 * 86400 = 604800. A negative id turns into a huge index through the
    // unsigned cast and so gets 0 as well.
    return IndexOf(id) < kDays.size() ? kDays[IndexOf(id)] * kDay : 0.0;
}

const std::string* BoostData::Description(TimeJumpId id) {
    switch (id) {
        case TimeJumpId::OneDay:
            return &ApplicationLanguage::Text_description_time_jump_1_day;
        case TimeJumpId::SevenDay:
            return &ApplicationLanguage::Text_description_time_jump_7_day;
        case TimeJumpId::FourteenDay:
            return &ApplicationLanguage::Text_description_time_jump_14_day;
        case TimeJumpId::ThirtyDay:
            return &ApplicationLanguage::Text_description_time_jump_30_day;
    }
    return nullptr;
}

std::string_view BoostData::Name(TimeJumpId id) {
    return IndexOf(id) < kNames.size() ? kNames[IndexOf(id)] : std::string_view{};
}

}  // namespace convoy
