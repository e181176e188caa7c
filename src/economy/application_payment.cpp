#include "core/action_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"

namespace convoy {

bool ApplicationManager::IsMinusCurrency(double value, int unit, CurrencyEnums::CurrencyId id) {
    using enum CurrencyEnums::CurrencyId;
    switch (id) {
        case Diamonds:
            if (Helper::IsSmaller(PlayerData::Diamonds, 0, value, 0)) return false;
            // Diamonds are whole: a fractional price costs its whole part.
            PlayerData::Diamonds -= static_cast<int>(value);
            PlayerData::SaveDiamonds();
            return true;
        case Coca:
            if (Helper::IsSmaller(PlayerData::Coca, PlayerData::CocaUnit, value, unit)) return false;
            Helper::MinusValue(PlayerData::Coca, PlayerData::CocaUnit, value, unit, PlayerData::Coca,
                               PlayerData::CocaUnit);
            PlayerData::SaveCoca();
            ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
            return true;
        case Cash:
            if (Helper::IsSmaller(PlayerData::Coins, PlayerData::CoinUnit, value, unit)) return false;
            Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit, PlayerData::Coins,
                               PlayerData::CoinUnit);
            PlayerData::SaveCoins();
            return true;
        case Ads:  // the caller shows a rewarded video instead
            return true;
        case Lock:
            return false;
    }
    return false;
}

}  // namespace convoy
