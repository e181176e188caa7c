/*
 * Moves rewards and progress into the player's data and shows them on screen. A reward becomes a
 * Flight shared by several pieces; each piece runs as a routine that pops up, flies to the target
 * and counts its share into the wallet through CountPieces. The list of flights holds those with
 * worth still to count, so a pause can credit the rest at once. Experience goes through SetExp,
 * which calls LevelUp when the cached need is reached. One-shot effects take a pooled object,
 * place it and switch it on.
 */
#include "economy/game_action_manager.h"

#include <algorithm>
#include <cmath>

#include "core/action_manager_extension.h"
#include "core/audio_enums.h"
#include "core/contains.h"
#include "core/floating_texts.h"
#include "core/game_config.h"
#include "core/pool_extension.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/amount.h"
#include "economy/boost_record.h"
#include "economy/game_data.h"
#include "economy/helper.h"
#include "economy/i_board.h"
#include "economy/i_level_up_panel.h"
#include "economy/i_player_hud.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/saturating.h"
#include "platform/services.h"

namespace convoy {
namespace {

using platform::Vector3;

// How a piece appears and flies: it pops up near the start, waits, then heads for the display. Pieces of
// one reward pop up one after the other.
struct PieceMotion {
    PoolEnums::PoolId poolID;
    float popTime;
    float moveTime;
    AudioEnums::SoundId landSound;
};
constexpr PieceMotion kDiamondMotion{PoolEnums::PoolId::FxItem_Diamond, 0.2f, 1.0f,
                                     AudioEnums::SoundId::Diamonds};
constexpr PieceMotion kCoinMotion{PoolEnums::PoolId::FxItem_Coins, 0.1f, 0.5f, AudioEnums::SoundId::Coins};
constexpr float kPieceStagger = 0.2f / 3.0f;
constexpr float kScatter = 2.0f;
// The equipment row that multiplies coin rewards.
constexpr std::string_view kMultiRewardAbility = "multi_reward_coins";

// SetExp compares against this cached need, so it must be reloaded whenever the level changes.
void ReloadExpNeedReach() {
    if (const GameData* data = GameData::Instance()) {
        Contains::ExpNeedReach = data->LevelData.GetExpWithLevel(PlayerData::Level);
    } else {
        Contains::ExpNeedReach = -1;
        platform::LogWarning("level table not loaded: the experience needed falls back to -1");
    }
}

}  // namespace

void GameActionManager::SetExp(int exp) {
    if (PlayerData::Level >= GameConfig::_MaxLevel) return;
    PlayerData::Exp = platform::SaturatingAdd(PlayerData::Exp, exp);
    // Without a known need (no level table) the experience only accumulates.
    if (Contains::ExpNeedReach > 0 && PlayerData::Exp >= Contains::ExpNeedReach) {
        // Subtracted first, because LevelUp replaces the need with that of the next level. With 90
        // held, 30 gained and a need of 100, 20 carry over. One call raises one level at most; an
        // excess that also covers the next need waits for another call.
        PlayerData::Exp -= Contains::ExpNeedReach;
        LevelUp();
    }
    PlayerData::SaveExp();
    if (IPlayerHud* hud = Seam<IPlayerHud>::Instance()) {
        hud->UpdateTextLevel();
        hud->UpdateTextExp();
    }
}

void GameActionManager::LevelUp() {
    // The new level is stored and its need reloaded before the board and the panel are told, so
    // both find current values. At the highest level the number stays put, yet the steps below
    // still run.
    PlayerData::Level = std::min(PlayerData::Level + 1, GameConfig::_MaxLevel);
    PlayerData::SaveLevel();
    ReloadExpNeedReach();
    if (IBoard* board = Seam<IBoard>::Instance()) {
        board->InstanceBase();
        board->UpdateFreeList();
    }
    if (ILevelUpPanel* panel = Seam<ILevelUpPanel>::InstanceAwake()) panel->Init(PlayerData::Level);
    MissionManagerExtension::PostMissionEvent(this, MissionId::ReachLevel, PlayerData::Level);
}

void GameActionManager::SetMultiRewardCoins(int time) {
    // What is left of a running boost is counted from its own stamp first, so a prize never lands on
    // seconds that ran out long ago, nor loses itself against an old stamp.
    const BoostRecord record = BoostRecord::RewardCoins();
    const platform::UtcTime now = platform::UtcNow();
    // With 30 seconds left, a prize of 60 stores 90. A negative time counts as 0.
    record.Store(record.LeftAt(now) + std::max(time, 0), now);
    Contains::MultiRewardFromLuckyWheel = MultiRewardFactor(PlayerData::TotalTimeMultiRewardCoins);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUIEquipments,
                                            std::string(kMultiRewardAbility));
    // The income text shows the multiplied rate at once.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
}

float GameActionManager::MultiRewardFactor(int secondsLeft) {
    // 0 marks an inactive boost. A running one gives the row's value plus 1, so a value of 2 makes
    // 3; without loaded tables it gives 1, which leaves a reward as it is.
    if (secondsLeft < 1) return 0.0f;
    const GameData* data = GameData::Instance();
    return (data != nullptr ? data->MultiRewardData.UpgradeValue : 0.0f) + 1.0f;
}

