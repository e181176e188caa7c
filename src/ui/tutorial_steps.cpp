/*
 * Holds the lesson steps as coroutines, each built from the same parts: wait for dialogs to close,
 * point the hand or show bubbles, wait for a tap or a completion post, then put everything back.
 * EnumeratorHowToPlayGame chains them into the full first lesson and ends in FinishPlayGame, while
 * hints run single steps without locks. The steps share the flags IsTapAnyWhere and
 * IsPostCompleted, the interface locks and the step and target texts. A step that locks the
 * interface must reach its unlock, so the early exits come before the lock.
 */
#include <string>
#include <utility>
#include <vector>

#include "board/game_manager.h"
#include "combat/enemy_manager.h"
#include "core/application_language.h"
#include "core/game_config.h"
#include "core/language_enums.h"
#include "core/player_data_keys.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/services.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

constexpr double kMaskFadeIn = 0.35;
// Equals kPopSeconds in the view, whose shrink tweens this wait covers. If it were shorter, pieces
// would be hidden before they had finished shrinking.
constexpr double kPop = 0.2;
constexpr double kCarsSettle = 1.0;
constexpr double kReadPause = 0.5;
constexpr double kSettle = 0.5;
constexpr double kAfterPurchase = 0.25;
constexpr double kBeforeTap = 0.3;
constexpr double kPanelLook = 0.1;

bool IsDialogOpen() {
    // Without an ApplicationManager no dialog counts as open, so the steps don't wait for one.
    const ApplicationManager* application = ApplicationManager::Instance();
    return application != nullptr && application->IsDialogEnable;
}

// The texts of one message routine. Built outside the routines: a braced list inside one trips the
// compiler's coroutine support.
template <class... Texts>
std::vector<std::string> Lines(const Texts&... texts) {
    std::vector<std::string> lines;
    (lines.push_back(texts), ...);
    return lines;
}

std::string CellOf(const GameManager& board, platform::Vector3 point) {
    return std::to_string(board.GetIndexXWithPositionX(point.x)) + " " +
           std::to_string(board.GetIndexYWithPositionY(point.y));
}

}  // namespace

// A dialog can open again during the half second of settling, which is why the touch-box and merge
// steps check once more before they point at anything.
platform::Routine TutorialManager::CommonWait() {
    while (IsDialogOpen()) co_await platform::NextFrame{};
    co_await platform::WaitForSeconds{kSettle};
}

platform::Routine TutorialManager::WaitForTap() {
    // Clearing the flag first makes only a tap after this point count; an older one, such as the
    // tap that ended the previous step, can't end this wait.
    IsTapAnyWhere = false;
    while (!IsTapAnyWhere) co_await platform::NextFrame{};
}

platform::Routine TutorialManager::WaitForPost() {
    // As with taps, a completion posted before this line is forgotten, so the wait has to begin
    // before the player finishes the action.
    IsPostCompleted = false;
    while (!IsPostCompleted) co_await platform::NextFrame{};
}

platform::Routine TutorialManager::EnumeratorMessage(std::vector<std::string> messages) {
    isShowingMessage_ = true;
    ShowStep("message");
    co_await CommonWait();
    SetInteract(false, true, true);
    if (view_) view_->ShowBoard();
    if (view_) view_->FadeMask(0.0f, 1.0f, static_cast<float>(kMaskFadeIn));
    co_await platform::WaitForSeconds{kMaskFadeIn};
    // HidePieces at the end of each message routine hides the illustration, so the next routine
    // pops it again and waits the extra second.
    if (view_ && !view_->IsCarsShown()) {
        view_->PopCars();
        co_await platform::WaitForSeconds{kCarsSettle};
    }
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
    if (view_) view_->PrepareBubble();
    for (const std::string& message : messages) {
        if (view_) view_->PopBubble(message);
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
        co_await platform::WaitForSeconds{kReadPause};
        // The target appears only after the reading pause. A tap during that half second doesn't
        // skip the line, since WaitForTap clears the flag when it starts.
        target_ = "tutorial.next";
        co_await WaitForTap();
        target_.clear();
        if (view_) view_->ShrinkBubble();
        co_await platform::WaitForSeconds{kPop};
    }
    if (view_) view_->ShrinkBoard();
    co_await platform::WaitForSeconds{kPop};
    if (view_) {
        view_->HidePieces();
        view_->FadeMask(1.0f, 0.0f, static_cast<float>(kPop));
    }
    co_await platform::WaitForSeconds{kPop};
    // The board is the root of the overlay, so it stays active until the mask has faded out;
    // hiding it sooner would cut the fade short.
    if (view_) {
        view_->HideBoard();
        view_->ClearText();
    }
    SetInteract(true, true, true);
    isShowingMessage_ = false;
    ShowStep({});
}

