/*
 * Writes the player's balances, level, experience and income into the HUD's labels. The Update
 * methods read the current values themselves, while the refresh handlers prefer the amount carried
 * by the event and fall back to the wallet. Both ways end in the same Show methods, which also
 * remember the coins and diamonds last shown; the handlers compare against these to decide whether
 * to animate. The parts are held by reference and must outlive this object.
 */
#include "ui/hud_balances.h"

#include <string>

#include "core/application_language.h"
#include "core/contains.h"
#include "core/durations.h"
#include "core/text_format.h"
#include "core/vector.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/engine.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_tweens.h"

namespace convoy {
namespace {

using platform::layout::SetText;

}  // namespace

void HudBalances::UpdateTextCoins() { ShowCoins(Wallet::Coins()); }

void HudBalances::ShowCoins(Amount coins) {
    // Recorded even when no ApplicationManager is there to format the text, so the next event
    // still compares with the latest balance.
    coinsShown_ = coins;
    if (ApplicationManager* application = ApplicationManager::Instance())
        SetText(parts_._TextCoins, application->GetPlayerCoinsText(coins.value, coins.unit));
}

void HudBalances::OnRefreshUICoins(const EventPayload& payload) {
    // Coins that arrive make the balance jump; coins spent only change the number.
    const Amount* posted = std::get_if<Amount>(&payload);
    const Amount coins = posted != nullptr ? *posted : Wallet::Coins();
    // Must be worked out before ShowCoins, which overwrites coinsShown_ with the new balance.
    const bool arrived = IsLess(coinsShown_, coins);
    ShowCoins(coins);
    platform::TextLabel* label = parts_._TextCoins.get();
    if (!arrived || label == nullptr) return;
    platform::SceneObject& target = label->sceneObject();
    platform::TweenRunner& tweens = target.engine().tweens();
    // Finishes a punch still running, so that quick arrivals do not start the next one from a
    // half-scaled label.
    tweens.completeTweensOf(target);
    tweens.punchScale(target, Vector::Vector3PunchScale * 2.0f, Durations::DurationShakeScale);
}

void HudBalances::UpdateTextCoca() { ShowCoca(Wallet::Coca()); }

void HudBalances::UpdateTextDiamonds() { ShowDiamonds(Wallet::Diamonds()); }

void HudBalances::OnRefreshUICoca(const EventPayload& payload) {
    const Amount* posted = std::get_if<Amount>(&payload);
    ShowCoca(posted != nullptr ? *posted : Wallet::Coca());
}

void HudBalances::OnRefreshUIDiamonds(const EventPayload& payload) {
    // Diamonds that arrive shake their icon; diamonds spent only change the number.
    const int* posted = std::get_if<int>(&payload);
    const int diamonds = posted != nullptr ? *posted : Wallet::Diamonds();
    const bool arrived = diamonds > diamondsShown_;
    ShowDiamonds(diamonds);
    if (arrived) FxShake(parts_.transform_diamonds.get());
}

void HudBalances::ShowCoca(Amount coca) {
    if (ApplicationManager* application = ApplicationManager::Instance())
        SetText(parts_._TextCoca, application->GetPlayerCocaText(coca.value, coca.unit));
}

void HudBalances::ShowDiamonds(int diamonds) {
    diamondsShown_ = diamonds;
    SetText(parts_._TextDiamonds, std::to_string(diamonds));
}

void HudBalances::UpdateTextLevel() { SetText(parts_._TextLevel, std::to_string(PlayerData::Level)); }

void HudBalances::UpdateTextExp() {
    platform::UiImage* bar = parts_._LevelProcess.get();
    // A need of zero or less stands for the top level; leaving here also keeps the division below
    // from dividing by zero.
    if (Contains::ExpNeedReach <= 0) {
        // Stopped rather than completed: the bar is set to full right after, and a glide left
        // running would pull it away again.
        expBarTween_.kill();
        if (bar != nullptr) bar->setFillAmount(1.0f);
        SetText(parts_._TextExp, "MAX");
        return;
    }
    if (bar != nullptr) {
        // Jumps a running glide to its end, so the comparison below sees the fill last aimed at,
        // not one from halfway.
        expBarTween_.complete();
        // 30 of 120 experience gives 0.25; the casts keep the integer division from cutting it to
        // 0.
        const float fill = static_cast<float>(PlayerData::Exp) / static_cast<float>(Contains::ExpNeedReach);
        // Experience only grows within a level: a lower fill is a new level, or the first showing, and
        // gliding down to it would read as experience lost.
        if (!expShown_ || fill < bar->fillAmount()) {
            bar->setFillAmount(fill);
        } else {
            expBarTween_ = platform::Fill(*bar, fill, Durations::DurationFillAmount);
        }
        expShown_ = true;
    }
    SetText(parts_._TextExp, std::to_string(PlayerData::Exp) + "/" + std::to_string(Contains::ExpNeedReach));
}

void HudBalances::UpdateTextProfitPerSec() {
    const EarningManager* earning = EarningManager::Instance();
    // Without an EarningManager the line still shows, with an income of "$0".
    const std::string profit = earning != nullptr ? earning->GetProfitPerSec() : "$0";
    SetText(parts_._TextProfitPerSec,
            FormatText(ApplicationLanguage::Text_description_earning_each_sec, profit));
}

}  // namespace convoy
