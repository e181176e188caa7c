/*
 * Turns the two ad enums into fixed lower-case words. The views point at string literals, so they
 * stay valid for the whole run, and a value outside the enumerators falls past the switch to
 * "none".
 */
#include "ads/ad_unit_enums.h"

namespace convoy {

std::string_view LoadStatusName(LoadStatus status) {
    switch (status) {
        case LoadStatus::none:
            return "none";
        case LoadStatus::loading:
            return "loading";
        case LoadStatus::loaded:
            return "loaded";
        case LoadStatus::showing:
            return "showing";
        case LoadStatus::failed:
            return "failed";
    }
    return "none";
}

std::string_view AdUnitTypeName(AdUnitType type) {
    switch (type) {
        case AdUnitType::banner:
            return "banner";
        case AdUnitType::interstitial:
            return "interstitial";
        case AdUnitType::rewarded_video:
            return "rewarded";
        case AdUnitType::none:
            break;
    }
    return "none";
}

}  // namespace convoy
