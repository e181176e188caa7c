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

namespace convoy {

namespace platform {
class TextLabel;
class UiImage;
}  // namespace platform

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

// The screen pieces the HUD drives, set by the layout. Every one may be missing; the HUD then skips it.
struct HudParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::TextLabel> _TextDiamonds;
    platform::ObjectRef<platform::SceneObject> transform_diamonds;
    platform::ObjectRef<platform::TextLabel> _TextCoca;
    platform::ObjectRef<platform::TextLabel> _TextLevel;
    platform::ObjectRef<platform::TextLabel> _TextCoins;
    platform::ObjectRef<platform::TextLabel> _TextProfitPerSec;
    platform::ObjectRef<platform::SceneObject> transform_box;
    platform::ObjectRef<platform::UiImage> _LevelProcess;
    platform::ObjectRef<platform::SceneObject> _TransformHubDiamonds;
    platform::ObjectRef<platform::SceneObject> _TransformHubCoca;
    platform::ObjectRef<platform::TextLabel> _TextExp;
    platform::ObjectRef<platform::SceneObject> FxMultiCoins;
    platform::ObjectRef<platform::SceneObject> FxSpeedUp;
    platform::ObjectRef<platform::SceneObject> FxX5Coins;
    platform::ObjectRef<platform::SceneObject> transform_icon_lucky_wheel;
    platform::ObjectRef<platform::SceneObject> transform_speed_up_button;
    platform::ObjectRef<platform::SceneObject> transform_equipments_button;
    platform::ObjectRef<platform::SceneObject> transform_shop_button;
    platform::ObjectRef<platform::SceneObject> transform_notice_equipments;
    platform::ObjectRef<platform::SceneObject> transform_notice_shop;
    platform::ObjectRef<platform::TextLabel> item_price_buy;
    platform::ObjectRef<platform::TextLabel> item_level_buy;  // the level the buy button buys
    platform::ObjectRef<platform::UiImage> item_icon;
    platform::ObjectRef<platform::SceneObject> transform_game_over;
    platform::ObjectRef<platform::TextLabel> text_game_over;
    platform::ObjectRef<platform::TextLabel> text_description_game_over;
    platform::ObjectRef<platform::SceneObject> transform_new_wave;
    platform::ObjectRef<platform::TextLabel> text_new_wave;
    platform::ObjectRef<platform::TextLabel> text_description_tips_game;
    platform::ObjectRef<platform::TextLabel> text_description_tips_game_rest;  // a long tip's second line
    platform::ObjectRef<platform::TextLabel> text_wave;                        // the round being fought
    platform::ObjectRef<platform::UiImage> bar_wave_progress;  // how far through the round the waves are
    // NOLINTEND(bugprone-reserved-identifier)
};

// The main screen over the board: balances, level and experience, income, the quick-buy button, the
// free box every few seconds, the buttons of the feature panels with their level gates, the wave
// banners, and where flying rewards land. Buy and free-box logic in ui_game_manager_buy.cpp, panel
// buttons in ui_game_manager_panels.cpp, banners and effects in ui_game_manager_fx.cpp.
class UIGameManager final : public Singleton<UIGameManager, IPlayerHud>,
                            public IPlayerHud,
                            public IWaveBanner {
  public:
    // Seconds between two free boxes.
    static constexpr float FreeBoxSeconds = 12.0f;
    // The countdown drops its box once it is this close to zero.
    static constexpr float FreeBoxDropAt = 0.1f;

    explicit UIGameManager(HudParts parts) : parts_(std::move(parts)) {}
    UIGameManager(const UIGameManager&) = delete;
    UIGameManager& operator=(const UIGameManager&) = delete;

    void SetBoard(HudBoard board) { board_ = std::move(board); }
    // How a button reaches its panel: `open` answers false when the panel is not in the game yet.
    void SetPanelDoor(HudPanel panel, std::function<bool()> open);

    // Switch the quick-buy button to a vehicle level (0 means 1) and price it.
    void InitDataBuy(int level);
    void UpdateTextCoins();
    void UpdateTextCoca();
    void UpdateTextDiamonds();
    void UpdateTextLevel() override;
    void UpdateTextExp() override;
    void UpdateTextProfitPerSec() override;
    // The board has a free cell again: a held-back free box drops on the next frame.
    void RefreshRandomRewardCondition() override;

    // Routines the wave loop waits for.
    platform::Routine EnableNewWave(std::string text) override;
    platform::Routine EnableGameOver(std::string title, std::string description) override;

    void EnableLuckyWheel();
    void DisableLuckyWheel();
    void SetStateFxXCoins(bool state);
    void SetStateNoticeEquipments(bool state);
    void SetStateNoticeShop(bool state);
    void FxShakeDiamonds();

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
    Amount Price() const { return {price, price_unit}; }
    int LevelBuying() const { return level_buying; }
    int NumberBuyTimes() const { return number_buy_times; }
    float CurrentProcessTimeGetReward() const { return _CurrentProcessTimeGetReward; }
    bool IsMaxTimeTouch() const { return is_max_time_touch; }
    bool IsInteractReady() const { return _IsInteractReady; }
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
    void OnRefreshUICoins(const EventPayload& payload);
    void OnRefreshUICoca(const EventPayload& payload);
    void OnRefreshUIDiamonds(const EventPayload& payload);
    void ShowCoins(Amount coins);
    void ShowCoca(Amount coca);
    void ShowDiamonds(int diamonds);
    void UpdateWaveProgress();

    // Tap sound, level gate, then the panel or the coming-soon toast; false while the buttons are locked.
    bool OpenPanel(HudPanel panel);
    void FxShakeBox();
    void FxShake(platform::SceneObject* target);
    platform::Vector3 WorldPositionOf(const platform::SceneObject* element) const;

    HudParts parts_;
    HudBoard board_;
    std::array<std::function<bool()>, HudPanelCount> doors_;
    std::vector<Subscription> subscriptions_;
    platform::Tween expBarTween_;
    Amount coinsShown_;  // the balance last shown, to tell coins arriving from coins spent
    int diamondsShown_ = 0;
    bool expShown_ = false;  // the bar has been filled once: later changes may glide

    // The design's field names, leading underscores included.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    float _CurrentProcessTimeGetReward = FreeBoxSeconds;
    float _MaxTimeGetReward = FreeBoxSeconds;
    bool _IsInteractReady = true;
    bool is_max_time_touch = false;
    double price = 0.0;
    int price_unit = 0;
    double price_data = 0.0;
    int price_unit_data = 0;
    float price_buy_coefficient = 1.0f;
    double discount_prices = 0.0;
    int number_buy_times = 0;
    int level_buying = 0;
    // NOLINTEND(bugprone-reserved-identifier)
};

}  // namespace convoy
