#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/amount.h"
#include "core/pool_enums.h"
#include "core/singleton.h"
#include "platform/application_events.h"
#include "platform/object_ref.h"
#include "platform/vector3.h"

namespace convoy {

// Owns experience and the player level, the multiplied-coin-reward timer, and the short-lived effects:
// coins and diamonds that fly to the HUD and count on arrival, floating texts and one-shot effects.
class GameActionManager : public Singleton<GameActionManager>, public platform::ApplicationPauseListener {
  public:
    // Most pieces one flight of diamonds or coins is split into.
    static constexpr int MaxDiamondPieces = 10;
    static constexpr int MaxCoinPieces = 6;

    // Adds experience; reaching the level's need raises the level by one and keeps the excess.
    void SetExp(int exp);
    void LevelUp();
    // Adds seconds to what is left of the multiplied-coin reward, at most
    // GameConfig::MaxTimeMultiRewardCoins in all, restamped now; posts the equipment and earnings refresh.
    void SetMultiRewardCoins(int time);
    // The coin multiplier of that boost while it has seconds left, else 0.
    static float MultiRewardFactor(int secondsLeft);

    // Flies the diamonds from start to end and adds them as the pieces land.
    void InstanceFxDiamonds(platform::Vector3 start, platform::Vector3 end, int diamonds);
    // Flies the coins (value, unit) from start to end and adds them as the pieces land; less than one
    // coin flies nothing and adds nothing.
    void InstanceFxCoins(platform::Vector3 start, platform::Vector3 end, double coins, int unit);
    // Flies pieces of coins the wallet has already credited: they only show the sum arriving.
    void InstanceFxCoinsCredited(platform::Vector3 start, platform::Vector3 end, Amount coins);
    void InstanceFxDiamondsCredited(platform::Vector3 start, platform::Vector3 end, int diamonds);
    // The same, or straight into the wallet (saved at once) when there is no effects manager to fly them.
    static void FlyDiamonds(platform::Vector3 start, platform::Vector3 end, int diamonds);
    static void FlyCoins(platform::Vector3 start, platform::Vector3 end, Amount coins);
    // A rising amount text.
    void FxDisplayGold(platform::Vector3 position, std::string_view value);

    void InstanceFxFireWork(platform::Vector3 position);
    void InstanceFxTap(platform::Vector3 position);
    void InstanceFxTapFlower(platform::Vector3 position);
    void InstanceFxTapCoins(platform::Vector3 position);
    void InstanceFxTapBox(platform::Vector3 position);
    void InstanceFxTapDiamonds(platform::Vector3 position);
    void InstanceFxLevelUp(platform::Vector3 position);
    void InstanceFxHitDamage(platform::Vector3 position);
    void InstanceFxExplodeVirus(platform::Vector3 position);
    void InstanceFxExplodeTrap(platform::Vector3 position);
    void InstanceFxExplodeRocket(platform::Vector3 position);

    // Pieces in the air whose worth is not counted yet.
    int PiecesInFlight() const;

    // Going to the background counts every piece still in the air and saves it, so a game killed there
    // keeps what it earned.
    void onApplicationPause(bool paused) override;

  private:
    enum class Reward { Diamonds, Coins };
    // One reward split into pieces. Each piece's worth is counted once: as it lands, at once when its pool
    // has none to fly, or all together when the game goes to the background. The last one counted saves.
    struct Flight {
        Reward reward;
        Amount worth;
        int uncounted;
    };

    void InstanceFx(PoolEnums::PoolId poolID, platform::Vector3 position);
    static int CoinPieces(Amount coins);
    // `counts` false: the pieces carry nothing (the reward was credited before they took off).
    void LaunchPieces(Reward reward, platform::Vector3 start, platform::Vector3 end, int count, Amount worth,
                      bool counts = true);
    platform::Routine FlyPiece(std::shared_ptr<Flight> flight,
                               platform::ObjectRef<platform::SceneObject> piece, platform::Vector3 end,
                               int index);
    void CountPieces(Flight& flight, int pieces, bool pausing);
    void Land(const Flight& flight, platform::Vector3 at);

    std::vector<std::shared_ptr<Flight>> flights_;
};

}  // namespace convoy
