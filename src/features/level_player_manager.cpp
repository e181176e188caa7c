/*
 * Runs the level-up panel from the announcement to the payout. Init reads the reward and starts a
 * routine that waits until no other dialog is up, then opens the panel and starts the animation; a
 * tap on close or a watched video leads to OnGetReward, which pays and closes. Three members keep
 * this in order: isAnimationLevel_ blocks a second Init until the show has ended, rewardPending_
 * allows one payout per opening, and opening_ ties a video's answer to the opening that asked for
 * it.
 */
#include "features/level_player_manager.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "platform/engine.h"
#include "platform/ui/ui_layout.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::Ease;
using platform::Vector3;

constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
constexpr Vector3 kOne{1.0f, 1.0f, 1.0f};
constexpr float kPopTime = 0.2f;
constexpr float kRotationTurn = 360.0f;
// The double-reward button promises this many times the reward.
constexpr std::string_view kDoubleTimes = "2";

void SetScale(const platform::ObjectRef<platform::SceneObject>& object, Vector3 scale) {
    if (object) object->transform().setLocalScale(scale);
}

using platform::layout::SetText;

}  // namespace

void LevelPlayerManager::awake() {
    Singleton::awake();
    // A second instance stops here, before it hides the hub or connects the buttons.
    if (Instance() != this) return;
    if (parts_.transform_hub) parts_.transform_hub->setActive(false);
    if (parts_.button_close) parts_.button_close->addOnClick([this] { InteractClose(); });
    if (parts_.button_double_reward)
        parts_.button_double_reward->addOnClick([this] { InteractDoubleReward(); });
}

bool LevelPlayerManager::IsOpen() const { return parts_.transform_hub && parts_.transform_hub->activeSelf(); }

// True between Init and the moment the panel opens, while IsOpen is still false.
bool LevelPlayerManager::IsWaitingToOpen() const { return engine().routines().isRunning(opener_); }

void LevelPlayerManager::Init(int level) {
    // The flag is set before the wait begins and cleared by EndAnimation, so calls during the wait
    // or the animation are dropped, not queued.
    if (isAnimationLevel_) return;
    isAnimationLevel_ = true;
    InitReward(level);
    opener_ = startRoutine(OpenWhenNoDialog(level));
}

void LevelPlayerManager::InitReward(int level) {
    const GameData* data = GameData::Instance();
    const RewardLevelup::RewardLevelUpProperty* row =
        data != nullptr ? data->RewardLevelup.GetReward(level) : nullptr;
    // With no table or no row for the level the reward is zero, but the panel still opens and
    // announces the level.
    reward_ = row != nullptr ? *row : RewardLevelup::RewardLevelUpProperty{level, 0, 0.0f, 0};
    SetText(parts_.text_diamond_reward, std::to_string(reward_.diamond_reward));
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        SetText(parts_.text_coin_reward,
                app->AppendFromCashUnit(reward_.coins_reward, reward_.coins_unit_reward));
    }
}

// The dialog state is checked once per frame, and the manager is looked up anew each time; if
// there is none, the wait ends and the panel opens.
platform::Routine LevelPlayerManager::OpenWhenNoDialog(int level) {
    // Another panel may be up (the new-vehicle panel opens in the same merge); this one waits its turn.
    while (ApplicationManager::Instance() != nullptr && ApplicationManager::Instance()->IsDialogEnable) {
        co_await platform::NextFrame{};
    }
    // The panel announces the level just reached, right from its first frame.
    SetText(parts_.text_level, std::to_string(level));
    // The number is shrunk to nothing because the board pops in first; otherwise it would already
    // stand at full size before its own pop.
    if (parts_.text_level) parts_.text_level->transform().setLocalScale(kZero);
    EnableHud();
    animation_ = startRoutine(AnimationLevelUp());
}

void LevelPlayerManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (parts_.transform_hub) parts_.transform_hub->setActive(true);
    // Each opening gets a new number, which InteractDoubleReward keeps to recognise a late answer.
    ++opening_;
    rewardPending_ = true;
    // Touches on the game board are off while the panel is up; DisableHud turns them on again, so
    // every way of closing has to go through it.
    SetBoardTouchReady(false);
    SetText(parts_.label_level_up, ApplicationLanguage::Text_label_level_up);
    SetText(parts_.label_here_your_reward, ApplicationLanguage::Text_description_here_your_reward);
    SetText(parts_.label_revenue_from_ads,
            FormatText(ApplicationLanguage::Text_description_revenue_from_ads, kDoubleTimes));
}

