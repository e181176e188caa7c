/*
 * Builds the panels of the progression features and joins them to their managers, then gives the
 * HUD a way to open them. Speed-up, more-cash and offline get their panel first and then a manager
 * that refers to it; the diamond and coca managers must already be awake to receive theirs. The
 * doors come last and find their manager again at each tap, so they hold no pointer to one.
 */
#include "game/feature_scene.h"

#include "economy/coca_manager.h"
#include "economy/diamond_manager.h"
#include "features/bonus_panel.h"
#include "features/boost_manager.h"
#include "features/currency_panels.h"
#include "features/feature_panels.h"
#include "features/more_cash_manager.h"
#include "features/offline_manager.h"
#include "features/setting_panel.h"
#include "features/speed_up_manager.h"
#include "features/wheel_panel.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// The HUD opens a panel through the manager found at the time of the tap.
template <class Manager>
void OpenThrough(UIGameManager& hud, HudPanel panel) {
    // The door returns false when no manager is there, and true once EnableHud was called, even if
    // the manager then keeps its panel shut.
    hud.SetPanelDoor(panel, [] {
        Manager* manager = Manager::Instance();
        if (manager == nullptr) return false;
        manager->EnableHud();
        return true;
    });
}

// A null hub becomes an empty reference, so the boost manager is made with or without a countdown
// on the HUD.
platform::ObjectRef<UIBoostHub> HubRef(UIBoostHub* hub) {
    return hub != nullptr ? hub->sceneObject().refTo(*hub) : platform::ObjectRef<UIBoostHub>{};
}

}  // namespace

void AddBonusBalloon(platform::Engine& engine, const FeatureTables& tables) {
    BuildBonusBalloon(engine.createObject("BonusManager"), tables.Bonus);
}

void AddProgressionFeatures(platform::Engine& engine, const FeatureTables& tables) {
    platform::SceneObject& speedUp = engine.createObject("SpeedUpManager");
    UIBoostPanel& speedUpPanel = BuildSpeedUpPanel(speedUp);
    speedUp.addComponent<SpeedUpManager>(speedUp.refTo(speedUpPanel),
                                         HubRef(AttachBoostHub(engine, "hud.speed_up")));

    platform::SceneObject& moreCash = engine.createObject("MoreCashManager");
    UIBoostPanel& moreCashPanel = BuildMoreCashPanel(moreCash);
    moreCash.addComponent<MoreCashManager>(moreCash.refTo(moreCashPanel),
                                           HubRef(AttachBoostHub(engine, "hud.more_cash")));

    BuildTimeJumpPanel(engine.createObject("BoostManager"), tables.TimeJumps);

    platform::SceneObject& offline = engine.createObject("OfflineManager");
    UIOfflineManager& dialog = BuildOfflineDialog(offline);
    offline.addComponent<OfflineManager>(tables.Offline, offline.refTo(dialog));

    BuildWheelPanel(engine.createObject("WheelLuckyManager"), tables.Wheel);
    BuildSettingPanel(engine.createObject("SettingManager"));
    // The currency managers hold the rules and are made with the economy; their panels join them here.
    UIDiamondManager& diamonds = BuildDiamondPanel(engine.createObject("DiamondPanel"));
    // Without an awake manager the panel is built but handed to no one, which is why the economy's
    // objects have to be made before this call.
    if (DiamondManager* manager = DiamondManager::InstanceAwake()) manager->SetPanel(&diamonds);
    UICocaManager& coca = BuildCocaPanel(engine.createObject("CocaPanel"));
    if (CocaManager* manager = CocaManager::InstanceAwake()) manager->SetPanel(&coca);

    // A scene without a HUD still gets the features, just no doors to them.
    if (UIGameManager* hud = engine.findObjectOfType<UIGameManager>()) {
        OpenThrough<SettingManager>(*hud, HudPanel::Settings);
        OpenThrough<WheelLuckyManager>(*hud, HudPanel::WheelLucky);
        OpenThrough<DiamondManager>(*hud, HudPanel::DiamondsShop);
        OpenThrough<CocaManager>(*hud, HudPanel::TradeCoca);
        OpenThrough<SpeedUpManager>(*hud, HudPanel::SpeedUp);
        OpenThrough<MoreCashManager>(*hud, HudPanel::MoreCash);
        OpenThrough<BoostManager>(*hud, HudPanel::BoostShop);
    }
}

}  // namespace convoy
