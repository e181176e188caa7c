#include "game/feature_scene.h"

#include "features/boost_manager.h"
#include "features/feature_panels.h"
#include "features/more_cash_manager.h"
#include "features/offline_manager.h"
#include "features/speed_up_manager.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// The HUD opens a panel through the manager found at the time of the tap.
template <class Manager>
void OpenThrough(UIGameManager& hud, HudPanel panel) {
    hud.SetPanelDoor(panel, [] {
        Manager* manager = Manager::Instance();
        if (manager == nullptr) return false;
        manager->EnableHud();
        return true;
    });
}

platform::ObjectRef<UIBoostHub> HubRef(UIBoostHub* hub) {
    return hub != nullptr ? hub->sceneObject().refTo(*hub) : platform::ObjectRef<UIBoostHub>{};
}

}  // namespace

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

    if (UIGameManager* hud = engine.findObjectOfType<UIGameManager>()) {
        OpenThrough<SpeedUpManager>(*hud, HudPanel::SpeedUp);
        OpenThrough<MoreCashManager>(*hud, HudPanel::MoreCash);
        OpenThrough<BoostManager>(*hud, HudPanel::BoostShop);
    }
}

}  // namespace convoy
