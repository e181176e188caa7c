#include <string>

#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "economy/helper.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "platform/engine.h"
#include "platform/saturating.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "ui/hud_price.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

constexpr std::string_view kBuyItemMission = "buy_item";

using platform::layout::SetText;

}  // namespace

void UIGameManager::InitDataBuy(int level) {
    if (level == 0) level = 1;
    if (level != level_buying) {
        level_buying = level;
        const GameData* data = GameData::Instance();
        const ItemNodeData* item =
            data != nullptr ? data->ItemDataGroup.GetDataItemWithLevel(level) : nullptr;
        if (item != nullptr) {
            price_data = item->Prices;
            price_unit_data = item->PricesUnit;
            price_buy_coefficient = item->PricesCoefficient;
        }
        const std::string* icon = data != nullptr ? data->ItemNodeIdleImage.GetIcon(level) : nullptr;
        if (platform::UiImage* image = parts_.item_icon.get(); image != nullptr && icon != nullptr)
            image->picture = *icon;
    }
    RefreshPriceBuy();
    RenderPriceBuy();
}

void UIGameManager::RefreshPriceBuy() {
    const GameData* data = GameData::Instance();
    const float percents = data != nullptr ? data->GetEquipmentPercents(AbilityId::DiscountBuy) : 0.0f;
    discount_prices = HudPrice::ClampDiscount(percents / 100.0f);
    // Counted on from the store, so a restart neither forgets earlier purchases nor overwrites them.
    number_buy_times = PlayerData::GetNumberBuyItemProfitCoefficient(level_buying);
    const Amount bought = HudPrice::BuyPrice({price_data, price_unit_data}, price_buy_coefficient,
                                             number_buy_times, discount_prices);
    price = bought.value;
    price_unit = bought.unit;
}

void UIGameManager::RenderPriceBuy() {
    if (ApplicationManager* application = ApplicationManager::Instance())
        SetText(parts_.item_price_buy, application->AppendFromCashUnit(price, price_unit));
    SetText(parts_.item_level_buy, std::to_string(level_buying));
}

bool UIGameManager::IsBoardFree() const { return board_.IsFreeIndexGrid && board_.IsFreeIndexGrid(); }

void UIGameManager::InteractBuyItems() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnCraft);
    if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxTap(PositionBox());
    FxShakeBox();
    ApplicationManager* application = ApplicationManager::Instance();
    if (application == nullptr) return;
    if (!IsBoardFree()) {
        application->AlertNoMorePark();
        return;
    }
    if (!application->IsMinusCurrency(price, price_unit, CurrencyEnums::CurrencyId::Cash)) {
        application->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Cash);
        return;
    }
    number_buy_times = platform::SaturatingAdd(number_buy_times, 1);
    price *= price_buy_coefficient;
    Helper::FixUnit(price, price_unit);
    PlayerData::SaveItemProfitCoefficient(level_buying, number_buy_times);
    RenderPriceBuy();
    if (board_.SetBoxReward) board_.SetBoxReward(level_buying);
    MissionManagerExtension::PostMissionEvent(this, kBuyItemMission);
}

void UIGameManager::OnUpdateTime() {
    UpdateWaveProgress();
    if (is_max_time_touch) return;
    _CurrentProcessTimeGetReward -= engine().time().deltaTime();
    if (_CurrentProcessTimeGetReward >= FreeBoxDropAt) return;
    _CurrentProcessTimeGetReward = 0.0f;
    if (IsBoardFree()) {
        if (board_.SetRandomTouchBoxReward) board_.SetRandomTouchBoxReward();
        _CurrentProcessTimeGetReward = _MaxTimeGetReward;
    } else {
        is_max_time_touch = true;
    }
}

void UIGameManager::RefreshRandomRewardCondition() {
    if (is_max_time_touch && IsBoardFree()) is_max_time_touch = false;
}

}  // namespace convoy
