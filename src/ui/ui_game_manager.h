#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "combat/i_wave_banner.h"
#include "core/event_callback.h"
#include "core/singleton.h"
#include "economy/amount.h"
#include "economy/i_player_hud.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/vector3.h"
#include "ui/free_box_timer.h"
#include "ui/hud_balances.h"
#include "ui/hud_banners.h"
#include "ui/hud_parts.h"
#include "ui/quick_buy.h"

namespace convoy {

// The feature panels the HUD's buttons open.
enum class HudPanel {
    Shop,
    ItemShop,
    EquipmentShop,
    SpeedUp,
    MoreCash,
    TradeCoca,
    DiamondsShop,
    Settings,
    WheelLucky,
    Mission,
    BoostShop,
};
inline constexpr int HudPanelCount = 11;

// What the HUD asks of the board: whether a cell is free, and to drop a box into one. A missing piece
// reads as a full board.
struct HudBoard {
    std::function<bool()> IsFreeIndexGrid;
    std::function<void(int item_level)> SetBoxReward;  // a shop box holding a vehicle of that level
    std::function<void()> SetRandomTouchBoxReward;     // the free box with a random vehicle

    // The scene's board controller, looked up at every call.
    static HudBoard OfScene();
};

// The main screen over the board, and the front other code calls for it. Its parts: the read-outs of
// the balances, level and income (HudBalances), the wave banners (HudBanners), the quick-buy offer and
// its price (QuickBuy) and the free-box countdown (FreeBoxTimer). Its own: the buttons of the feature
// panels with their level gates, the small effects of its badges and icons, and where flying rewards
// land.
class UIGameManager final : public Singleton<UIGameManager, IPlayerHud>,
                            public IPlayerHud,
                            public IWaveBanner {
  public:
    static constexpr float FreeBoxSeconds = FreeBoxTimer::Seconds;

    explicit UIGameManager(HudParts parts) : parts_(std::move(parts)), balances_(parts_), banners_(parts_) {}
    UIGameManager(const UIGameManager&) = delete;
    UIGameManager& operator=(const UIGameManager&) = delete;

    void SetBoard(HudBoard board) { board_ = std::move(board); }
    // How a button reaches its panel: `open` answers false when the panel is not in the game yet.
    void SetPanelDoor(HudPanel panel, std::function<bool()> open);

    // Switch the quick-buy button to a vehicle level (0 means 1) and price it.
    void InitDataBuy(int level);
    void UpdateTextCoins() { balances_.UpdateTextCoins(); }
    void UpdateTextCoca() { balances_.UpdateTextCoca(); }
    void UpdateTextDiamonds() { balances_.UpdateTextDiamonds(); }
    void UpdateTextLevel() override { balances_.UpdateTextLevel(); }
    void UpdateTextExp() override { balances_.UpdateTextExp(); }
    void UpdateTextProfitPerSec() override { balances_.UpdateTextProfitPerSec(); }
    // The board has a free cell again: a held-back free box drops on the next frame.
    void RefreshRandomRewardCondition() override;

    // Routines the wave loop waits for.
    platform::Routine EnableNewWave(std::string text) override {
        return banners_.EnableNewWave(std::move(text));
    }
    platform::Routine EnableGameOver(std::string title, std::string description) override {
        return banners_.EnableGameOver(std::move(title), std::move(description));
    }

    void EnableLuckyWheel();
    void DisableLuckyWheel();
    void SetStateFxXCoins(bool state);
    void SetStateNoticeEquipments(bool state);
    void SetStateNoticeShop(bool state);
    void FxShakeDiamonds() { FxShake(parts_.transform_diamonds.get()); }

    // World positions of the hubs and buttons, for flying rewards and the tutorial's hand.
    platform::Vector3 GetPositionSpeedUpButton() const;
    platform::Vector3 GetPositionTouchBox() const;
    platform::Vector3 GetPositionShopButton() const;
    platform::Vector3 GetPositionEquipmentsButton() const;
    platform::Vector3 GetPositionHubDiamonds() const;
    platform::Vector3 GetPositionHubCoca() const;
    platform::Vector3 GetPositionHubExp() const override;
    platform::Vector3 GetPositionHubCoins() const override;

    // Screen buttons. The buy button works even while the tutorial locks the others.
    void InteractBuyItems();
    void OpenShop();
    void OpenKittyShop();
    void OpenUpgradeShop();
    void OpenSpeedUp();
    void InteractMoreCash();
    void OpenTradeCoca();
    void OpenDiamondsShop();
    void OpenSettings();
    void OpenWheelLucky();
    void OpenMission();
    void InteractBoostShop();

    // Read-outs for the driver and tests.
    Amount Price() const { return quickBuy_.Price(); }
    int LevelBuying() const { return quickBuy_.Level(); }
    int NumberBuyTimes() const { return quickBuy_.Purchases(); }
    float CurrentProcessTimeGetReward() const { return freeBox_.Remaining(); }
    bool IsMaxTimeTouch() const { return freeBox_.IsHeldBack(); }
    bool IsInteractReady() const { return interactReady_; }
    // Where the buy button's tap effect spawns: its price label, in the world as the camera now sees it.
    platform::Vector3 PositionBox() const;
    const HudParts& Parts() const { return parts_; }

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    struct Subscription {
        int action;  // an ActionEnums::ActionID
        EventCallback callback;
    };

    void RefreshPriceBuy();
    void RenderPriceBuy();
    void OnUpdateTime();
    bool IsBoardFree() const;
    void Subscribe();
    void Unsubscribe();
    void OnSetStateInteractUI(const EventPayload& payload);
    void OnSpeedUp(const EventPayload& payload);
    void OnMoreCash(const EventPayload& payload);

    // Tap sound, level gate, then the panel or the coming-soon toast; false while the buttons are locked.
    bool OpenPanel(HudPanel panel);
    void PostTutorialProgress();
    void FxShakeBox() { FxShake(parts_.transform_box.get()); }

    HudParts parts_;
    HudBalances balances_;
    HudBanners banners_;
    QuickBuy quickBuy_;
    FreeBoxTimer freeBox_;
    HudBoard board_;
    std::array<std::function<bool()>, HudPanelCount> doors_;
    std::vector<Subscription> subscriptions_;
    bool interactReady_ = true;  // the tutorial may lock the panel buttons
};

}  // namespace convoy
