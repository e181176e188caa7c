#pragma once

#include <vector>

#include "core/event_callback.h"
#include "core/i_dialog.h"
#include "core/singleton.h"
#include "economy/amount.h"
#include "features/ui_equipment_view.h"
#include "features/ui_item_view.h"
#include "platform/object_ref.h"
#include "platform/ui/label.h"
#include "platform/vector3.h"

namespace convoy {

// The scene objects of the shop panel.
struct ShopParts {
    platform::ObjectRef<platform::SceneObject> shop_transform;     // the panel, shown while open
    platform::ObjectRef<platform::SceneObject> item_transform;     // the item face
    platform::ObjectRef<platform::SceneObject> upgrade_transform;  // the equipment face
    platform::ObjectRef<UIItemView> cat_shop_view;
    std::vector<platform::ObjectRef<UIEquipmentView>> equipment_view_list;
    platform::ObjectRef<platform::Label> label_equipment;  // the equipment face's title
    platform::ObjectRef<platform::Label> tab_items;        // the labels of the two face tabs
    platform::ObjectRef<platform::Label> tab_equipment;
    platform::ObjectRef<platform::UiImage> tab_items_face;  // the open face's tab shows full, the other dim
    platform::ObjectRef<platform::UiImage> tab_equipment_face;
};

// The shop panel with its two faces: vehicles to buy and upgrade, and the equipment abilities. It lights
// the HUD's shop and equipment badges when the coins come to cover something that was out of reach.
class ShopManager final : public Singleton<ShopManager>, public IDialog {
  public:
    // Chance that a badge arms although its price is already covered.
    static constexpr float ArmChance = 0.5f;

    static inline bool IsEnabledItemShop = false;
    static inline bool IsEnableEquipmentShop = false;

    explicit ShopManager(ShopParts parts) : parts_(std::move(parts)) {}

    void EnableItemShop();
    void EnableEquipmentShop();
    void EnableHud() override;
    void DisableHud() override;

    // Buttons: the equipment face's close, and the tabs that switch faces while the panel stays open.
    void CloseEquipmentShop();
    void InteractItemsTab();
    void InteractEquipmentTab();

    // Where the upgrade price sits, for the tutorial's hand.
    platform::Vector3 GetPositionUpgradeItems() const;

    bool IsOpen() const;
    const UIItemView* ItemView() const { return parts_.cat_shop_view.get(); }
    UIItemView* ItemView() { return parts_.cat_shop_view.get(); }
    const std::vector<platform::ObjectRef<UIEquipmentView>>& EquipmentViews() const {
        return parts_.equipment_view_list;
    }
    // Whether each badge waits for the coins to reach its price.
    bool IsItemBadgeArmed() const { return is_enabled_item_notice; }
    bool IsEquipmentBadgeArmed() const { return is_enabled_notice; }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void ShowItemFace();
    void ShowEquipmentFace();
    void MarkTab(bool items);
    void OnRefreshBalance(const EventPayload& payload);
    void ArmBadges();
    void CheckBadges();
    // The lowest price among the rows the player could buy with coins; none when there is no such row.
    bool LowestEquipmentPrice(Amount& price) const;

    ShopParts parts_;
    bool is_enabled_item_notice = false;
    Amount last_item_price_notice;
    bool is_enabled_notice = false;
    Amount last_price_notice;
};

}  // namespace convoy
