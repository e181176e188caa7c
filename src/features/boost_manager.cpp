/*
 * Sells time jumps from a panel whose offer i is row i of the data table. Opening the panel
 * computes each offer's coins from the current earning rate and keeps them in values_; buying pays
 * out that kept value, so the player gets the amount shown even if the rate has changed since. The
 * board's touch is off while the panel is open, and every way of closing it goes through
 * DisableHud.
 */
#include "features/boost_manager.h"

#include <cmath>
#include <string>

#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/earning_manager.h"
#include "economy/game_action_manager.h"
#include "economy/wallet.h"
#include "features/boost_dialog.h"
#include "platform/ui/ui_layout.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::layout::SetText;

constexpr platform::Vector3 kOrigin{0.0f, 0.0f, 0.0f};

}  // namespace

void BoostManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    if (transformHub_) transformHub_->setActive(false);
    // Sized to the views, not the records, so that EnableHud can write values_[i] for each view it
    // fills.
    values_.assign(offers_.size(), Amount{});
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        const BoostOfferView& offer = offers_[i];
        // Views beyond the last record get no icon, price or click handler.
        if (static_cast<int>(i) >= data_.GetSize()) break;
        const BoostData::BoostProperty& record = data_.GetBoost(static_cast<int>(i));
        if (offer.icon) offer.icon->picture = record.icon;
        SetText(offer.label_price_buy, std::to_string(record.price_diamonds));
        if (offer.button_buy) offer.button_buy->addOnClick([this, i] { InteractBuy(static_cast<int>(i)); });
    }
    if (close_) close_->addOnClick([this] { InteractClose(); });
}

Amount BoostManager::OfferCoins(BoostData::TimeJumpId id, Amount rate) {
    // A rate of 0.7 with unit 0 truncates to 0 and counts as 1, so OneDay still pays 86400 coins;
    // 1.5 is kept and pays 129600. A unit above 0 skips the test, as its value is then a count of
    // something larger than single coins.
    if (rate.unit <= 0 && std::trunc(rate.value) == 0.0) rate = {1.0, 0};
    return Times(rate, BoostData::Seconds(id));
}

Amount BoostManager::OfferValue(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < values_.size()
               ? values_[static_cast<std::size_t>(index)]
               : Amount{};
}

bool BoostManager::IsOpen() const { return transformHub_ && transformHub_->activeSelf(); }

void BoostManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        if (app->OpenDialog() != this) app->SetDialog(this);
    }
    if (transformHub_) transformHub_->setActive(true);
    // Has to follow SetDialog: a dialog that closes to make room for this one may switch the
    // board's touch back on.
    SetBoardTouchReady(false);
    SetText(title_, ApplicationLanguage::Text_label_booster);
    SetText(description_, ApplicationLanguage::Text_description_time_jump);
    const EarningManager* earning = EarningManager::Instance();
    const Amount rate = earning != nullptr ? earning->RealProfit() : Amount{};
    ApplicationManager* app = ApplicationManager::Instance();
    for (std::size_t i = 0; i < offers_.size() && static_cast<int>(i) < data_.GetSize(); ++i) {
        const BoostData::TimeJumpId id = data_.GetBoost(static_cast<int>(i)).time_jump_id;
        // Stored even when there is no ApplicationManager to format the text, because InteractBuy
        // reads it from here.
        values_[i] = OfferCoins(id, rate);
        if (const std::string* description = BoostData::Description(id))
            SetText(offers_[i].description_jump_time, *description);
        if (app != nullptr) {
            SetText(offers_[i].description_value_coins,
                    FormatText(ApplicationLanguage::Text_label_get,
                               app->AppendFromCashUnit(values_[i].value, values_[i].unit)));
        }
    }
}

void BoostManager::DisableHud() {
    // A repeated call must not switch the board's touch on under another open dialog. The panel is
    // also hidden before UnSetDialog, so a call coming back from there stops here.
    if (!IsOpen()) return;
    SetBoardTouchReady(true);
    if (transformHub_) transformHub_->setActive(false);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        if (app->OpenDialog() == this) app->UnSetDialog(this);
    }
}

void BoostManager::InteractClose() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
}

void BoostManager::InteractBuy(int index) {
    if (index < 0 || index >= data_.GetSize()) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    const Amount coins = OfferValue(index);
    // The lambda may hold coins by reference because PayDiamondsThen runs it before returning.
    // Price and coins are settled at this point; what follows is only the coin effect.
    const bool paid = PayDiamondsThen(data_.GetBoost(index).price_diamonds, [&coins] {
        Wallet::Credit(CurrencyId::Cash, coins, SaveRule::AtOnce);
    });
    if (!paid) return;
    GameActionManager* effects = GameActionManager::Instance();
    const UIGameManager* hud = UIGameManager::Instance();
    if (effects != nullptr && hud != nullptr)
        effects->InstanceFxCoinsCredited(kOrigin, hud->GetPositionHubCoins(), coins);
}

}  // namespace convoy