platform::Routine TutorialManager::EnumeratorHowToTouchBox(bool isLockUi) {
    ShowStep("touch_box");
    co_await CommonWait();
    while (IsDialogOpen()) co_await platform::NextFrame{};
    GameManager* board = GameManager::Instance();
    const UIGameManager* hud = UIGameManager::Instance();
    // With no free cell a new box has nowhere to go, so the step ends here, before any lock is
    // set.
    if (board == nullptr || hud == nullptr || !board->IsFreeIndexGrid()) co_return;
    if (isLockUi) SetInteract(false, true, true);
    SetHandPress(hud->GetPositionTouchBox(), "hud.buy");
    if (isLockUi) {
        co_await WaitForPost();
        co_await platform::WaitForSeconds{kAfterPurchase};
        // The board is looked up again because the scene may have changed during the waits above.
        // Opening the boxes at once lets the next step use what they hold.
        if (GameManager* now = GameManager::Instance()) now->ForceUnlockAllBoxes();
        SetInteract(true, true, true);
    } else {
        co_await platform::WaitForSeconds{kBeforeTap};
        co_await WaitForTap();
    }
    DisableHand();
}

platform::Routine TutorialManager::EnumeratorHowToMerge(bool isLockUi) {
    ShowStep("merge");
    co_await CommonWait();
    while (IsDialogOpen()) co_await platform::NextFrame{};
    GameManager* board = GameManager::Instance();
    if (board == nullptr) co_return;
    board->ForceUnlockAllBoxes();
    const std::vector<platform::Vector3> pair = board->GetRandomFreeToUseItemNode();
    // A drag needs two ends; with fewer than two nodes the step ends without showing the hand.
    if (pair.size() < 2) co_return;
    // Only the interface is locked. The board stays usable, because the player has to make the
    // drag there to finish the step.
    if (isLockUi) SetInteract(false, true, false);
    SetHandMoving(pair[0], pair[1]);
    target_ = "drag-cell " + CellOf(*board, pair[0]) + " " + CellOf(*board, pair[1]);
    if (isLockUi) {
        co_await WaitForPost();
        SetInteract(true, true, false);
    } else {
        co_await platform::WaitForSeconds{kBeforeTap};
        co_await WaitForTap();
    }
    DisableHand();
}

// The shop's step tops the coins up (below 1000 in the first unit) so the upgrade the hand shows can be
// paid; like every top-up of the lesson it is stored at once and paid once.
void TutorialManager::GiveShopCoins() {
    const Amount coins = Wallet::Coins();
    // TakeTopUp comes last in the condition, so a player who has enough coins doesn't use up the
    // offer. The full amount is added, not the gap: 400 coins become 1400.
    if (coins.unit == 0 && coins.value < ShopCoins && TakeTopUp(TopUpShopCoins))
        Wallet::Credit(CurrencyEnums::CurrencyId::Cash, {ShopCoins, 0}, SaveRule::AtOnce);
}

void TutorialManager::GiveSpeedUpDiamonds() {
    if (Wallet::Diamonds() < GameConfig::_DiamondBuySpeedUp && TakeTopUp(TopUpSpeedUpDiamonds))
        Wallet::Credit(CurrencyEnums::CurrencyId::Diamonds,
                       {static_cast<double>(GameConfig::_DiamondBuySpeedUp), 0}, SaveRule::AtOnce);
}

// The values are matched to PanelStep's fields by position, so a change in their order there must
// be repeated here and in SpeedUpStep.
TutorialManager::PanelStep TutorialManager::ShopStep() const {
    return {"upgrade_items",         &UIGameManager::GetPositionShopButton, "hud.shop",
            targets_.IsItemShopOpen, targets_.GetPositionUpgradeItems,      "shop.upgrade_profit",
            &GiveShopCoins};
}

