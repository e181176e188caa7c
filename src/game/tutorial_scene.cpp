/*
 * Builds the tutorial's overlay and puts a TutorialManager on the same object, giving it callbacks
 * to ask about the speed-up panel and the item shop. The callbacks look the managers up on each
 * call, so a manager that is absent reads as closed.
 */
#include "game/tutorial_scene.h"

#include "features/shop_manager.h"
#include "features/speed_up_manager.h"
#include "ui/tutorial_layout.h"
#include "ui/tutorial_manager.h"

namespace convoy {

void AddTutorial(platform::Engine& engine, std::uint64_t hintSeed) {
    TutorialView& view = BuildTutorialOverlay(engine);
    TutorialTargets targets;
    targets.IsSpeedUpOpen = [] {
        const SpeedUpManager* speedUp = SpeedUpManager::Instance();
        return speedUp != nullptr && speedUp->IsOpen();
    };
    // Without a manager this gives the zero vector, which looks like any other position, so
    // IsSpeedUpOpen is what tells whether it means anything.
    targets.GetPositionSpeedUpWithDiamonds = [] {
        const SpeedUpManager* speedUp = SpeedUpManager::Instance();
        return speedUp != nullptr ? speedUp->GetPositionSpeedUpWithDiamonds() : platform::Vector3{};
    };
    targets.IsItemShopOpen = [] {
        return ShopManager::Instance() != nullptr && ShopManager::IsEnabledItemShop;
    };
    targets.GetPositionUpgradeItems = [] {
        const ShopManager* shop = ShopManager::Instance();
        return shop != nullptr ? shop->GetPositionUpgradeItems() : platform::Vector3{};
    };
    view.sceneObject().addComponent<TutorialManager>(view.sceneObject().refTo(view), std::move(targets),
                                                     hintSeed);
}

}  // namespace convoy