void GameActionManager::InstanceFxDiamonds(Vector3 start, Vector3 end, int diamonds) {
    if (diamonds <= 0) return;
    if (diamonds <= MaxDiamondPieces) {
        LaunchPieces(Reward::Diamonds, start, end, diamonds, {1.0, 0});
        return;
    }
    // The remainder is credited now and the rest flies in equal shares: 37 diamonds credit 7 here
    // and send ten pieces worth 3 each.
    Wallet::Credit(CurrencyId::Diamonds, {static_cast<double>(diamonds % MaxDiamondPieces), 0},
                   SaveRule::Soon);
    // Whole diamonds a piece; the odd ones were counted above.
    const int perPiece = diamonds / MaxDiamondPieces;
    LaunchPieces(Reward::Diamonds, start, end, MaxDiamondPieces, {static_cast<double>(perPiece), 0});
}

void GameActionManager::FlyDiamonds(Vector3 start, Vector3 end, int diamonds) {
    if (GameActionManager* effects = Instance()) {
        effects->InstanceFxDiamonds(start, end, diamonds);
    } else if (diamonds > 0) {
        Wallet::Credit(CurrencyId::Diamonds, {static_cast<double>(diamonds), 0}, SaveRule::AtOnce);
    }
}

void GameActionManager::FlyCoins(Vector3 start, Vector3 end, Amount coins) {
    if (GameActionManager* effects = Instance()) {
        effects->InstanceFxCoins(start, end, coins.value, coins.unit);
    } else {
        Wallet::Credit(CurrencyId::Cash, coins, SaveRule::AtOnce);
    }
}

int GameActionManager::CoinPieces(Amount coins) {
    // The fraction is cut off, so 4.7 coins make 4 pieces and 0.5 makes none. Six coins or more,
    // or an amount in a higher unit, make the full 6.
    return coins.unit == 0 && coins.value < MaxCoinPieces
               ? std::min(MaxCoinPieces, static_cast<int>(std::trunc(coins.value)))
               : MaxCoinPieces;
}

void GameActionManager::InstanceFxCoins(Vector3 start, Vector3 end, double coins, int unit) {
    const int pieces = CoinPieces({coins, unit});
    if (pieces < 1) return;
    // The whole value is divided, not the truncated one, so the fraction is kept: 4.7 coins in 4
    // pieces are worth 1.175 each.
    LaunchPieces(Reward::Coins, start, end, pieces, Expanded({coins / pieces, unit}));
}

void GameActionManager::InstanceFxCoinsCredited(Vector3 start, Vector3 end, Amount coins) {
    const int pieces = CoinPieces(coins);
    if (pieces < 1) return;
    // With counting off the flight starts at 0 uncounted, so its pieces land without touching the
    // wallet.
    LaunchPieces(Reward::Coins, start, end, pieces, {}, false);
}

void GameActionManager::InstanceFxDiamondsCredited(Vector3 start, Vector3 end, int diamonds) {
    if (diamonds <= 0) return;
    LaunchPieces(Reward::Diamonds, start, end, std::min(diamonds, MaxDiamondPieces), {}, false);
}

void GameActionManager::LaunchPieces(Reward reward, Vector3 start, Vector3 end, int count, Amount worth,
                                     bool counts) {
    // Shared by the list and each piece's routine, so a flight dropped from the list still serves
    // the pieces in the air.
    auto flight = std::make_shared<Flight>(Flight{reward, worth, counts ? count : 0});
    if (counts) flights_.push_back(flight);
    const PieceMotion& motion = reward == Reward::Diamonds ? kDiamondMotion : kCoinMotion;
    for (int i = 0; i < count; ++i) {
        platform::SceneObject* piece = PoolExtension::GetPool(motion.poolID, false);
        if (piece == nullptr) {
            // Nothing to show, but the reward is still the player's.
            if (counts) CountPieces(*flight, 1, false);
            continue;
        }
        platform::Random& dice = platform::Dice();
        const Vector3 scatter{dice.range(-kScatter, kScatter), dice.range(-kScatter, kScatter), 0.0f};
        piece->transform().setPosition(start + scatter);
        piece->transform().setLocalScale({});
        piece->setActive(true);
        startRoutine(FlyPiece(flight, piece->ref(), end, i));
    }
}

