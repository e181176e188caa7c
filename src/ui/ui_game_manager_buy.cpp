/*
 * Runs the quick-buy offer and the free box. InitDataBuy picks the vehicle level, then prices and
 * draws it. InteractBuyItems checks the board, takes the cash, and only then counts the purchase
 * and drops the box. OnUpdateTime advances the free-box countdown, and a box that falls due on a
 * full board is held back until RefreshRandomRewardCondition finds a free cell.
 */
#include <string>

#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "economy/tutorial_manager_extension.h"
#include "platform/engine.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::layout::SetText;

}  // namespace

void UIGameManager::InitDataBuy(int level) {
    const GameData* data = GameData::Instance();
    const int offered = level == 0 ? 1 : level;
    const ItemNodeData* item = data != nullptr ? data->ItemDataGroup.GetDataItemWithLevel(offered) : nullptr;
    // The icon is looked up only when SetLevel answers true. The price below is worked out either
    // way, so a changed discount shows even for the same level.
    if (quickBuy_.SetLevel(offered, item)) {
        const std::string* icon = data != nullptr ? data->ItemNodeIdleImage.GetIcon(offered) : nullptr;
        if (platform::UiImage* image = parts_.item_icon.get(); image != nullptr && icon != nullptr)
            image->picture = *icon;
    }
    RefreshPriceBuy();
    RenderPriceBuy();
}

void UIGameManager::RefreshPriceBuy() {
    const GameData* data = GameData::Instance();
    const float percents = data != nullptr ? data->GetEquipmentPercents(AbilityId::DiscountBuy) : 0.0f;
    // The ability is given in percent and Reprice takes a fraction: 15 becomes 0.15. Without game
    // data the discount is 0.
    quickBuy_.Reprice(percents / 100.0f);
}

void UIGameManager::RenderPriceBuy() {
    if (ApplicationManager* application = ApplicationManager::Instance())
        SetText(parts_.item_price_buy,
                application->AppendFromCashUnit(quickBuy_.Price().value, quickBuy_.Price().unit));
    SetText(parts_.item_level_buy, std::to_string(quickBuy_.Level()));
}

bool UIGameManager::IsBoardFree() const { return board_.IsFreeIndexGrid && board_.IsFreeIndexGrid(); }

void UIGameManager::InteractBuyItems() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnCraft);
    // Sound, tap effect and shake come before the checks, so a refused press still gets its
    // feedback.
    if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxTap(PositionBox());
    FxShakeBox();
    ApplicationManager* application = ApplicationManager::Instance();
    if (application == nullptr) return;
    // The free cell is checked before the payment call, so a full board ends the press with no
    // cash asked for.
    if (!IsBoardFree()) {
        application->AlertNoMorePark();
        return;
    }
    const Amount price = quickBuy_.Price();
    if (!application->IsMinusCurrency(price.value, price.unit, CurrencyEnums::CurrencyId::Cash)) {
        application->AlertNotEnoughCurrency(CurrencyEnums::CurrencyId::Cash);
        return;
    }
    // Reached only once the payment has gone through, so refused presses do not count as
    // purchases. The label is then redrawn from the price the offer now has.
    quickBuy_.Bought();
    RenderPriceBuy();
    if (board_.SetBoxReward) board_.SetBoxReward(quickBuy_.Level());
    MissionManagerExtension::PostMissionEvent(this, MissionId::BuyItem);
    TutorialManagerExtension::PostCompletedTutorial(TutorialEnums::TutorialId::HowToPlayGame);
}

void UIGameManager::OnUpdateTime() {
    // Comes before the early return below, so the wave progress is refreshed on updates where no
    // box is due as well.
    banners_.UpdateWaveProgress();
    if (!freeBox_.Tick(engine().time().deltaTime())) return;
    if (IsBoardFree()) {
        if (board_.SetRandomTouchBoxReward) board_.SetRandomTouchBoxReward();
        freeBox_.Restart();
    } else {
        freeBox_.HoldBack();
    }
}

void UIGameManager::RefreshRandomRewardCondition() {
    // Releasing does not drop the box here; that is left to OnUpdateTime, which checks the board
    // again before it does.
    if (freeBox_.IsHeldBack() && IsBoardFree()) freeBox_.Release();
}

}  // namespace convoy
