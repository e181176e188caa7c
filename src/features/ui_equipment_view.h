#pragma once

#include "core/equipment_enums.h"
#include "features/equipment_offer.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "ui/wrapped_label.h"

namespace convoy {

// The screen pieces of one equipment row, set by its layout.
struct EquipmentViewParts {
    platform::ObjectRef<platform::UiImage> icon_equipment;
    platform::ObjectRef<platform::UiImage> icon_currency;
    platform::ObjectRef<WrappedLabel> description_equipment;  // up to two lines
    platform::ObjectRef<platform::Label> level_equipment;
    platform::ObjectRef<platform::Label> price_upgrade_equipment;
    platform::ObjectRef<platform::Button> interact_upgrade;  // "equipment.<ability key>"
};

// One row of the equipment face: an ability's level, what it gives now, and the button that buys the
// next level in the ability's currency (a watched video for Ads).
class UIEquipmentView final : public platform::ComponentOf<UIEquipmentView> {
  public:
    UIEquipmentView() = default;
    UIEquipmentView(EquipmentViewParts parts, AbilityId id) : parts_(std::move(parts)) {
        offer_.equipment_id = id;
    }

    // Takes the ability's row from the equipment table and the player's level of it.
    void InitUpgradeItems(AbilityId id);
    void RefreshUpgrade();
    void RefreshUi();
    void RefreshLanguage();
    // Disabled below the ability's player level or at its maximum; otherwise by the balance (a video
    // row stays pressable).
    void RefreshInteract();
    void InteractUpgrade();

    AbilityId Id() const { return offer_.equipment_id; }
    const EquipmentOffer& Offer() const { return offer_; }
    Amount GetPrice() const { return offer_.price_real_upgrade; }
    const EquipmentViewParts& Parts() const { return parts_; }

  private:
    void CompleteUpgrade();

    EquipmentViewParts parts_;
    EquipmentOffer offer_;
};

}  // namespace convoy