TutorialManager::PanelStep TutorialManager::SpeedUpStep() const {
    return {"speed_up",
            &UIGameManager::GetPositionSpeedUpButton,
            "hud.speed_up",
            targets_.IsSpeedUpOpen,
            targets_.GetPositionSpeedUpWithDiamonds,
            "speedup.diamonds",
            &GiveSpeedUpDiamonds};
}

// The interface isn't locked here: a tap anywhere ends each wait, and whether the panel is open
// decides if the second half follows. The panel is taken by value so that it lives in the
// coroutine across the waits.
platform::Routine TutorialManager::EnumeratorPanelStep(PanelStep panel) {
    ShowStep(panel.step);
    co_await CommonWait();
    const UIGameManager* hud = UIGameManager::Instance();
    if (hud == nullptr) co_return;
    SetHandPress((hud->*panel.hudButton)(), panel.hudName);
    co_await WaitForTap();
    // A tap elsewhere than the HUD button leaves the panel shut: the step ends without its second half.
    const auto isOpen = [&panel] { return panel.isOpen && panel.isOpen(); };
    // The tap flag may be set before the button's own handler has opened the panel, so a closed
    // panel gets a tenth of a second before the second check.
    if (!isOpen()) co_await platform::WaitForSeconds{kPanelLook};
    if (!isOpen() || !panel.panelButton) {
        DisableHand();
        co_return;
    }
    panel.topUp();
    SetHandPress(panel.panelButton(), panel.panelName);
    co_await WaitForTap();
    DisableHand();
}

platform::Routine TutorialManager::EnumeratorHowToUpgradeItems() { co_await EnumeratorPanelStep(ShopStep()); }

platform::Routine TutorialManager::EnumeratorHowToSpeedUp() { co_await EnumeratorPanelStep(SpeedUpStep()); }

platform::Routine TutorialManager::EnumeratorHowToPlayGame() {
    const Amount coins = Wallet::Coins();
    // Fills the gap up to StartCoins: 250 coins get 750 more. Coins in a higher unit are left
    // alone.
    if (coins.unit == 0 && coins.value < StartCoins && TakeTopUp(TopUpStartCoins))
        Wallet::Credit(CurrencyEnums::CurrencyId::Cash, {StartCoins - coins.value, 0}, SaveRule::AtOnce);
    using Texts = ApplicationLanguage;
    co_await EnumeratorMessage(Lines(Texts::Text_description_welcome_racer, Texts::Text_description_racing));
    // Two purchases come first so that the merge step has two vehicles to work with. Every part
    // runs under the id HowToPlayGame, which completion posts must carry.
    co_await EnumeratorHowToTouchBox(true);
    co_await EnumeratorHowToTouchBox(true);
    co_await EnumeratorHowToMerge(true);
    co_await EnumeratorMessage(Lines(Texts::Text_description_racing_II));
    co_await EnumeratorMessage(Lines(Texts::Text_description_tutorial_upgrade));
    co_await EnumeratorHowToUpgradeItems();
    co_await EnumeratorMessage(Lines(Texts::Text_description_tutorial_speed_up));
    co_await EnumeratorHowToSpeedUp();
    co_await EnumeratorMessage(Lines(Texts::Text_description_tutorial_start_game));
    co_await EnumeratorHowToTouchBox(true);
    FinishPlayGame();
}

void TutorialManager::FinishPlayGame() {
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->RefreshSateGame(true);
    // The language follows the device only for a player who has not picked one.
    ApplicationLanguage* language = ApplicationLanguage::Instance();
    if (language != nullptr && !platform::Prefs().hasKey(PlayerDataKeys::KeyLanguage))
        language->ChangeLanguage(LanguageEnums::GetLanguageDevice());
    // The lesson is stored as done only here, so one broken off earlier stays unrecorded. Clearing
    // tutorialId_ afterwards lets the idle hints begin.
    PlayerData::SaveTutorial(static_cast<int>(TutorialId::HowToPlayGame), true);
    tutorialId_ = TutorialId::None;
    ShowStep({});
}

}  // namespace convoy