// Flight and piece are taken by value because the routine outlives the call that starts it. The
// reference is resolved again after each wait, since the object may be gone by then; a vanished
// piece skips its tweens, yet its share is still counted.
platform::Routine GameActionManager::FlyPiece(std::shared_ptr<Flight> flight,
                                              platform::ObjectRef<platform::SceneObject> piece, Vector3 end,
                                              int index) {
    const PieceMotion& motion = flight->reward == Reward::Diamonds ? kDiamondMotion : kCoinMotion;
    auto& tweens = engine().tweens();
    const float popDelay = static_cast<float>(index) * kPieceStagger;
    if (platform::SceneObject* popping = piece.get()) {
        tweens.scale(*popping, {1.0f, 1.0f, 1.0f}, motion.popTime).setDelay(popDelay);
    }
    // Time to grow, then to rest as long again. The third diamond, index 2, waits about 0.133 +
    // 0.4 s, flies for 1 s and lands about 1.53 s after launch.
    co_await platform::WaitForSeconds{popDelay + 2.0f * motion.popTime};
    if (platform::SceneObject* moving = piece.get()) tweens.move(*moving, end, motion.moveTime);
    co_await platform::WaitForSeconds{motion.moveTime};
    if (platform::SceneObject* landed = piece.get()) {
        // A tween left running could keep moving the object after the pool hands it out again.
        tweens.killTweensOf(*landed);
        PoolExtension::SetPool(motion.poolID, *landed);
    }
    // Nothing is left to count when the reward was credited before take-off or a pause counted it
    // in mid-flight; the piece then only shows its landing.
    if (flight->uncounted > 0) CountPieces(*flight, 1, false);
    Land(*flight, end);
}

void GameActionManager::CountPieces(Flight& flight, int pieces, bool pausing) {
    // Reduced first, because the save rule and the test for the last piece both go by what
    // remains. Callers must not pass more pieces than are uncounted, or the wallet gets more than
    // the reward.
    flight.uncounted -= pieces;
    // The reward is saved with its last piece, and at once when the game goes to the background.
    const SaveRule rule = pausing || flight.uncounted <= 0 ? SaveRule::AtOnce : SaveRule::Soon;
    const CurrencyId currency = flight.reward == Reward::Diamonds ? CurrencyId::Diamonds : CurrencyId::Cash;
    Wallet::Credit(currency, Times(flight.worth, pieces), rule);
    if (flight.uncounted > 0) return;
    // Callers keep their own pointer to the flight, since this drops the list's one. The
    // comparison is by address, so another flight with an equal reward stays listed.
    std::erase_if(flights_, [&](const std::shared_ptr<Flight>& kept) { return kept.get() == &flight; });
}

void GameActionManager::Land(const Flight& flight, Vector3 at) {
    const PieceMotion& motion = flight.reward == Reward::Diamonds ? kDiamondMotion : kCoinMotion;
    InstanceFxFireWork(at);
    SoundManagerExtension::PlayAudioSound(this, motion.landSound);
}

int GameActionManager::PiecesInFlight() const {
    int pieces = 0;
    // Pieces that only show a credited sum belong to no listed flight, so they add nothing here.
    for (const auto& flight : flights_) pieces += flight->uncounted;
    return pieces;
}

void GameActionManager::onApplicationPause(bool paused) {
    if (!paused) return;
    // Counting saves each reward; copies, since counting forgets the flight. The store is written out
    // here too, whichever of us and the wallet's saver hears the pause last.
    for (const std::shared_ptr<Flight>& flight : std::vector(flights_))
        CountPieces(*flight, flight->uncounted, true);
    platform::Prefs().save();
}

void GameActionManager::FxDisplayGold(Vector3 position, std::string_view value) {
    FXCoin::Show(PoolEnums::PoolId::FxUIRaiseGold, position, value);
}

void GameActionManager::InstanceFx(PoolEnums::PoolId poolID, Vector3 position) {
    platform::SceneObject* effect = PoolExtension::GetPool(poolID, false);
    // Without an object the effect is skipped. The position is set before activation, so the
    // effect starts in the right place.
    if (effect == nullptr) return;
    effect->transform().setPosition(position);
    effect->setActive(true);
}

void GameActionManager::InstanceFxFireWork(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxExplode_Firework, position);
}
void GameActionManager::InstanceFxTap(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxTapUpgrade, position);
}
void GameActionManager::InstanceFxTapFlower(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxTapFlower, position);
}
void GameActionManager::InstanceFxTapCoins(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxTapCoins, position);
}
void GameActionManager::InstanceFxTapBox(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxTapBox, position);
}
void GameActionManager::InstanceFxTapDiamonds(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxTapDiamonds, position);
}
void GameActionManager::InstanceFxLevelUp(Vector3 position) {
    // Takes the object itself instead of calling InstanceFx, because its text component is needed
    // afterwards.
    platform::SceneObject* effect = PoolExtension::GetPool(PoolEnums::PoolId::FxLevelUp, false);
    if (effect == nullptr) return;
    effect->transform().setPosition(position);
    effect->setActive(true);
    if (auto* text = effect->getComponent<FxLevelUp>()) text->Init(position);
}
void GameActionManager::InstanceFxHitDamage(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxExplodeNormalBullet, position);
}
void GameActionManager::InstanceFxExplodeVirus(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxVirusExplode, position);
}
void GameActionManager::InstanceFxExplodeTrap(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxTrapExplode, position);
}
void GameActionManager::InstanceFxExplodeRocket(Vector3 position) {
    InstanceFx(PoolEnums::PoolId::FxRocketExplode, position);
}

}  // namespace convoy