platform::Routine LevelPlayerManager::AnimationLevelUp() {
    // The buttons sit on the board and pop in with it: they take taps from the moment they are drawn.
    auto& tweens = engine().tweens();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::PlayerLevelUp);
    SetScale(parts_.board, kZero);
    if (platform::SceneObject* board = parts_.board.get()) tweens.scale(*board, kOne, kPopTime);
    // Waits out the board's pop, so that the number starts only when the board has its full size.
    co_await platform::WaitForSeconds{kPopTime};

    // The level pops onto its star while the burst behind it turns once.
    if (platform::SceneObject* text = parts_.text_level ? &parts_.text_level->sceneObject() : nullptr)
        tweens.scale(*text, kOne, kPopTime).setEase(Ease::OutBack);
    if (platform::SceneObject* rotation = parts_.rotation_level.get()) {
        rotation->setActive(true);
        // The angle goes back to 0 because the last turn may have left it at 360, from where a
        // tween to 360 would have nothing to turn.
        rotation->transform().setLocalRotation(0.0f);
        tweens
            .floatTo([rotation] { return rotation->transform().localRotation(); },
                     [rotation](float degrees) { rotation->transform().setLocalRotation(degrees); },
                     kRotationTurn, RotationClipLength, rotation)
            .setEase(Ease::Linear);
    }
    co_await platform::WaitForSeconds{RotationClipLength};

    if (GameActionManager* effects = GameActionManager::Instance(); effects != nullptr && parts_.text_level)
        effects->InstanceFxTapFlower(parts_.text_level->transform().position());
    EndAnimation();
}

// Sets the final state directly, so it serves both a finished animation and one cut short by
// DisableHud. Clearing the flag lets Init accept the next level.
void LevelPlayerManager::EndAnimation() {
    if (parts_.rotation_level) parts_.rotation_level->setActive(false);
    if (parts_.text_level) parts_.text_level->transform().setLocalScale(kOne);
    isAnimationLevel_ = false;
}

// Closing is not declining: it pays the reward once.
void LevelPlayerManager::InteractClose() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    OnGetReward(1);
}

void LevelPlayerManager::InteractDoubleReward() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The answer may come late; it pays only the opening that asked for it.
    OfferRewardedVideo([self = sceneObject().refTo(*this), asked = opening_](bool watched) {
        // The reference is tested because the panel may be gone by the time the video ends. If
        // opening 3 asked and the panel has since opened a fourth time, 3 no longer matches and
        // nothing is paid. An unwatched video leaves the panel open with its reward still pending.
        if (watched && self && self->opening_ == asked) self->OnGetReward(2);
    });
}

void LevelPlayerManager::OnGetReward(int times) {
    // The flag is cleared before anything is paid, so a second tap, or a video that ends after the
    // panel was closed, pays nothing more.
    if (!rewardPending_) return;
    rewardPending_ = false;
    // Only the value is multiplied and the unit stays as it is: 1.5 doubled goes into Compact as 3
    // with the same unit.
    const Amount coins =
        Compact({static_cast<double>(reward_.coins_reward) * times, reward_.coins_unit_reward});
    // The HUD's hubs where the camera shows them now; the fixed points only serve a scene without a HUD.
    if (const UIGameManager* hud = UIGameManager::Instance()) {
        DiamondDisplay = hud->GetPositionHubDiamonds();
        CoinDisplay = hud->GetPositionHubCoins();
    }
    GameActionManager::FlyDiamonds(kZero, DiamondDisplay, reward_.diamond_reward * times);
    GameActionManager::FlyCoins(kZero, CoinDisplay, coins);
    GameActionManager* effects = GameActionManager::Instance();
    ApplicationManager* app = ApplicationManager::Instance();
    if (effects != nullptr && app != nullptr)
        effects->FxDisplayGold(kZero, FormatText("+{0}", app->AppendFromUnit(coins.value, coins.unit)));
    DisableHud();
}

// The animation routine is stopped because, left waiting, it would later call EndAnimation and
// could clear the flag that a following Init had set.
void LevelPlayerManager::DisableHud() {
    // Closed before the level has finished popping in: the rest of the show is skipped.
    stopRoutine(animation_);
    // Without this an early close would leave isAnimationLevel_ set, and Init would ignore the
    // levels that follow.
    if (isAnimationLevel_) EndAnimation();
    SetBoardTouchReady(true);
    if (parts_.transform_hub) parts_.transform_hub->setActive(false);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        // Gives back the dialog slot taken in EnableHud before the level rate check runs.
        app->UnSetDialog(this);
        app->CheckPlayerLevelRate();
    }
}

}  // namespace convoy
